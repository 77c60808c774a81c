/*
 * Gives the save tests their fixture, SaveTest, and the helpers to look at save files from outside
 * the game. SetUp starts the engine on a folder from MemoryDataDir, if there is one, and fills the
 * tables; a test then calls StartGame, changes data through Save() and compares what ReadSave
 * finds on disk. WriteSave goes the other way and plants a file for the next StartGame to load.
 * Time moves in RunFor by a fixed step per frame.
 */
#pragma once
// A fresh headless engine with a small, fixed set of tables, so save files
// come out the same whatever the game's own content says.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/DataContainer.h"
#include "framework/data/DataContainerLoad.h"
#include "framework/data/rows/ConfigData.h"
#include "framework/data/rows/StageData.h"
#include "framework/data/rows/UnitData.h"
#include "framework/data/rows/UnitUnlockData.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "support/EngineTest.h"

namespace SaveTests {

namespace fs = std::filesystem;
namespace DataControl = Vexil::Util::DataControl;

// Must equal the STAMINA_MAX row in LoadTables; nothing ties the two together.
constexpr int STAMINA_MAX = 10;
// Counted in seconds, while the table row is in minutes: 10 * 60 = 600.
constexpr int INTERVAL = 600;  // "STAMINA_RECOVORY_TIME" 10 minutes

// Each pair of key and row type is a container of its own, so the key has to be the one the
// readers use: int32_t for rows that satisfy IntIdRow, text for the others.
template <typename TData>
void LoadRows(std::string_view text) {
    using Key = std::conditional_t<DataControl::IntIdRow<TData>, int32_t, std::string>;
    DataControl::DataContainer<Key, TData>::LoadData(Engine::Crypto::ToBytes(text));
}

inline void LoadTables() {
    LoadRows<Vexil::Mendro::ConfigData>(R"([
        {"ID": "STAMINA_MAX", "value": "10"}, {"ID": "STAMINA_RECOVORY_TIME", "value": "10"},
        {"ID": "DEFAULT_HERO_ID", "value": "7"}, {"ID": "DEFAULT_MELEE_ID", "value": "1001"},
        {"ID": "STAMINA_PER_PLAY", "value": "5"}])");
    LoadRows<Vexil::Mendro::StageData>(R"([{"ID": 1}, {"ID": 2}, {"ID": 3}])");
    LoadRows<Vexil::Mendro::UnitUnlockData>(R"([{"ID": 1}, {"ID": 2}, {"ID": 3}])");
    LoadRows<Vexil::Mendro::UnitData>(
        R"([{"ID": 1001, "unit_Tier": 1}, {"ID": 1002, "unit_Tier": 2},
                                          {"ID": 1003, "unit_Tier": 2}])");
    // Has to follow the ConfigData rows, which it turns into the values the game asks for.
    Vexil::Mendro::ConfigValues::LoadConfigData();
}

// A data folder in memory where the machine has one: every save is flushed to
// disk, and on a busy disk the flushes would make the tests slow, not better.
class MemoryDataDir {
public:
    // Leaves the path empty if there is no writable /dev/shm or the folder cannot be made;
    // Configure then keeps the engine's own data folder.
    MemoryDataDir() {
        std::error_code error;
        fs::path shm = "/dev/shm";
        if (!fs::is_directory(shm, error) || access(shm.c_str(), W_OK) != 0)
            return;
        // mkdtemp overwrites the six X in place, so it needs a buffer it may write to. The name it
        // picks is new, which keeps tests running side by side apart.
        std::string pattern = (shm / "zembrant-save-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            _path = pattern;
    }
    ~MemoryDataDir() {
        // The overload with an error code reports a failed removal instead of throwing out of the
        // destructor.
        std::error_code error;
        if (!_path.empty())
            fs::remove_all(_path, error);
    }
    // A copy would be a second owner, and the first one destroyed would remove the folder under
    // the other.
    MemoryDataDir(const MemoryDataDir&) = delete;
    MemoryDataDir& operator=(const MemoryDataDir&) = delete;
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

class SaveTest : public ZembrantTest::EngineTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        if (!_memoryDir.Path().empty())
            config.dataDir = _memoryDir.Path();
    }

    void SetUp() override {
        ZembrantTest::EngineTest::SetUp();
        // Whole milliseconds per frame, so frames and the clock keep step.
        Engine::Application::SetTargetFrameRate(20);
        LoadTables();
    }

    // Dereferences without a check, so call StartGame first.
    static Quarn::Data::SaveData_User& Save() {
        return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    }
    static void StartGame() { Quarn::Data::DataManager::Instance().Initialize(); }

    static fs::path SaveFolder() { return Engine::Application::PersistentDataPath() / "SaveData"; }
    static fs::path SaveFile() { return SaveFolder() / "userData.json"; }
    static fs::path PreviousFile() { return SaveFolder() / "userData.previous.json"; }

    // A missing file and an empty one both read as "". Use FilesStartingWith where the difference
    // matters.
    static std::string ReadSaveText(const fs::path& path = SaveFile()) {
        return Engine::Files::ReadText(path).value_or("");
    }
    static Engine::Json ReadSave(const fs::path& path = SaveFile()) {
        return Engine::Json::parse(ReadSaveText(path));
    }
    // Writes this one path and leaves the other generation as it is. A failed ASSERT ends only
    // this function, not the test that called it.
    static void WriteSave(std::string_view text, const fs::path& path = SaveFile()) {
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(Engine::Files::WriteAtomic(path, text, false));
    }

    // Counts rewrites of the save file from now on.
    void CountWrites() {
        _writes = 0;
        // Counts in the "open" stage and returns false so that the write goes on. It takes the
        // same hook a test would use to make writes fail, so the one set last replaces the other.
        Engine::Files::SetFailureHookForTests(
            [this](std::string_view stage, const fs::path& target) {
                if (stage == "open" && target.filename() == "userData.json")
                    ++_writes;
                return false;
            });
    }
    int Writes() const { return _writes; }

    // Frames and the wall clock advance together, as on a device.
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number loses none: 0.12 s is 2.4 frames and runs 2.
        int frames = static_cast<int>(seconds * 20 + 0.5);
        for (int i = 0; i < frames; ++i) {
            Engine::Clock::Advance(std::chrono::milliseconds(50));
            Step();
        }
    }

    // The files in the save folder whose names begin so.
    static std::vector<std::string> FilesStartingWith(const std::string& prefix) {
        std::vector<std::string> names;
        std::error_code error;
        // With the error code a missing folder gives no entries instead of an exception.
        for (const auto& entry : fs::directory_iterator(SaveFolder(), error)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0)
                names.push_back(name);
        }
        // Directory order is unspecified; sorting lets tests index the result.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    MemoryDataDir _memoryDir;
    int _writes = 0;
};

}  // namespace SaveTests
