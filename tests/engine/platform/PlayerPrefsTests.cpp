/*
 * Exercises a static key-value preference store against a real JSON file in a temporary folder.
 * The tests set values, then either parse the file directly to see what was written or close and
 * reopen the store so that the next reads must come from disk. The store, the file failure hook
 * and the console logging switch are all process-wide, so the fixture resets them around each
 * test. Later cases plant damaged files or force writes to fail, and check what stays on disk,
 * what stays in memory and what is logged.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "tests/engine/platform/TempDir.h"

namespace {

using Engine::PlayerPrefs;
using PlatformTests::TempDir;
namespace Files = Engine::Files;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Remembers the console setting before muting it, because several tests provoke warnings and
    // errors on purpose. The Close makes each test start from a closed store, whatever ran before.
    void SetUp() override {
        _console = Engine::Log::ConsoleEnabled();
        Engine::Log::SetConsoleEnabled(false);
        PlayerPrefs::Close();
    }
    // Runs before the fixture's members are destroyed, so the store is closed before the folder
    // goes. Clearing the hook here covers a test that ends before clearing it itself.
    void TearDown() override {
        PlayerPrefs::Close();
        Files::SetFailureHookForTests(nullptr);
        Engine::Log::SetConsoleEnabled(_console);
    }

    // Forces a round trip: after the Close, values can only come back from what the file holds. It
    // also serves as a first Open, as the damaged file tests use it.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(file);
    }

    // Must stay declared before file, whose initialiser uses it; members are initialised in
    // declaration order.
    TempDir dir;
    std::filesystem::path file = dir / "prefs.json";

private:
    bool _console = true;
};

TEST_F(PlayerPrefsTest, ValuesSurviveCloseAndOpen) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("bgm", 1);
    // A key that looks like a number must still work as a plain string key.
    PlayerPrefs::SetInt("7", -42);
    PlayerPrefs::SetFloat("volume", 0.1f);
    // A float without a fraction is the risky case: read back as an integer, it would no longer
    // answer GetFloat.
    PlayerPrefs::SetFloat("whole", 3.0f);
    // Multi-byte UTF-8 and embedded quotes test encoding and escaping together.
    PlayerPrefs::SetString("name", "\xed\x95\x9c\xea\xb8\x80 \"quoted\"");
    PlayerPrefs::SetString("empty", "");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("bgm"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("7"), -42);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "\xed\x95\x9c\xea\xb8\x80 \"quoted\"");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // A stored empty string counts as a value, so the default must not replace it.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
}

TEST_F(PlayerPrefsTest, ExtremeNumbersSurviveAReload) {
    PlayerPrefs::Open(file);
    // JSON has no number literal for infinity or NaN, so these need a special form in the file.
    // The largest, lowest and smallest denormal values check that no precision or range is lost in
    // the text.
    const float floats[] = {
        std::numeric_limits<float>::max(),        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::denorm_min(), -0.0f,
        std::numeric_limits<float>::infinity(),   -std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i < std::size(floats); ++i) {
        PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    }
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    Reopen();
    for (size_t i = 0; i < std::size(floats); ++i) {
        // The default 12.0f is not in the table, so a lost key cannot pass for a stored value.
        float read = PlayerPrefs::GetFloat("f" + std::to_string(i), 12.0f);
        EXPECT_EQ(read, floats[i]) << i;
        // -0.0f equals 0.0f under ==, so only the sign bit shows whether the minus survived.
        EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << i;
    }
    // NaN compares unequal even to itself, hence isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
}

TEST_F(PlayerPrefsTest, TypesStayDistinct) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 5.0f);
    PlayerPrefs::SetString("s", "5");
    // The first pass reads values held in memory, the second reads them from the file. A getter of
    // the wrong type gives its default and does not convert: 5.0f is not returned as the int 5,
    // nor is the text "5".
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
        Reopen();  // and the same after the file has been read back
    }
    // Setting a key with another type replaces the old value, so one key never answers to two
    // types.
    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
}

TEST_F(PlayerPrefsTest, EverySetAndDeleteReachesTheFile) {
    PlayerPrefs::Open(file);
    EXPECT_FALSE(Files::Exists(file));  // nothing stored yet
    PlayerPrefs::SetInt("haptic", 0);
    // Comparing parsed JSON keeps the check independent of whitespace. No Save is called: each set
    // or delete writes by itself.
    EXPECT_EQ(Engine::Json::parse(*Files::ReadText(file)), Engine::Json({{"haptic", 0}}));
    PlayerPrefs::SetInt("bgm", 1);
    PlayerPrefs::DeleteKey("haptic");
    EXPECT_EQ(Engine::Json::parse(*Files::ReadText(file)), Engine::Json({{"bgm", 1}}));
    PlayerPrefs::DeleteAll();
    // DeleteAll leaves a file with an empty object and does not remove the file.
    EXPECT_EQ(Engine::Json::parse(*Files::ReadText(file)), Engine::Json::object());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("bgm"));
}

TEST_F(PlayerPrefsTest, KeysKeepTheOrderTheyWereFirstSet) {
    PlayerPrefs::Open(file);
    for (const char* key : {"zeta", "alpha", "3", "mid"})
        PlayerPrefs::SetInt(key, 1);
    // Updating an existing key changes its value in place and does not move it to the end.
    PlayerPrefs::SetInt("alpha", 2);
    EXPECT_EQ(Engine::Json::parse(*Files::ReadText(file)).dump(),
              "{\"zeta\":1,\"alpha\":2,\"3\":1,\"mid\":1}");
}

TEST_F(PlayerPrefsTest, BeforeOpenItWorksInMemoryOnly) {
    PlayerPrefs::SetInt("early", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("early"), 3);
    // With no file open, Save has nowhere to write and must leave the folder empty.
    PlayerPrefs::Save();
    EXPECT_TRUE(dir.Entries().empty());
    PlayerPrefs::Open(file);  // the file's contents replace what was in memory
    EXPECT_FALSE(PlayerPrefs::HasKey("early"));
}

TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndReported) {
    const char* damaged[] = {
        "{\"bgm\": 1",                  // cut short
        "",                             // empty
        "[1, 2]",                       // not an object
        "{\"bgm\": true}",              // a type the store never writes
        "{\"big\": 4294967296}",        // beyond int
        "{\"huge\": 1e300}",            // beyond float
        "{\"bgm\": \"\xff\xfe\"}",      // not UTF-8
        "{\"f\": {\"float\": \"no\"}}"  // unknown special float
    };
    // Each round plants one bad file, opens it, then proves the store can write and reload a new
    // one.
    for (const char* text : damaged) {
        ASSERT_TRUE(Files::WriteAtomic(file, std::string_view(text)));
        // A new capture per round keeps the count at exactly one warning for each text.
        Engine::LogCapture log;
        Reopen();
        auto aside = dir / "prefs.json.damaged";
        EXPECT_EQ(Files::ReadText(aside), text);
        EXPECT_FALSE(Files::Exists(file)) << text;
        // Nothing is salvaged: even the text cut short after "bgm": 1 yields no key.
        EXPECT_FALSE(PlayerPrefs::HasKey("bgm")) << text;
        ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << text;
        EXPECT_NE(log.Texts(Engine::LogLevel::Warning)[0].find(aside.string()), std::string::npos);
        PlayerPrefs::SetInt("bgm", 0);  // the store goes on working with a fresh file
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("bgm", 5), 0) << text;
        PlayerPrefs::Close();
        // Frees the name for the next round; otherwise the next bad file would be moved to a
        // numbered name, as the following test shows.
        std::filesystem::remove(aside);
    }
}

TEST_F(PlayerPrefsTest, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("first damage")));
    Reopen();
    PlayerPrefs::Close();
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("second damage")));
    Reopen();
    EXPECT_EQ(Files::ReadText(dir / "prefs.json.damaged"), "first damage");
    // The first file set aside has no number, and the second gets the suffix .2.
    EXPECT_EQ(Files::ReadText(dir / "prefs.json.damaged.2"), "second damage");
}

TEST_F(PlayerPrefsTest, AFailedWriteKeepsTheStoredFileAndTheValueInMemory) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("bgm", 1);
    // Returning true for every stage makes each write fail wherever it asks the hook.
    Files::SetFailureHookForTests([](std::string_view stage, const auto&) { return true; });
    Engine::LogCapture log;
    PlayerPrefs::SetInt("bgm", 0);
    Files::SetFailureHookForTests(nullptr);
    // Memory holds the new 0 while the file still holds the old 1, and the failure is logged once.
    EXPECT_EQ(PlayerPrefs::GetInt("bgm"), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_EQ(Engine::Json::parse(*Files::ReadText(file)), Engine::Json({{"bgm", 1}}));
    PlayerPrefs::Save();  // the next commit catches up
    EXPECT_EQ(Engine::Json::parse(*Files::ReadText(file)), Engine::Json({{"bgm", 0}}));
}

}  // namespace
