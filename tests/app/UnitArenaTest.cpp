// `zembrant --scene UnitArena`, headless and seeded: start-up, then two
// groups of eight from the unit pool walk, fight and die. The dead go back
// to their pools, Zombie deaths reach the coin drop, the pool's lists agree
// with the field, and a second run matches the first frame by frame.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/BootScene.h"
#include "app/UnitArena.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/data/GameInitializer.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageController.h"
#include "game/units/PoolManager.h"
#include "game/units/StandardUnit.h"
#include "support/EngineTest.h"

namespace {

using Quarn::Units::PoolManager;
using Quarn::Units::UnitBase;
using Vexil::Mendro::ECampTeam;
using Zembrant::UnitArena;

constexpr int FIGHT_FRAMES = 60 * 40;

uint64_t Mix(uint64_t hash, uint64_t value) {
    return hash ^ (value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2));
}

uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

class UnitArenaTest : public ZembrantTest::EngineTest {
protected:
    UnitArena* Start() {
        std::string error;
        EXPECT_TRUE(Zembrant::LoadBootScene(error)) << error;
        EXPECT_TRUE(Zembrant::StartScene(UnitArena::SCENE_NAME, error)) << error;
        // The arena is no stage: a bare stage model keeps the run's loot.
        auto* stage =
            Engine::GameObject::Create("Stage")->AddComponent<Quarn::Stage::StageController>();
        Quarn::Stage::InGameManager::Instance().AttachStage(stage, nullptr);
        return Engine::World::Find(UnitArena::SCENE_NAME)->GetComponent<UnitArena>();
    }

    // Every unit on the field: where it is, its health and state, in the
    // order the pool handed them out; and the run's loot.
    static uint64_t FieldChecksum() {
        uint64_t hash = 0;
        for (UnitBase* unit : PoolManager::Instance().SpawnedUnits()) {
            Engine::Vector3 at = unit->GetTransform()->Position();
            auto* standard = dynamic_cast<Quarn::Units::StandardUnit*>(unit);
            hash = Mix(hash, static_cast<uint64_t>(unit->Unit()));
            hash = Mix(hash, Bits(at.x));
            hash = Mix(hash, Bits(at.y));
            hash = Mix(hash, static_cast<uint64_t>(standard ? standard->Health() : 0));
            hash = Mix(hash, static_cast<uint64_t>(unit->State()));
        }
        auto& stage = Quarn::Stage::InGameManager::Instance();
        return Mix(Mix(hash, static_cast<uint64_t>(stage.GetCoin())),
                   static_cast<uint64_t>(stage.GetDiamond()));
    }

    // The pool's lists against the field: every unit handed out is on one
    // side's list, alive and shown; every idle one is hidden and listed
    // nowhere.
    static void ExpectListsAgree() {
        PoolManager& pool = PoolManager::Instance();
        std::set<UnitBase*> spawned;
        for (UnitBase* unit : pool.SpawnedUnits())
            spawned.insert(unit);
        std::set<UnitBase*> sides;
        for (ECampTeam team : {ECampTeam::Human, ECampTeam::Zombie}) {
            for (UnitBase* unit : pool.TeamUnits(team)) {
                EXPECT_TRUE(sides.insert(unit).second) << "on one list once";
                EXPECT_EQ(unit->Team(), team);
            }
        }
        EXPECT_EQ(sides, spawned);
        for (UnitBase* unit : spawned) {
            EXPECT_TRUE(unit->GetGameObject()->ActiveSelf());
            EXPECT_NE(unit->State(), Quarn::FSM::EState::Die);
        }
        Engine::Transform* root = pool.PoolRoot();
        for (size_t i = 0; i < root->ChildCount(); ++i) {
            auto* unit = root->GetChild(i)->GetGameObject()->GetComponent<UnitBase>();
            if (unit != nullptr && !unit->GetGameObject()->ActiveSelf()) {
                EXPECT_EQ(spawned.count(unit), 0u) << "an idle unit is listed nowhere";
            }
        }
    }

    std::vector<uint64_t> Run() {
        UnitArena* arena = Start();
        auto* boot = Engine::World::Find("BootScene")->GetComponent<Quarn::Data::GameInitializer>();
        EXPECT_TRUE(StepUntil([&] { return boot->IsFinished(); }, 60 * 10));
        std::vector<uint64_t> frames;
        for (int frame = 0; frame < FIGHT_FRAMES; ++frame) {
            Step();
            frames.push_back(FieldChecksum());
            if (frame % 300 == 0)
                ExpectListsAgree();
        }
        ExpectListsAgree();
        EXPECT_TRUE(arena->AllSent());
        humanDeaths = arena->Deaths(ECampTeam::Human);
        zombieDeaths = arena->Deaths(ECampTeam::Zombie);
        return frames;
    }

    int humanDeaths = 0;
    int zombieDeaths = 0;
};

TEST_F(UnitArenaTest, TwoGroupsFightTheDeadGoBackAndASecondRunMatchesFrameByFrame) {
    std::vector<uint64_t> first = Run();
    EXPECT_GT(humanDeaths, 0);
    EXPECT_GT(zombieDeaths, 0);
    EXPECT_GT(Quarn::Stage::InGameManager::Instance().GetCoin(), 0)
        << "the Zombies' coins reached the drop";
    int firstHumans = humanDeaths;
    int firstZombies = zombieDeaths;

    TearDown();
    SetUp();
    std::vector<uint64_t> second = Run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t frame = 0; frame < first.size(); ++frame)
        ASSERT_EQ(first[frame], second[frame]) << "the runs part at frame " << frame;
    EXPECT_EQ(humanDeaths, firstHumans);
    EXPECT_EQ(zombieDeaths, firstZombies);
}

}  // namespace
