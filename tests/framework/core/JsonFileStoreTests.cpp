/*
 * Exercises saving and loading of JSON files through JsonFileManager with a small record type.
 * Files go into the test's data folder, either by SaveJsonFile or as raw bytes from the fixture
 * when the content must be damaged or unusual. The common rule is that a load that finds nothing
 * usable leaves the caller's object as it was, and a failed save leaves the earlier file readable.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "framework/core/JsonFileManager.h"
#include "support/EngineTest.h"

namespace JsonFileStoreTypes {

struct Record {
    std::string name;
    int count = 0;
    bool operator==(const Record&) const = default;
};

// The JSON library finds this pair by argument-dependent lookup, so both functions must stay in
// the namespace of Record.
inline void to_json(Engine::Json& json, const Record& r) {
    json = Engine::Json{{"name", r.name}, {"count", r.count}};
}
// Absent keys give an empty name and a zero count instead of an exception.
inline void from_json(const Engine::Json& json, Record& r) {
    r.name = json.value("name", std::string());
    r.count = json.value("count", 0);
}

}  // namespace JsonFileStoreTypes

namespace {

using JsonFileStoreTypes::Record;
using VexilFramework::Core::JsonFileManager;

class JsonFileStore : public ZembrantTest::EngineTest {
protected:
    void WriteFile(const std::string& name, const std::string& text) {
        // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of
        // the statement, so the text is on disk before the test loads it.
        std::ofstream(DataDir() / name, std::ios::binary) << text;
    }
};

TEST_F(JsonFileStore, ListsRoundTripInOrderAsIndentedJson) {
    std::vector<Record> saved{{"a", 1}, {"b", 2}};
    JsonFileManager::SaveJsonFile("records.json", saved);
    std::vector<Record> loaded;
    JsonFileManager::LoadJsonFile("records.json", loaded);
    EXPECT_EQ(loaded, saved);
    auto text = Engine::Files::ReadText(DataDir() / "records.json");
    ASSERT_TRUE(text.has_value());
    // These eight characters show the two-space indent without depending on the order of the keys.
    EXPECT_EQ(text->substr(0, 8), "[\n  {\n  ");
}

TEST_F(JsonFileStore, MissingFileOrNullLeavesTheObjectUntouched) {
    std::vector<Record> list{{"kept", 3}};
    JsonFileManager::LoadJsonFile("absent.json", list);
    EXPECT_EQ(list.size(), 1u);
    // A JSON null counts as no data for a list and for a single object alike, unlike an empty
    // array, which clears the list.
    WriteFile("null.json", "null");
    JsonFileManager::LoadJsonFile("null.json", list);
    EXPECT_EQ(list.size(), 1u);
    Record record{"kept", 3};
    JsonFileManager::LoadJsonFile("null.json", record);
    EXPECT_EQ(record, (Record{"kept", 3}));
}

TEST_F(JsonFileStore, EmptyArrayEmptiesTheCallersList) {
    std::vector<Record> list{{"x", 1}};
    WriteFile("empty.json", "[]");
    JsonFileManager::LoadJsonFile("empty.json", list);
    EXPECT_TRUE(list.empty());
}

TEST_F(JsonFileStore, ByteOrderMarkIsHonoured) {
    WriteFile("bom.json", "\xEF\xBB\xBF{\"name\": \"b\", \"count\": 4}");
    Record record;
    JsonFileManager::LoadJsonFile("bom.json", record);
    EXPECT_EQ(record, (Record{"b", 4}));
}

TEST_F(JsonFileStore, ParseErrorReachesTheCallerAndLeavesTheObject) {
    // The text breaks off inside the second key, after a complete name. A loader that filled the
    // list while parsing would leave traces of that record.
    WriteFile("torn.json", "[{\"name\": \"a\", \"cou");
    std::vector<Record> list{{"kept", 1}};
    EXPECT_THROW(JsonFileManager::LoadJsonFile("torn.json", list), std::exception);
    EXPECT_EQ(list, (std::vector<Record>{{"kept", 1}}));
}

TEST_F(JsonFileStore, FailedWriteThrowsAndKeepsTheOldFile) {
    JsonFileManager::SaveJsonFile("records.json", std::vector<Record>{{"old", 1}});
    // The hook returns true for the write stage alone, which makes the second save fail after the
    // first has succeeded.
    Engine::Files::SetFailureHookForTests(
        [](std::string_view stage, const auto&) { return stage == "write"; });
    EXPECT_THROW(JsonFileManager::SaveJsonFile("records.json", std::vector<Record>{{"new", 2}}),
                 std::runtime_error);
    // Removes the hook again, since it is shared state that would outlast this test.
    Engine::Files::SetFailureHookForTests(nullptr);
    std::vector<Record> loaded;
    JsonFileManager::LoadJsonFile("records.json", loaded);
    EXPECT_EQ(loaded, (std::vector<Record>{{"old", 1}}));
}

}  // namespace
