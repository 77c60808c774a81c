/*
 * Exercises what a game start does with a save folder that holds sound, damaged, missing or
 * leftover files, and what a failed write leaves behind. Each test begins with TwoGenerations,
 * which puts 60 coins in the newest file and 50 in the previous one, so the coin count later tells
 * which file was loaded. A test then writes over or removes files behind the game's back, calls
 * StartGame again and reads the result from the save object, the log and the folder. The two
 * parameterised suites run one such scenario over a table of texts.
 */
#include <gtest/gtest.h>

#include "tests/game/data/SaveTestSupport.h"

namespace SaveTests {
namespace {

using Vexil::Mendro::ECurrency;

class SaveRecovery : public SaveTest {
protected:
    // A sound save with 50 coins, then one with 60: the previous generation
    // holds 50.
    void TwoGenerations() {
        // StartGame comes first because Save() is dereferenced unchecked. Each ChangeCurrency then
        // writes the save at once: 0 + 50 gives the file that becomes the previous generation, 50
        // + 10 gives the newest.
        StartGame();
        Save().CurrencyData().ChangeCurrency(ECurrency::Coin, 50);
        Save().CurrencyData().ChangeCurrency(ECurrency::Coin, 10);
    }
    static int Coin() { return Save().CurrencyData().Coin(); }
    // Takes only a part of the message, so a check can name the problem without repeating the
    // whole warning around it.
    bool Warned(std::string_view part) { return Log().ContainsSubstring(part); }
};

TEST_F(SaveRecovery, EachRewriteKeepsTheGenerationItReplaces) {
    TwoGenerations();
    EXPECT_EQ(ReadSave()["coin"], 60);
    EXPECT_EQ(ReadSave(PreviousFile())["coin"], 50);
    // Nothing half-written is left lying about.
    EXPECT_TRUE(FilesStartingWith("userData.json.tmp").empty());
}

// The text is a std::string because SoundWith builds some of the rows at run time, while the
// literals can stay plain pointers. The problem is matched as a part of the warning, so it may
// stop short of the full wording.
struct DamageCase {
    const char* name;
    std::string text;
    const char* problem;
};

class DamagedFiles : public SaveRecovery, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFiles, AreKeptAsideAndThePreviousGenerationLoads) {
    TwoGenerations();
    std::string damaged = GetParam().text;
    // Replaces the newest file alone. The previous generation still holds 50 coins, which is what
    // the load has to fall back on.
    WriteSave(damaged);
    // Drops what the set-up logged, so the warnings checked below can only come from the second
    // start.
    Log().Clear();

    StartGame();
    EXPECT_EQ(Coin(), 50) << GetParam().name;
    EXPECT_TRUE(Warned("Save file userData.json is damaged (")) << GetParam().name;
    EXPECT_TRUE(Warned(GetParam().problem)) << GetParam().name;
    EXPECT_TRUE(Warned("Loaded the previous save userData.previous.json instead"));
    auto aside = FilesStartingWith("userData.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    // The stamp in the name is the test clock's time, which is why the full name can be compared.
    EXPECT_EQ(aside[0], "userData.damaged-20260101-000000.json");
    // The damaged bytes must survive unchanged, even where they are empty or no JSON at all.
    EXPECT_EQ(ReadSaveText(SaveFolder() / aside[0]), damaged);
    // The newest file is sound again.
    EXPECT_EQ(ReadSave()["coin"], 50);
}

// The value is spliced in as raw JSON, so a text needs its own quotes: SoundWith("stamina", "2.5")
// gives {"stage_level":3,"coin":10,"stamina":2.5}. For "coin" or "stage_level" the key then stands
// twice, and the rows using them expect the second value to be the one judged.
std::string SoundWith(const std::string& key, const std::string& value) {
    return "{\"stage_level\":3,\"coin\":10,\"" + key + "\":" + value + "}";
}

// Whole numbers must fit 32 signed bits: -2147483649 is one below the smallest, and 99999999999 is
// far above the largest, 2147483647. The rows for lists also pin the path in the message, with
// elements counted from 0, so a bad second unit reads "unitSlot"[1].
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFiles,
    ::testing::Values(
        DamageCase{"empty", "", "the file is empty"},
        DamageCase{"truncated", R"({"stage_level":3,"coin":1)", "not JSON"},
        DamageCase{"not JSON", "\x01\x02garbage", "not JSON"},
        DamageCase{"a list", "[1,2,3]", "no JSON object"},
        DamageCase{"text for a number", SoundWith("coin", "\"60\""),
                   "\"coin\" is not a whole number"},
        DamageCase{"fraction", SoundWith("stamina", "2.5"), "\"stamina\" is not a whole number"},
        DamageCase{"huge number", SoundWith("diamond", "99999999999"),
                   "\"diamond\" is not a whole number"},
        DamageCase{"below 32 bits", SoundWith("coin", "-2147483649"),
                   "\"coin\" is not a whole number"},
        DamageCase{"null", SoundWith("stage_level", "null"), "\"stage_level\" is not"},
        DamageCase{"number for a flag", SoundWith("firstPlay", "1"),
                   "\"firstPlay\" is not true or false"},
        DamageCase{"no date", SoundWith("last_login_date", "\"yesterday\""),
                   "\"last_login_date\" is not a date"},
        DamageCase{"impossible date", SoundWith("last_login_date", "\"2026-02-30 10:00:00\""),
                   "is not a date"},
        DamageCase{"object for a list", SoundWith("unitSlot", "{}"), "\"unitSlot\" is not a list"},
        DamageCase{"number in a list", SoundWith("stageData", "[1]"),
                   "\"stageData\"[0] is not an object"},
        DamageCase{"wrong type in an element",
                   SoundWith("unitSlot", R"([{"unitID":1001,"unlocked":true},{"unitID":"x"}])"),
                   "\"unitSlot\"[1].\"unitID\" is not a whole number"},
        DamageCase{"number for a panel name", SoundWith("upgradeNode", R"([{"upgradeNode":2}])"),
                   "\"upgradeNode\"[0].\"upgradeNode\" is not a text"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "not JSON"
        // becomes "not_JSON". Row names must still differ after this, as duplicate names are
        // refused.
        std::string name = info.param.name;
        for (char& c : name) {
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

struct SoundCase {
    const char* name;
    const char* text;
};

class OddButSoundFiles : public SaveRecovery, public ::testing::WithParamInterface<SoundCase> {};

// Values the game has rules for are no damage.
TEST_P(OddButSoundFiles, LoadAsTheyAre) {
    // Leaves 60 and 50 in the two files, so the 7 coins expected below can come only from the text
    // written next.
    TwoGenerations();
    WriteSave(GetParam().text);
    Log().Clear();
    StartGame();
    EXPECT_FALSE(Warned("is damaged")) << GetParam().name;
    EXPECT_TRUE(FilesStartingWith("userData.damaged-").empty());
    EXPECT_EQ(Coin(), 7);
}

// Every row carries 7 coins, since the test checks that number for all of them. Without a name
// function the tests are numbered from 0.
INSTANTIATE_TEST_SUITE_P(
    Table, OddButSoundFiles,
    ::testing::Values(
        SoundCase{"empty object", R"({"coin":7})"},
        SoundCase{"unknown keys", R"({"coin":7,"future_key":[1,{"a":null}]})"},
        SoundCase{"negative amounts", R"({"coin":7,"stamina":-3,"StaminaBuyCount":-1})"},
        SoundCase{
            "unknown panel names",
            R"({"coin":7,"upgradeNode":[{"upgradeNode":"a"},{"upgradeNode":"b"},{"upgradeNode":"c"},{"upgradeNode":"d"},{"upgradeNode":"e"}]})"},
        SoundCase{"short merge list",
                  R"({"coin":7,"first_merge_effect":[{"first_merge_effect":true}]})"},
        SoundCase{"empty elements",
                  R"({"coin":7,"unitSlot":[{}],"nodaData":[{}],"stageData":[{}]})"}));

TEST_F(SaveRecovery, ADamagedPreviousGenerationTooGivesANewSave) {
    TwoGenerations();
    WriteSave("{");
    // With both files unreadable no generation is left, so the start must make a new save with no
    // coins and full stamina.
    WriteSave("", PreviousFile());
    Log().Clear();
    StartGame();
    EXPECT_EQ(Coin(), 0);
    EXPECT_EQ(Save().CurrencyData().Stamina(), STAMINA_MAX);
    EXPECT_TRUE(Warned("No sound save file userData is left; a new one is made"));
    // The message for a save that was never there must stay out of the log, because here files did
    // exist.
    EXPECT_FALSE(Log().Contains("세이브 파일 userData이 없음. 새로운 데이터 생성."));
    // The prefixes do not overlap: a name starting with "userData.previous" does not start with
    // "userData.damaged-", so each count sees one generation's file.
    EXPECT_EQ(FilesStartingWith("userData.damaged-").size(), 1u);
    EXPECT_EQ(FilesStartingWith("userData.previous.damaged-").size(), 1u);
}

TEST_F(SaveRecovery, DamageTwiceInOneSecondKeepsBothFiles) {
    TwoGenerations();
    WriteSave("first");
    StartGame();
    // The clock has not moved since the first start, so both files get the same stamp and the
    // second needs the suffix -2 to keep from replacing the first.
    WriteSave("second");
    StartGame();
    EXPECT_EQ(FilesStartingWith("userData.damaged-").size(), 2u);
    EXPECT_EQ(ReadSaveText(SaveFolder() / "userData.damaged-20260101-000000.json"), "first");
    EXPECT_EQ(ReadSaveText(SaveFolder() / "userData.damaged-20260101-000000-2.json"), "second");
}

TEST_F(SaveRecovery, AMissingNewestFileFallsBackToThePreviousOne) {
    TwoGenerations();
    fs::remove(SaveFile());
    Log().Clear();
    StartGame();
    EXPECT_EQ(Coin(), 50);
    EXPECT_TRUE(Warned("Save file userData.json is missing; loaded the previous save"));
    EXPECT_EQ(ReadSave()["coin"], 50);
}

TEST_F(SaveRecovery, AFailedWriteKeepsTheLastFileAndSaysSo) {
    TwoGenerations();
    // Returning true makes that stage fail. The file name test confines the failure to the newest
    // file and leaves writes to other targets alone.
    Engine::Files::SetFailureHookForTests([](std::string_view stage, const fs::path& target) {
        return stage == "sync" && target.filename() == "userData.json";
    });
    // Memory now holds 65 coins while the file stays at 60. The next change makes 66, which shows
    // that the 5 were kept.
    Save().CurrencyData().ChangeCurrency(ECurrency::Coin, 5);
    EXPECT_TRUE(Log().Contains(
        "Save file userData.json could not be written; the last one written is kept"));
    EXPECT_EQ(ReadSave()["coin"], 60);
    // The hook stays in force until replaced, so it must go before the save that is meant to
    // succeed.
    Engine::Files::SetFailureHookForTests(nullptr);
    // The change is not lost: the next save carries it.
    Save().CurrencyData().ChangeCurrency(ECurrency::Coin, 1);
    EXPECT_EQ(ReadSave()["coin"], 66);
}

TEST_F(SaveRecovery, LeftoversOfInterruptedWritesAreCleared) {
    TwoGenerations();
    WriteSave("partial", SaveFolder() / "userData.json.tmp.4242.7");
    WriteSave("partial", SaveFolder() / "userData.previous.json.link");
    WriteSave("{}", SaveFolder() / "other.json.tmp.1.1");
    StartGame();
    EXPECT_TRUE(FilesStartingWith("userData.json.tmp").empty());
    // The dot at the end matters: it leaves out userData.previous.json itself, which is meant to
    // stay.
    EXPECT_TRUE(FilesStartingWith("userData.previous.json.").empty());
    // Leftovers of another file's writes are not this save's to clear.
    EXPECT_EQ(FilesStartingWith("other").size(), 1u);
    EXPECT_EQ(Coin(), 60);
}

}  // namespace
}  // namespace SaveTests
