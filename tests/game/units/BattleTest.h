#pragma once
// Units of the game's own templates and tables on an empty field: the
// static data, the unit profiles and the unit pool as start-up leaves them,
// and a few helpers to place units, hit them and read what they sent out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "framework/data/EnumNames.h"
#include "framework/data/TableEnums.h"
#include "game/data/StaticDataManager.h"
#include "game/units/PoolManager.h"
#include "game/units/StandardUnit.h"
#include "game/units/UnitDataExtension.h"
#include "game/units/UnitInfoHelper.h"
#include "tests/game/units/UnitsTest.h"

namespace UnitsTests {

using Quarn::FSM::EState;
using Quarn::Units::PoolManager;
using Quarn::Units::StandardUnit;
using Quarn::Units::UnitBase;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EClass;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::EUnit;

struct Drop {
    ECurrency currency;
    int amount;
};

class BattleTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        UseFrameRate(30);
        auto tables = Quarn::Statics::StaticDataManager::LoadAllData();
        Finish(tables);
        auto profiles = Quarn::Units::UnitInfoHelper::Initialize();
        Finish(profiles);
        Pool().Initialize();
        ASSERT_TRUE(StepUntil([] { return PoolManager::Instance().FillsDone(); }, 60));
    }

    static PoolManager& Pool() { return PoolManager::Instance(); }

    void Generate(EUnit kind) {
        auto key = Vexil::Mendro::UnitDataExtension::GetUnitAddressableKey(kind);
        ASSERT_TRUE(key.has_value());
        auto generation = Pool().GenerateUnit(kind, *key);
        Finish(generation);
        if (!generation.IsCompletedSuccessfully()) {
            try {
                generation.GetResult();
            } catch (const std::exception& e) {
                FAIL() << "the pool of " << *key << " failed: " << e.what();
            }
        }
    }

    // A unit of the pool spawned for a team where it stands; its drops are
    // recorded and sounds (no sound manager here) left out.
    StandardUnit* Place(EUnit kind, ECampTeam team, Engine::Vector2 at,
                        EClass unitClass = EClass::Normal) {
        if (!Pool().HasPool(kind))
            Generate(kind);
        StandardUnit* unit = Pool().SpawnUnitAI(kind, at);
        EXPECT_NE(unit, nullptr);
        if (unit == nullptr)
            return nullptr;
        unit->UnitEvents.OnSFXEvent.Clear();
        unit->UnitEvents.OnDropCoin.Add(
            [this](ECurrency currency, Engine::Transform*, Engine::Transform*, int amount, float) {
                drops.push_back({currency, amount});
            });
        EXPECT_TRUE(unit->Spawn(team, unitClass, at, Engine::Vector3(at.x, at.y, 0)));
        return unit;
    }

    // Into battle as a camp's unit is: it walks, then an enemy shows up.
    void Fight(StandardUnit* unit) {
        unit->ChangeState(EState::Move);
        unit->StartBattle();
    }

    std::vector<Drop> drops;
};

}  // namespace UnitsTests
