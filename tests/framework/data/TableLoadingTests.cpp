// From asset bytes to stored rows: the encrypted and plain forms, the two
// shapes of the table text, and the failures that are logged or raised.
#include <gtest/gtest.h>

#include "engine/platform/Crypto.h"
#include "engine/platform/Gzip.h"
#include "framework/data/DataLoader.h"
#include "framework/data/GetData.h"
#include "framework/data/TableText.h"
#include "framework/data/rows/ConfigData.h"
#include "framework/data/rows/HeroCPIData.h"
#include "framework/data/rows/HeroData.h"
#include "framework/data/rows/UnitAbilityData.h"
#include "framework/data/rows/UnitData.h"
#include "tests/framework/data/TableTestSupport.h"

namespace {

using namespace TableTests;
using namespace Vexil::Util::DataControl;
using namespace Vexil::Mendro;

// The two rows mix the accepted cell forms on purpose: enumerations as a name, as a number (21 is
// Walker) and in lower case, and lists as text in braces. Fields left out of the second row test
// the defaults.
constexpr const char* UNIT_ROWS =
    R"([{"ID": 1001, "EUnit": "Vagabond", "Name": "유닛_방랑자", "EClass": 0, "health": 15,
         "Ability": "{1, 2}", "EAbility": "{Shield, Knockback}", "move_speed": 1.5},
        {"ID": 2021, "EUnit": 21, "EClass": "Elite", "health": 40, "ECurrency": "diamond"}])";

class TableLoadingTest : public TablesTest {};

// The fatal size check guards the indexing below, but it returns from this helper alone; the
// calling test carries on after a failure.
void ExpectDefaultUnits() {
    auto rows = GetData<UnitData>::FindAll();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ID, 1001);
    EXPECT_EQ(rows[0]->EUnit, EUnit::Vagabond);
    EXPECT_EQ(rows[0]->Name, "유닛_방랑자");
    EXPECT_EQ(rows[0]->health, 15);
    EXPECT_FLOAT_EQ(rows[0]->move_speed, 1.5f);
    EXPECT_EQ(rows[0]->Ability, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(rows[0]->EAbility, (std::vector<std::string>{"Shield", "Knockback"}));
    EXPECT_EQ(rows[1]->EUnit, EUnit::Walker);
    EXPECT_EQ(rows[1]->EClass, EClass::Elite);
    EXPECT_EQ(rows[1]->ECurrency, ECurrency::Diamond);
}

TEST_F(TableLoadingTest, EncryptedAndPlainAssetsGiveTheSameRows) {
    std::string text = std::string("{\"Unit\": ") + UNIT_ROWS + "}";
    DataLoader::LoadData({{"Unit", EncryptedAsset(text)}});
    ExpectDefaultUnits();
    // Without this reset the second check could pass on the rows of the first load. The key is set
    // again afterwards so that both forms load under the same key.
    ResetAllTables();
    BytesController::SetKeyForTests(TEST_KEY);
    DataLoader::LoadData({{"Unit", PlainAsset(text)}});
    ExpectDefaultUnits();
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TableLoadingTest, ObjectWithTheAssetPropertyAndBareArrayGiveTheSameRows) {
    // The rows are taken from the property named after the asset, and the unrelated "Other"
    // property is skipped.
    LoadPlain<UnitData>(std::string("{\"Other\": 1, \"Unit\": ") + UNIT_ROWS + "}");
    ExpectDefaultUnits();
    LoadPlain<UnitData>(UNIT_ROWS);
    ExpectDefaultUnits();
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TableLoadingTest, RowsUnderAnotherPropertyAreLoggedAndLeaveTheTableEmpty) {
    // Good rows are loaded first, so the empty table afterwards shows that a failed load also
    // discards the old contents.
    LoadPlain<UnitData>(UNIT_ROWS);
    LoadPlain<UnitData>(std::string("{\"Units\": ") + UNIT_ROWS + "}");
    EXPECT_TRUE(GetData<UnitData>::FindAll().empty());
    ASSERT_EQ(Errors().size(), 1u);
    // Searching backwards from position 0 is a starts-with test; the reason after the prefix is
    // left open.
    EXPECT_EQ(Errors()[0].rfind("Failed to parse data from json. Data : Unit Message: ", 0), 0u)
        << Errors()[0];
}

TEST_F(TableLoadingTest, PlainTextOfAnyLengthIsReadAsPlain) {
    std::string text = R"([{"ID": "STAMINA_MAX", "value": "30"}])";
    // AES works in blocks of 16 bytes, so a text of any other length cannot be a whole ciphertext.
    // The check keeps an edit of the text from losing that case.
    ASSERT_NE(text.size() % 16, 0u);
    LoadPlain<ConfigData>(text);
    EXPECT_EQ(GetData<ConfigData>::Find("STAMINA_MAX")->value, "30");
}

// A plain table of whole blocks whose bytes happen to decrypt with valid
// padding: without the gzip check its gzip step would fail and end start-up.
TEST_F(TableLoadingTest, PlainTextThatDecryptsByChanceIsStillReadAsPlain) {
    std::string found;
    // Tries texts that differ in their number until one decrypts without an error and yields bytes
    // with no gzip header. The spaces go in right after the opening bracket, where JSON ignores
    // them, and fill the text to whole 16-byte blocks. A CryptoError means the attempt did not
    // decrypt, and the next number is tried.
    for (int attempt = 0; attempt < 200000 && found.empty(); ++attempt) {
        std::string text = R"([{"ID": "K", "value": ")" + std::to_string(attempt) + "\"}]";
        while (text.size() % 16 != 0)
            text.insert(text.begin() + 1, ' ');
        try {
            Bytes decrypted = BytesController::Decrypt(PlainAsset(text));
            if (!Engine::Gzip::HasGzipHeader(decrypted))
                found = text;
        } catch (const Engine::Crypto::CryptoError&) {
        }
    }
    // Stops here if no attempt qualified, since the load below would then not exercise this case.
    ASSERT_FALSE(found.empty());
    LoadPlain<ConfigData>(found);
    ASSERT_EQ(GetData<ConfigData>::FindAll().size(), 1u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TableLoadingTest, UnknownKeysAreIgnoredAndMissingFieldsKeepDefaults) {
    LoadPlain<UnitData>(R"([{"ID": 7, "Colour": "red", "health": 3}])");
    auto row = GetData<UnitData>::Find(7);
    EXPECT_EQ(row->health, 3);
    EXPECT_EQ(row->Name, "");
    EXPECT_EQ(row->EUnit, EUnit::None);
    EXPECT_TRUE(row->Ability.empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TableLoadingTest, EmptyAbilityTextGivesAnEmptyList) {
    // An empty text and a missing cell end in the same empty list, and neither is an error.
    LoadPlain<UnitData>(R"([{"ID": 1, "EAbility": ""}, {"ID": 2}])");
    EXPECT_TRUE(GetData<UnitData>::Find(1)->EAbility.empty());
    EXPECT_TRUE(GetData<UnitData>::Find(2)->EAbility.empty());
}

TEST_F(TableLoadingTest, AbilityValuesArePlainJsonArraysOfNumbers) {
    // This list column takes a real JSON array, whereas the Ability column of the unit table takes
    // text in braces and rejects an array.
    LoadPlain<UnitAbilityData>(R"([{"ID": 1, "EAbility": "AreaDamage", "value": [1.5, 2]}])");
    auto row = GetData<UnitAbilityData>::Find(1);
    EXPECT_EQ(row->EAbility, EAbility::AreaDamage);
    EXPECT_EQ(row->value, (std::vector<float>{1.5f, 2.0f}));
}

TEST_F(TableLoadingTest, CopyTablesLoadFromTheirOwnAssets) {
    // Both tables use ID 1, so the different health values show that each row class keeps its own
    // storage.
    DataLoader::LoadData({{"HeroCPI", PlainAsset(R"([{"ID": 1, "health": 5}])")},
                          {"Hero", PlainAsset(R"([{"ID": 1, "health": 900}])")}});
    EXPECT_EQ(GetData<HeroCPIData>::Find(1)->health, 5);
    EXPECT_EQ(GetData<HeroData>::Find(1)->health, 900);
}

TEST_F(TableLoadingTest, AnAssetWithoutRowClassIsLoggedAndTheOthersStillLoad) {
    // The unknown name comes first, so the rows of "Unit" show that loading goes on past it.
    DataLoader::LoadData({{"Units", PlainAsset(UNIT_ROWS)}, {"Unit", PlainAsset(UNIT_ROWS)}});
    EXPECT_EQ(Errors(), (std::vector<std::string>{"No matching datatable found for Units"}));
    EXPECT_EQ(GetData<UnitData>::FindAll().size(), 2u);
}

TEST_F(TableLoadingTest, CatalogueTextAssetsLoadByTheirName) {
    auto unit = std::make_shared<Engine::TextAsset>();
    unit->SetName("Unit");
    unit->bytes = EncryptedAsset(UNIT_ROWS);
    // The null entry checks that an absent asset in the list is passed over without ending the
    // load.
    DataLoader::LoadData(std::vector<std::shared_ptr<Engine::TextAsset>>{unit, nullptr});
    ExpectDefaultUnits();
}

TEST_F(TableLoadingTest, RegistryHoldsEveryRowClassUnderItsAssetName) {
    const auto& registry = DataLoader::Registry();
    // The list below has 27 names too, so the size and the lookups together rule out both a
    // missing and an extra row class. A new table needs both places changed.
    EXPECT_EQ(registry.size(), 27u);
    for (const char* name : {"AgentWave",       "AppleTree", "Artifact",      "ArtifactValue",
                             "GachaChance",     "HeroCPI",   "Hero",          "Milestone",
                             "Reward",          "SFX",       "StageCPI",      "Stage",
                             "Tactics",         "Tier",      "TierUnlock",    "UnitAbility",
                             "UnitCPI",         "Unit",      "UnitEvolution", "UnitUnlock",
                             "UpgradeNode",     "VFX",       "Config",        "Language_English",
                             "Language_Taiwan", "Text",      "Translations"}) {
        EXPECT_NE(DataLoader::FindRowClass(name), nullptr) << name;
    }
    // Both the "Datatable" and the "Data" part are dropped from the class name, which leaves "My".
    EXPECT_EQ(AssetNameOf("MyDatatableData"), "My");
}

TEST_F(TableLoadingTest, ValuesOfTheWrongTypeEndTheTableWithTheRowAndField) {
    // The rows loaded here must be gone after the failure, and so must ID 1 of the second text,
    // although that row is valid. The path counts rows from zero, so [1] is the second row.
    LoadPlain<UnitData>(UNIT_ROWS);
    LoadPlain<UnitData>(R"([{"ID": 1}, {"ID": 2, "health": "lots"}])");
    EXPECT_TRUE(GetData<UnitData>::FindAll().empty());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Path '[1].health'"), std::string::npos) << Errors()[0];
}

// Holds the JSON text of a whole table, not of one cell.
struct BadCell {
    const char* rows;
};

class WrongShapes : public TableLoadingTest, public ::testing::WithParamInterface<BadCell> {};

TEST_P(WrongShapes, AreLoggedAndLeaveTheTableEmpty) {
    LoadPlain<UnitData>(GetParam().rows);
    EXPECT_TRUE(GetData<UnitData>::FindAll().empty());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0].rfind("Failed to parse data from json. Data : Unit Message: ", 0), 0u);
}

// The cases go from the outside in: a table that is no array, rows that are no objects, an object
// where the row array belongs, then single cells. 4294967296 is two to the power of 32 and does
// not fit a 32-bit ID, nor does 99999999999 fit a list entry. The rest are a fractional ID, a JSON
// array for a brace list, an unknown or boolean enumeration value, and an object for a text.
INSTANTIATE_TEST_SUITE_P(
    Tables, WrongShapes,
    ::testing::Values(BadCell{"5"}, BadCell{"\"rows\""}, BadCell{"[1, 2]"},
                      BadCell{R"({"Unit": {"ID": 1}})"}, BadCell{R"([{"ID": 1.5}])"},
                      BadCell{R"([{"ID": 4294967296}])"},
                      BadCell{R"([{"Ability": "{99999999999}"}])"},
                      BadCell{R"([{"Ability": [1, 2]}])"}, BadCell{R"([{"EUnit": "Dragon"}])"},
                      BadCell{R"([{"EUnit": true}])"}, BadCell{R"([{"Name": {"a": 1}}])"}));

TEST_F(TableLoadingTest, EnumerationCellsTakeNamesInAnyCaseOrNumbers) {
    // The three cells cover a name in lower case, a number written as text, where "2" is Boss, and
    // a plain number.
    LoadPlain<UnitData>(R"([{"ID": 1, "EUnit": "walker_bucket", "EClass": "2", "EVFX": 21}])");
    auto row = GetData<UnitData>::Find(1);
    EXPECT_EQ(row->EUnit, EUnit::Walker_Bucket);
    EXPECT_EQ(row->EClass, EClass::Boss);
    EXPECT_EQ(row->EVFX, EVFX::Explosion_big);
}

TEST_F(TableLoadingTest, TextThatIsNotJsonIsRaisedToTheCaller) {
    // Broken JSON is thrown to the caller, while JSON of the wrong shape is logged. Either way the
    // rows loaded here do not survive.
    LoadPlain<UnitData>(UNIT_ROWS);
    EXPECT_THROW(LoadPlain<UnitData>("[{\"ID\": 1,"), TableText::TableTextError);
    EXPECT_THROW(DataLoader::LoadData({{"Unit", EncryptedAsset("not json")}}),
                 TableText::TableTextError);
    EXPECT_TRUE(GetData<UnitData>::FindAll().empty());
}

TEST_F(TableLoadingTest, ABrokenGzipStreamIsRaisedAndStopsTheRemainingTables) {
    // The stream is cut before it is encrypted, so decryption still succeeds and the failure
    // arises in the unzip step. Cutting the ciphertext instead would test decryption.
    Bytes gzip = Engine::Gzip::Compress(PlainAsset(UNIT_ROWS));
    gzip.resize(gzip.size() / 2);
    Bytes broken = Engine::Crypto::Aes128EcbEncrypt(gzip, TEST_KEY);
    // Hero stands after the broken table, so its empty result shows that the exception ended the
    // loop.
    EXPECT_THROW(DataLoader::LoadData({{"Unit", broken}, {"Hero", PlainAsset("[{\"ID\": 1}]")}}),
                 Engine::Gzip::GzipError);
    EXPECT_TRUE(GetData<HeroData>::FindAll().empty());
}

// Every unreadable asset is raised with the table's name and the reason in
// words; the bytes themselves never reach the message.
struct UnreadableAsset {
    const char* name;
    // A function rather than ready bytes, so each asset is built when its test runs. A lambda
    // without captures converts to this pointer type.
    Bytes (*bytes)();
    bool gzipFailure;  // Engine::Gzip::GzipError, else TableText::TableTextError
    // Compared in full, so rewording a loader message, or a change in the parser's own wording,
    // means updating the case.
    const char* message;
};

// GoogleTest finds this overload by argument lookup and prints the case name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const UnreadableAsset& asset, std::ostream* out) {
    *out << asset.name;
}

// Binary bytes that are neither JSON nor a gzip stream.
Bytes Binary() {
    // The result is 41 bytes, which is no multiple of 16 and so cannot be a whole ciphertext
    // unless it is encrypted first. The leading 0x01 starts neither JSON nor a gzip stream, and
    // the rest runs from 0x80 to 0xF5.
    Bytes bytes{0x01};
    for (int i = 0; i < 40; ++i)
        bytes.push_back(static_cast<uint8_t>(0x80 + i * 3));
    return bytes;
}

class UnreadableAssets : public TableLoadingTest,
                         public ::testing::WithParamInterface<UnreadableAsset> {};

TEST_P(UnreadableAssets, AreRaisedNamingTheTableAndWhyInWords) {
    // If nothing is thrown the message stays empty and the comparison below fails, so no separate
    // check for a missing exception is needed.
    std::string message;
    bool gzipFailure = false;
    try {
        DataLoader::LoadData({{"Unit", GetParam().bytes()}});
    } catch (const Engine::Gzip::GzipError& e) {
        gzipFailure = true;
        message = e.what();
    } catch (const TableText::TableTextError& e) {
        message = e.what();
    }
    EXPECT_EQ(message, GetParam().message);
    EXPECT_EQ(gzipFailure, GetParam().gzipFailure);
    EXPECT_TRUE(GetData<UnitData>::FindAll().empty());
}

// The cases follow the stages of reading: decrypting, unzipping, then parsing. A failure after a
// successful decryption is a GzipError unless the unzipped text itself is bad; the others are
// TableTextErrors. The lambda at the end turns the case name into a test name, so names may hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tables, UnreadableAssets,
    ::testing::Values(
        UnreadableAsset{
            "DecryptsButIsNotGzip",
            [] { return Engine::Crypto::Aes128EcbEncrypt(Binary(), TEST_KEY); }, true,
            "Table Unit decrypts with this build's key but holds no gzip stream, and it is "
            "not plain JSON either"},
        UnreadableAsset{"DecryptsToABrokenGzipStream",
                        [] {
                            // Compress, cut, then encrypt, in this order, so that the padding is
                            // valid and just the gzip stream is damaged.
                            Bytes gzip = Engine::Gzip::Compress(PlainAsset(UNIT_ROWS));
                            gzip.resize(gzip.size() / 2);
                            return Engine::Crypto::Aes128EcbEncrypt(gzip, TEST_KEY);
                        },
                        true,
                        "Table Unit decrypts with this build's key but its gzip stream is "
                        "broken: gzip stream is truncated"},
        UnreadableAsset{"BinaryThatDoesNotDecrypt", [] { return Binary(); }, false,
                        "Table Unit is neither an encrypted table of this build's key nor "
                        "plain JSON: syntax error while parsing value - invalid literal at "
                        "line 1, column 1"},
        UnreadableAsset{"MalformedPlainJson", [] { return PlainAsset("[{\"ID\": 1,\n  "); }, false,
                        "Table Unit is neither an encrypted table of this build's key nor "
                        "plain JSON: syntax error while parsing object key - unexpected end of "
                        "input; expected string literal at line 2, column 3"},
        UnreadableAsset{"EncryptedTextThatIsNotJson",
                        [] { return EncryptedAsset("[1, 2]\nnot json"); }, false,
                        "Table Unit decrypts and unzips, but its text is not JSON: syntax error "
                        "while parsing value - invalid literal at line 2, column 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableLoadingTest, AnAssetEncryptedWithAnotherKeyNeverLoadsRows) {
    // Decrypting with the wrong key usually fails on the padding, but may pass by chance and then
    // yield bytes that are no gzip stream. The test therefore accepts either exception and checks
    // what both have in common.
    Bytes otherKey(16, 0x42);
    Bytes asset = EncryptedAsset(UNIT_ROWS, otherKey);
    std::string message;
    try {
        // The string is built from a range, so zero bytes within the ciphertext do not cut it
        // short.
        LoadPlain<UnitData>(std::string(asset.begin(), asset.end()));
    } catch (const TableText::TableTextError& e) {
        message = e.what();
    } catch (const Engine::Gzip::GzipError& e) {
        message = e.what();
    }
    EXPECT_TRUE(GetData<UnitData>::FindAll().empty());
    EXPECT_EQ(message.rfind("Table Unit ", 0), 0u) << message;
    // Only printable ASCII may appear. Where char is signed, bytes from 0x80 up are negative and
    // fail the first comparison; where it is unsigned, they fail the second. Line breaks are
    // refused as well.
    for (char c : message)
        EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "a raw byte in: " << message;
}

TEST_F(TableLoadingTest, StringRowWithoutIdKeepsTheRowsBeforeIt) {
    // The third row has no ID and ends the load there: A and B stay, and D is not reached. This
    // differs from a value of the wrong type, which empties the table.
    LoadPlain<ConfigData>(
        R"([{"ID": "A", "value": "1"}, {"ID": "B", "value": "2"}, {"value": "3"}, {"ID": "D"}])");
    auto rows = GetData<ConfigData>::FindAll();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->ID, "B");
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0],
              "Failed to parse data from json. Data : Config Message: Value cannot be null. "
              "(Parameter 'key')");
}

TEST_F(TableLoadingTest, InvalidUtf8IsReplacedRatherThanFailingTheTable) {
    // The bytes FF and FE cannot occur in UTF-8, and each becomes its own replacement character,
    // EF BF BD, between the intact x and y.
    std::string text = "[{\"ID\": \"A\", \"value\": \"x\xff\xfey\"}]";
    LoadPlain<ConfigData>(text);
    EXPECT_EQ(GetData<ConfigData>::Find("A")->value, "x\xEF\xBF\xBD\xEF\xBF\xBDy");
    // E4 B8 is the start of a three-byte character that was cut off, and it gives one replacement.
    // ED A0 80 would encode a surrogate, which UTF-8 forbids, so its three bytes give one each.
    EXPECT_EQ(TableText::DecodeUtf8(PlainAsset("\xE4\xB8")), "\xEF\xBF\xBD");
    EXPECT_EQ(TableText::DecodeUtf8(PlainAsset("\xED\xA0\x80")),
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(TableLoadingTest, LoadingAgainReplacesTheWholeTable) {
    LoadPlain<UnitData>(UNIT_ROWS);
    // The new text shares no ID with the old one, so a load that merged would leave three rows.
    LoadPlain<UnitData>(R"([{"ID": 5}])");
    auto rows = GetData<UnitData>::FindAll();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->ID, 5);
}

TEST_F(TableLoadingTest, RowsWriteBackToTheirCellForm) {
    LoadPlain<UnitData>(UNIT_ROWS);
    // Writing is not a copy of the input text: the names in EAbility come back in quotes, although
    // the source had none.
    Engine::Json written = UnitData::Fields().WriteRow(*GetData<UnitData>::Find(1001));
    EXPECT_EQ(written["ID"], 1001);
    EXPECT_EQ(written["EUnit"], "Vagabond");
    EXPECT_EQ(written["Ability"], "{1, 2}");
    EXPECT_EQ(written["EAbility"], "{\"Shield\", \"Knockback\"}");
    // In alphabetical order "Ability" would come before "ID", so this holds only if the written
    // row does not sort its keys.
    EXPECT_EQ(written.begin().key(), "ID");
}

}  // namespace
