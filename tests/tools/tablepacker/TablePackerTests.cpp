// The table packer as the build runs it: it refuses broken sources with the
// file, row and field, and writes assets the game reads back unchanged.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "framework/data/BytesController.h"
#include "support/Paths.h"
#include "tests/framework/data/TableTestSupport.h"

namespace {

namespace fs = std::filesystem;
using TableTests::ScratchDir;
using Vexil::Util::DataControl::BytesController;

// These globals are built from functions in another source file, not from its globals, so the
// initialisation order between files does not matter.
const fs::path SOURCES = ZembrantTest::SourceDir() / "content/tables";
// The round-trip test also uses this file's folder as the resource root, so packing and reading
// back work from the same setting.
const fs::path KEY_SETTING =
    ZembrantTest::SourceDir() / "content/resources/BytesControllerSetting.json";
const fs::path PACKER = ZembrantTest::BinaryDir() / "tools/tablepacker/zembrant-tablepacker";

struct Outcome {
    // Stays -1 when the packer could not be started or did not exit normally. No real exit code is
    // negative, so it matches neither the 0 nor the 1 the tests expect.
    int exitCode = -1;
    std::string output;
};

// Runs the real executable through the shell and gathers everything it prints, so the tests check
// what a build would see. Without a catalogue path the option is left out.
Outcome RunPacker(const fs::path& sources, const fs::path& out, const fs::path& keySetting,
                  const fs::path& catalogue = {}) {
    // The single quotes keep a path with spaces in one argument.
    std::string command = PACKER.string() + " --source '" + sources.string() + "' --out '" +
                          out.string() + "' --key-setting '" + keySetting.string() + "'";
    if (!catalogue.empty())
        command += " --catalogue '" + catalogue.string() + "'";
    // popen captures standard output only; this sends the error messages down the same pipe, where
    // the tests look for them.
    command += " 2>&1";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return outcome;
    char buffer[4096];
    size_t read;
    // Reads until the packer closes its end, before pclose: a packer with more to say than the
    // pipe holds would otherwise not be able to finish.
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        outcome.output.append(buffer, read);
    int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code. On Linux an exit code of 1 arrives as 256,
    // and WEXITSTATUS turns it back into 1.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Returns the whole document, not just the rows: an object whose key is the asset name, as in
// {"Unit": [...]}. The file must exist.
Engine::Json ReadTable(const fs::path& dir, const std::string& asset) {
    return Engine::Json::parse(*Engine::Files::ReadText(dir / (asset + ".json")));
}

void WriteTable(const fs::path& dir, const std::string& asset, const Engine::Json& document) {
    // The temporary stream is flushed and closed at the end of this statement, so the packer,
    // started later, reads the complete file.
    std::ofstream(dir / (asset + ".json")) << document.dump(2);
}

// Changes one table of a copy of the default sources.
using Edit = std::function<void(const fs::path& sources)>;

// Returns an edit to be run later on a folder of tables and changes nothing itself. The name and
// the change are captured by value, because the test parameters are built long before a test body
// runs them.
Edit EditRows(std::string asset, std::function<void(Engine::Json& rows)> change) {
    return [asset, change](const fs::path& dir) {
        Engine::Json document = ReadTable(dir, asset);
        // The change gets a reference into the document, so what it does to the rows is what
        // WriteTable saves.
        change(document[asset]);
        WriteTable(dir, asset, document);
    };
}

// Rows count from 0 here but from 1 in the packer's messages: index 3 of Unit is reported as "row
// 4 (ID 1004)". A field the row does not have is added, which is how the UnknownField case plants
// its misspelt name.
Edit SetCell(std::string asset, size_t row, std::string field, Engine::Json value) {
    return EditRows(asset, [=](Engine::Json& rows) { rows[row][field] = value; });
}

// One way to break the sources. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. The expected text need only occur somewhere in the
// output.
struct BrokenSource {
    const char* name;
    Edit edit;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures;
// without it, it would dump the bytes of the struct.
void PrintTo(const BrokenSource& source, std::ostream* out) {
    *out << source.name;
}

class BrokenSources : public ::testing::TestWithParam<BrokenSource> {};

// Edits a scratch copy of the tables, runs the packer on it and expects exit code 1 exactly, so a
// crash or a missing executable does not pass for a refusal.
TEST_P(BrokenSources, AreRefusedWithFileRowAndField) {
    ScratchDir dir;
    // The copy keeps the checked-in tables untouched and gives every case a fresh, complete set to
    // break.
    fs::copy(SOURCES, dir.Path() / "tables");
    GetParam().edit(dir.Path() / "tables");
    Outcome outcome = RunPacker(dir.Path() / "tables", dir.Path() / "out", KEY_SETTING);
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_NE(outcome.output.find(GetParam().expected), std::string::npos) << outcome.output;
    // A refused run must leave no output folder at all, so no half-written assets can be picked
    // up. Nothing in the test creates the folder beforehand.
    EXPECT_FALSE(fs::exists(dir.Path() / "out"));
}

// The cases lean on the real tables: their indexes, IDs and expected texts name rows as they stand
// in content/tables. Inserting or reordering rows there means adjusting both the index and the
// text here.
INSTANTIATE_TEST_SUITE_P(
    Sources, BrokenSources,
    ::testing::Values(
        BrokenSource{"Malformed",
                     [](const fs::path& dir) {
                         // The second comma after the 1 is the 20th character of the line, hence
                         // the column in the expected message.
                         std::ofstream(dir / "Tier.json") << "{\"Tier\": [{\"ID\": 1,, }]}";
                     },
                     "Tier.json: not well-formed JSON: parse error at line 1, column 20"},
        BrokenSource{
            "RowsElsewhere",
            [](const fs::path& dir) { std::ofstream(dir / "Tier.json") << "{\"Tiers\": []}"; },
            "Tier.json: the rows must be a JSON array"},
        BrokenSource{"AbilityWithTooFewValues",
                     SetCell("UnitAbility", 4, "value", Engine::Json::array({1.5})),
                     "UnitAbility.json: row 5 (ID 5), field \"value\": AreaDamage needs 2 values, "
                     "the row has 1"},
        BrokenSource{"UnknownField", SetCell("Unit", 3, "healht", 5),
                     "Unit.json: row 4 (ID 1004), field \"healht\": UnitData has no such field"},
        BrokenSource{"WrongType", SetCell("Unit", 4, "health", "lots"),
                     "Unit.json: row 5 (ID 1005), field \"health\": expected a whole number"},
        BrokenSource{"FloatInIntField", SetCell("Unit", 0, "create_cost", 10.5),
                     "row 1 (ID 1001), field \"create_cost\": expected a whole number"},
        BrokenSource{"BadArrayElement", SetCell("Unit", 0, "Ability", "{1, x}"),
                     "field \"Ability\": \"x\" is not a whole number"},
        BrokenSource{
            "ArrayNotText", SetCell("Stage", 0, "wave_ids", Engine::Json::array({101})),
            "Stage.json: row 1 (ID 1), field \"wave_ids\": expected the text of a int array"},
        BrokenSource{"BadEnumName", SetCell("Unit", 0, "EUnit", "Dragon"),
                     "field \"EUnit\": expected a value of EUnit, found string \"Dragon\""},
        BrokenSource{
            "BadEnumArray", SetCell("Reward", 0, "ECurrency", "{Coin, Gold}"),
            "Reward.json: row 1 (ID 1), field \"ECurrency\": \"Gold\" is not a value of ECurrency"},
        BrokenSource{"NoId", EditRows("Config", [](Engine::Json& rows) { rows[0].erase("ID"); }),
                     "Config.json: row 1, field \"ID\": the row has no ID"},
        BrokenSource{"RepeatedId", SetCell("Config", 1, "ID", "DEFAULT_MELEE_ID"),
                     "Config.json: row 2 (ID DEFAULT_MELEE_ID), field \"ID\": the ID is used by an "
                     "earlier row"},
        BrokenSource{"MissingAbility", SetCell("Unit", 0, "Ability", "{1, 99}"),
                     "Unit.json: row 1 (ID 1001), field \"Ability\": 99 has no row in UnitAbility"},
        BrokenSource{"MissingHero", SetCell("Stage", 0, "hero_id", 7),
                     "Stage.json: row 1 (ID 1), field \"hero_id\": 7 has no row in Hero"},
        BrokenSource{"MissingWave", SetCell("Stage", 1, "wave_ids", "{201, 9999}"),
                     "Stage.json: row 2 (ID 2), field \"wave_ids\": 9999 has no row in AgentWave"},
        BrokenSource{
            "WaveUnitWithoutRow",
            EditRows("AgentWave",
                     [](Engine::Json& rows) {
                         // Two rows of the wave table are changed, but the expected message is
                         // about the second: it is the pair of unit and class that needs a row in
                         // Unit, here an Elite Vagabond.
                         rows[0]["EClass"] = "Boss";
                         rows[0]["EUnit"] = "Cook";
                         rows[1]["EUnit"] = "Vagabond";
                         rows[1]["EClass"] = "Elite";
                     }),
            "AgentWave.json: row 2 (ID 102), field \"EUnit\": Vagabond has no Elite row in Unit"},
        BrokenSource{"EliteWaveUnitWithoutNormalRow",
                     EditRows("Unit",
                              [](Engine::Json& rows) {
                                  // The row is found by its ID, not its position, so this case
                                  // survives rows being added. With its class changed, the Walker
                                  // of wave 101 loses the Normal row that the message asks for.
                                  for (auto& row : rows) {
                                      if (row["ID"] == 2021)
                                          row["EClass"] = "Boss";
                                  }
                              }),
                     "Stage.json: row 1 (ID 1), field \"wave_ids\": wave 101's Walker has no "
                     "Normal row in Unit"},
        BrokenSource{"MissingStage", SetCell("Milestone", 0, "stage_ID", 99),
                     "Milestone.json: row 1 (ID 1), field \"stage_ID\": 99 has no row in Stage"},
        BrokenSource{"MissingReward", SetCell("Milestone", 0, "Reward_ID", 99),
                     "field \"Reward_ID\": 99 has no row in Reward"},
        BrokenSource{
            "UnpairedReward", SetCell("Reward", 0, "values", "{100}"),
            "Reward.json: row 1 (ID 1), field \"values\": holds 1 amounts for 2 currencies"},
        BrokenSource{
            "MissingArtifact", SetCell("ArtifactValue", 0, "ArtifactID", 99),
            "ArtifactValue.json: row 1 (ID 1), field \"ArtifactID\": 99 has no row in Artifact"},
        BrokenSource{"ArtifactBuffTwice", SetCell("Artifact", 1, "EBuff", "Unit_Max_HP"),
                     "Artifact.json: row 2 (ID 2), field \"EBuff\": Unit_Max_HP is given by "
                     "artifact 1 already; the stage reads only the first of a buff"},
        BrokenSource{"ArtifactNeedOfNothing", SetCell("ArtifactValue", 1, "levelUp_need", 0),
                     "ArtifactValue.json: row 2 (ID 102), field \"levelUp_need\": 0 copies: a "
                     "level is left by spending 1 or more"},
        BrokenSource{"ChanceWithoutArtifact",
                     EditRows("Artifact",
                              [](Engine::Json& rows) {
                                  // All Legendary artifacts have to change, since a single one
                                  // left would still give the draw something to find. The
                                  // Legendary chance in GachaChance stays as it was.
                                  for (auto& row : rows) {
                                      if (row["ERarity"] == "Legendary")
                                          row["ERarity"] = "Epic";
                                  }
                              }),
                     "GachaChance.json: row 4 (ID 4), field \"Chance\": Legendary has a chance "
                     "but no artifact: a draw of it finds nothing"},
        BrokenSource{"TierWithoutUnit",
                     EditRows("Unit",
                              [](Engine::Json& rows) {
                                  // Empties tier 5 by moving its units down to 4, so the highest
                                  // tier is left without a unit to offer.
                                  for (auto& row : rows) {
                                      if (row["unit_Tier"] == 5)
                                          row["unit_Tier"] = 4;
                                  }
                              }),
                     "tier 5 of 5 has no unit row other than Elite"},
        BrokenSource{"MissingEvolution",
                     SetCell("UnitEvolution", 0, "nextUnit_Ids", "{1003, 2021}"),
                     "field \"nextUnit_Ids\": 2021 has no row in UnitEvolution"},
        BrokenSource{
            "MissingTranslation", SetCell("Stage", 1, "stage_name", "없는_키"),
            "Stage.json: row 2 (ID 2), field \"stage_name\": translation key \"없는_키\" has "
            "no row in Translations"},
        BrokenSource{
            "DefaultUnitWithoutRow", SetCell("Config", 1, "value", "4242"),
            "Config.json: row 2 (ID DEFAULT_RANGE_ID), field \"value\": 4242 has no row in Unit"},
        BrokenSource{"MergeCountBelowTwo", SetCell("Config", 5, "value", "1"),
                     "Config.json: row 6 (ID MERGE_COUNT), field \"value\": \"1\" is no merge "
                     "count: the orchard merges 2 or more trees"},
        BrokenSource{
            "UnlockEraSkipped", SetCell("UnitUnlock", 2, "ID", 30),
            "UnitUnlock.json: row 3 (ID 30), field \"ID\": unlock rows hold the eras 1, 2, "
            "3 and on in order; this row is era 30 where era 3 comes next"},
        BrokenSource{"UnlockTierApart", SetCell("UnitUnlock", 5, "tier", 1),
                     "UnitUnlock.json: row 6 (ID 6), field \"tier\": tier 1 comes after tier 2; a "
                     "tier's rows stand together, tier by tier"},
        BrokenSource{"MissingSource",
                     [](const fs::path& dir) { fs::remove(dir / "TierUnlock.json"); },
                     "TierUnlock.json: missing: every row class needs its table source"},
        BrokenSource{"UnknownTable",
                     [](const fs::path& dir) { std::ofstream(dir / "Units.json") << "[]"; },
                     "Units.json: no row class has the asset name \"Units\""}),
    [](const ::testing::TestParamInfo<BrokenSource>& info) {
        // Makes a single case selectable by name, as in
        // Sources/BrokenSources.AreRefusedWithFileRowAndField/Malformed, where the default would
        // be a number.
        return std::string(info.param.name);
    });

// The round trip: packs the real tables, then reads some of the assets back through the game's own
// BytesController and compares them with the sources.
TEST(TablePacker, WritesAssetsThatDecryptToTheSourceRows) {
    ScratchDir dir;
    Outcome outcome = RunPacker(SOURCES, dir.Path(), KEY_SETTING);
    // Fatal on purpose: without a successful run there are no assets to read back.
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // The roots are shared by the whole process, so they are kept here and put back at the end for
    // the tests that follow.
    auto previousRoots = Engine::Resources::Roots();
    Engine::Resources::SetRoots({KEY_SETTING.parent_path()});
    // Comes after the change of roots, here and again at the end, so that a key from one set of
    // roots is not carried over to the other.
    BytesController::ResetKey();
    for (const char* asset : {"Unit", "Translations", "Config"}) {
        auto bytes = Engine::Files::ReadBytes(dir.Path() / (std::string(asset) + ".bytes"));
        ASSERT_TRUE(bytes.has_value()) << asset;
        // Compares parsed documents, not text, so differences in spacing between source and asset
        // do not count.
        EXPECT_EQ(Engine::Json::parse(BytesController::DecompressFile(*bytes)),
                  ReadTable(SOURCES, asset));
    }
    Engine::Resources::SetRoots(previousRoots);
    BytesController::ResetKey();
}

// The tables are the intact ones, so the refusal can only come from the key setting.
TEST(TablePacker, RefusesAKeySettingThatHoldsNoKey) {
    ScratchDir dir;
    fs::create_directories(dir.Path() / "settings");
    fs::path setting = dir.Path() / "settings/BytesControllerSetting.json";
    // Well-formed JSON with the right field, but five characters where 32 hex digits are expected,
    // so it is the value that is refused and not the syntax.
    std::ofstream(setting) << R"({"Key": "short"})";
    Outcome outcome = RunPacker(SOURCES, dir.Path() / "out", setting);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.output.find("expected {\"Key\": \"<32 hex digits>\"}"), std::string::npos)
        << outcome.output;
    // The message must not repeat the rejected value, which keeps a mistyped key out of build
    // logs. The search covers the whole output, so the scratch paths and the message wording must
    // not contain this word either.
    EXPECT_EQ(outcome.output.find("short"), std::string::npos);
}

// The tables against the catalogue: every unit row names a template, every
// unit profile is of a kind with a Normal row, and every effect in use has
// its row and template.
struct CatalogueCase {
    const char* name;
    // Receives the folder that stands in for content, not the tables folder as in BrokenSource,
    // because some cases change settings or templates. Table edits therefore append "tables"
    // themselves.
    std::function<void(const fs::path& content)> edit;
    const char* expected;
};

void PrintTo(const CatalogueCase& c, std::ostream* out) {
    *out << c.name;
}

class CatalogueChecks : public ::testing::TestWithParam<CatalogueCase> {};

// Rebuilds the part of the content folder that the catalogue checks need, breaks one thing in it
// and expects the packer to refuse it with the given message.
TEST_P(CatalogueChecks, RefuseWhatTheGameCouldNotSpawn) {
    ScratchDir dir;
    const fs::path content = ZembrantTest::SourceDir() / "content";
    fs::copy(SOURCES, dir.Path() / "tables");
    fs::copy_file(content / "catalogue.json", dir.Path() / "catalogue.json");
    fs::create_directories(dir.Path() / "settings");
    // The packer is given only the tables folder and the catalogue file, so the unit settings have
    // to lie beside the catalogue as they do in the real content folder.
    fs::copy(content / "settings" / "units", dir.Path() / "settings" / "units");
    GetParam().edit(dir.Path());
    Outcome outcome = RunPacker(dir.Path() / "tables", dir.Path() / "out", KEY_SETTING,
                                dir.Path() / "catalogue.json");
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_NE(outcome.output.find(GetParam().expected), std::string::npos) << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, CatalogueChecks,
    ::testing::Values(
        CatalogueCase{"PrefabKeyWithoutTemplate",
                      [](const fs::path& dir) {
                          // SetCell only builds the edit; the second pair of parentheses runs it
                          // at once on the copied tables.
                          SetCell("Unit", 2, "prefab_key", "Unit_Nobody")(dir / "tables");
                      },
                      "Unit.json: row 3 (ID 1003), field \"prefab_key\": \"Unit_Nobody\" is not a "
                      "template in the catalogue"},
        CatalogueCase{
            "ProfileOfAKindWithoutNormalRow",
            [](const fs::path& dir) {
                // Replaces the profile in the scratch copy, or creates it, with one for the unit
                // None, which has no Normal row.
                std::ofstream(dir / "settings" / "units" / "UnitProfile_Vagabond.json")
                    << R"({"_unit": "None"})";
            },
            "settings/units/UnitProfile_Vagabond.json: field \"_unit\": None has no Normal "
            "row in Unit"},
        CatalogueCase{
            "UnitEffectWithoutRow",
            [](const fs::path& dir) {
                EditRows("VFX", [](Engine::Json& rows) {
                    // Collects the rows to keep in a new array, as erasing from the array during
                    // the loop would upset the iteration.
                    Engine::Json kept = Engine::Json::array();
                    for (auto& row : rows) {
                        if (row["EVFX"] != "FlameThrower")
                            kept.push_back(row);
                    }
                    // Assigns through the reference, so the shortened list replaces the rows in
                    // the document that is then saved.
                    rows = kept;
                })(dir / "tables");
            },
            "Unit.json: row 15 (ID 1012), field \"EVFX\": FlameThrower has no row in VFX"},
        CatalogueCase{"CodeEffectWithoutTemplate",
                      [](const fs::path& dir) {
                          // Index 3 has to be the Instant_Death row, since the expected message
                          // names that effect.
                          SetCell("VFX", 3, "prefab_key", "VFX_Nothing")(dir / "tables");
                      },
                      "field \"EVFX\": Instant_Death's VFX row names \"VFX_Nothing\", which is "
                      "not a template in the catalogue"},
        CatalogueCase{"TemplateEffectThatIsNoEffect",
                      [](const fs::path& dir) {
                          // The fixture copies no templates, so this case makes the folder itself
                          // before writing into it.
                          fs::create_directories(dir / "templates" / "units");
                          std::ofstream(dir / "templates" / "units" / "Unit_Molotov.json")
                              << R"({"name": "Unit_Molotov", "components": [{"type": )"
                              << R"("GroundPlacementUnit", "fields": {"_vfx": "Smoke"}}]})";
                      },
                      "templates/units/Unit_Molotov.json: field \"_vfx\": \"Smoke\" is not an "
                      "EVFX"}),
    [](const ::testing::TestParamInfo<CatalogueCase>& info) {
        return std::string(info.param.name);
    });

// The counterpart of the refusals above: the same check passes on the unedited content, which
// shows that those cases fail because of their edits. It also catches a real table and the
// catalogue drifting apart.
TEST(TablePacker, TheGamesOwnTablesAndCatalogueAgree) {
    ScratchDir dir;
    Outcome outcome = RunPacker(SOURCES, dir.Path(), KEY_SETTING,
                                ZembrantTest::SourceDir() / "content" / "catalogue.json");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

}  // namespace
