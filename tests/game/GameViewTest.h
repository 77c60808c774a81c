#pragma once
// The game's views over the presentation kit's test engine, with the save
// file loaded as start-up loads it.
#include "framework/data/ConfigValues.h"
#include "framework/data/rows/ConfigData.h"
#include "framework/data/rows/StageData.h"
#include "framework/data/rows/UnitData.h"
#include "framework/data/rows/UnitUnlockData.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "tests/presentation/PresentationTest.h"

namespace GameViewTests {

class GameViewTest : public PresentationTests::PresentationTest {
protected:
    // The save file with its settings record, as start-up leaves it.
    static Quarn::Data::SaveData_User& StartSave() {
        using PresentationTests::LoadRows;
        LoadRows<Vexil::Mendro::ConfigData>(R"([
            {"ID": "STAMINA_MAX", "value": "10"}, {"ID": "STAMINA_RECOVORY_TIME", "value": "10"},
            {"ID": "DEFAULT_HERO_ID", "value": "7"}, {"ID": "DEFAULT_MELEE_ID", "value": "1001"},
            {"ID": "STAMINA_PER_PLAY", "value": "5"}])");
        LoadRows<Vexil::Mendro::StageData>(R"([{"ID": 1}])");
        LoadRows<Vexil::Mendro::UnitUnlockData>(R"([{"ID": 1}])");
        LoadRows<Vexil::Mendro::UnitData>(R"([{"ID": 1001, "unit_Tier": 1}])");
        Vexil::Mendro::ConfigValues::LoadConfigData();
        Quarn::Data::DataManager::Instance().Initialize();
        return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    }
};

}  // namespace GameViewTests
