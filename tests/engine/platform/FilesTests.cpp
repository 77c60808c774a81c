/*
 * Checks file reading, directory creation and above all WriteAtomic, which writes a temporary file
 * and renames it over the target. A hook called before each stage records the order or forces a
 * failure, and real file system errors are provoked as well. The tests then list the folder to
 * prove that no temporary is left.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace {

namespace Files = Engine::Files;
using PlatformTests::TempDir;

class FilesTest : public ::testing::Test {
protected:
    // Some tests provoke failures that are logged, so console output is switched off and the
    // earlier setting put back afterwards.
    void SetUp() override {
        _console = Engine::Log::ConsoleEnabled();
        Engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        // The hooks capture locals of the test body by reference, so none may stay installed once
        // the test has ended.
        Files::SetFailureHookForTests(nullptr);
        Engine::Log::SetConsoleEnabled(_console);
    }

    TempDir dir;

private:
    bool _console = true;
};

TEST_F(FilesTest, WriteAtomicCreatesAndReplaces) {
    auto path = dir / "save.json";
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("first")));
    EXPECT_EQ(Files::ReadText(path), "first");
    // The zero byte in the middle shows that contents are written by length and not cut at a
    // terminator.
    ASSERT_TRUE(Files::WriteAtomic(path, std::vector<uint8_t>{'s', 0, 'x'}));
    EXPECT_EQ(Files::ReadBytes(path), (std::vector<uint8_t>{'s', 0, 'x'}));
    // Passing false gives up durability: the sync stage is skipped, as the next test shows.
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view(""), false));
    EXPECT_EQ(Files::ReadText(path), "");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, WriteAtomicGoesThroughTheStagesInOrder) {
    std::vector<std::string> durable;
    Files::SetFailureHookForTests([&](std::string_view stage, const Files::fs::path& target) {
        EXPECT_EQ(target, dir / "a.json");
        durable.emplace_back(stage);
        // False lets the stage go ahead; true makes it fail.
        return false;
    });
    ASSERT_TRUE(Files::WriteAtomic(dir / "a.json", std::string_view("x")));
    // Sync has to come before rename, so that the target name never points to contents that have
    // not reached the disk.
    EXPECT_EQ(durable, (std::vector<std::string>{"open", "write", "sync", "rename"}));

    std::vector<std::string> fast;
    Files::SetFailureHookForTests([&](std::string_view stage, const Files::fs::path&) {
        fast.emplace_back(stage);
        return false;
    });
    ASSERT_TRUE(Files::WriteAtomic(dir / "a.json", std::string_view("y"), false));
    EXPECT_EQ(fast, (std::vector<std::string>{"open", "write", "rename"}));
}

// Whichever stage fails, the old file stays whole and no temporary is left.
TEST_F(FilesTest, FailureAtAnyStageKeepsTheOldFileAndCleansUp) {
    auto path = dir / "userData.json";
    for (const char* failing : {"open", "write", "sync", "rename"}) {
        // Runs with no hook installed, so each round starts from a complete old file.
        ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("old contents")));
        Files::SetFailureHookForTests(
            [&](std::string_view stage, const Files::fs::path&) { return stage == failing; });
        // A new capture in each round keeps a message from an earlier stage from satisfying the
        // check below.
        Engine::LogCapture log;
        EXPECT_FALSE(Files::WriteAtomic(path, std::string_view("new contents, longer"))) << failing;
        // Cleared within the loop, as otherwise the setup write of the next round would fail.
        Files::SetFailureHookForTests(nullptr);
        EXPECT_EQ(Files::ReadText(path), "old contents") << failing;
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"userData.json"}) << failing;
        EXPECT_TRUE(log.ContainsSubstring(std::string("failed at ") + failing)) << failing;
    }
}

TEST_F(FilesTest, RealFailuresReturnFalseAndLeaveNothingBehind) {
    // WriteAtomic does not create missing parent folders; callers use EnsureDirectory first.
    EXPECT_FALSE(Files::WriteAtomic(dir / "missing-folder" / "x.json", std::string_view("x")));
    Files::EnsureDirectory(dir / "taken");
    Files::WriteAtomic(dir / "taken" / "inside", std::string_view("x"));
    // Renaming a file over a non-empty folder fails after the temporary exists.
    EXPECT_FALSE(Files::WriteAtomic(dir / "taken", std::string_view("x")));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"taken"});
    EXPECT_EQ(Files::ReadText(dir / "taken" / "inside"), "x");
}

TEST_F(FilesTest, ReadingWhatIsNotAFileGivesNothing) {
    // The result itself tests false, which tells a missing file from an empty one, read as "" in
    // the first test.
    EXPECT_FALSE(Files::ReadText(dir / "absent"));
    EXPECT_FALSE(Files::ReadBytes(dir.Path()));  // a folder
    EXPECT_FALSE(Files::Exists(dir / "absent"));
    EXPECT_TRUE(Files::Exists(dir.Path()));
}

TEST_F(FilesTest, EnsureDirectoryCreatesParentsAndRefusesAFile) {
    EXPECT_TRUE(Files::EnsureDirectory(dir / "a" / "b" / "c"));
    // A folder that already exists counts as success, so the call can be repeated.
    EXPECT_TRUE(Files::EnsureDirectory(dir / "a"));
    ASSERT_TRUE(Files::WriteAtomic(dir / "plain", std::string_view("x")));
    EXPECT_FALSE(Files::EnsureDirectory(dir / "plain"));
}

}  // namespace
