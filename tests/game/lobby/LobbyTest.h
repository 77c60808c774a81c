#pragma once
// The lobby's tests run over the game's own tables and a fresh save file, as
// start-up leaves them before the lobby is first shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/data/GetData.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "game/data/StaticDataManager.h"
#include "tests/presentation/PresentationTest.h"

namespace LobbyTests {

class LobbyTest : public PresentationTests::PresentationTest {
protected:
    // Every table of the game with its caches.
    void LoadGameTables() {
        auto load = Quarn::Statics::StaticDataManager::LoadAllData();
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }, 10));
        load.GetResult();
    }

    // The save file as start-up loads it (a new one unless a test wrote one).
    Quarn::Data::SaveData_User& LoadSave() {
        Quarn::Data::DataManager::Instance().Initialize();
        return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    }

    // How many log lines read exactly this.
    size_t LogCount(const std::string& text) {
        auto texts = Log().Texts();
        return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
    }
};

}  // namespace LobbyTests
