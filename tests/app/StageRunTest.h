#pragma once
// The whole game booted as a player boots it, with stage 1 entered as the
// lobby's start enters it, for the tests of a stage run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BootScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/data/TableEnums.h"
#include "game/data/DataManager.h"
#include "game/data/ETutorial.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/PlayableArtifactHelper.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/stage/InGameManager.h"
#include "game/units/PoolManager.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "presentation/overlays/SimpleLoadingView.h"
#include "support/EngineTest.h"

namespace StageRunTests {

using Quarn::Stage::EGameState;
using Quarn::Stage::InGameManager;

// An owned artifact giving the buff: the record the registry already holds
// for it (the lobby registers the table's), or a new one.
inline void OwnArtifact(Vexil::Mendro::EBuff buff, float value) {
    using Quarn::Lobby::PlayableArtifactHelper;
    for (const Quarn::Lobby::ArtifactRecord& record : PlayableArtifactHelper::Artifacts()) {
        if (record->Buff == buff) {
            record->Value = value;
            record->SetUsable(true);
            return;
        }
    }
    auto record = std::make_shared<Quarn::Lobby::ArtifactData>();
    record->ID = 90000 + static_cast<int>(buff);
    record->Buff = buff;
    record->Value = value;
    record->IsUsable = true;
    PlayableArtifactHelper::TryAddArtifactData(record->ID, record);
}

class StageRunTest : public ZembrantTest::EngineTest {
protected:
    void Boot() {
        std::string error;
        ASSERT_TRUE(Zembrant::LoadBootScene(error)) << error;
        auto* boot = Engine::World::Find("BootScene")->GetComponent<Quarn::Data::GameInitializer>();
        // The stage is entered as --stage enters it, in the lobby's place.
        boot->HandOverToScene();
        ASSERT_TRUE(
            StepUntil([&] { return boot->IsFinished() || boot->IsShowingError(); }, 60 * 10));
        ASSERT_TRUE(boot->IsFinished());
        Quarn::Lobby::PlayableUpgradeHelper::Initialize();
        // The stage's tutorials would stop the run at the first purchase.
        Save().TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstUnitSpawn, true);
        Save().TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstAdWatch, true);
    }

    static InGameManager& Manager() { return InGameManager::Instance(); }
    static Quarn::Data::SaveData_User& Save() {
        return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    }

    // Stage `level` from the asset `key`, as the lobby's start would ask.
    void Load(int level, const std::string& key) {
        InGameManager::SetGameState(EGameState::InGame);
        Manager().LoadStage(level, key, "Stage").Forget();
        ASSERT_TRUE(StepUntil([] { return !Manager().IsLoading(); }, 60 * 20));
    }

    void Enter() {
        Load(1, "Stage_01");
        ASSERT_NE(Manager().Stage(), nullptr);
        ASSERT_NE(Manager().View(), nullptr);
        Log().Clear();
    }

    void RunSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f)); }

    // Back in the lobby with nothing of the stage left, and nothing of it
    // running 600 frames on.
    void ExpectTheStageGoneForGood() {
        ASSERT_TRUE(StepUntil([] { return InGameManager::GameState() == EGameState::Lobby; }, 600));
        Step(600);
        EXPECT_EQ(Manager().Stage(), nullptr);
        EXPECT_EQ(Manager().View(), nullptr);
        EXPECT_EQ(Engine::World::Find("InGameMainCanvas"), nullptr);
        EXPECT_TRUE(Quarn::Units::PoolManager::Instance().SpawnedUnits().empty());
        EXPECT_EQ(Log().Texts(Engine::LogLevel::Error), std::vector<std::string>{});
        ExpectUncovered();
    }

    static void ExpectUncovered() {
        auto* cover = Quarn::SimpleLoading::SimpleLoadingManager::Instance().View();
        ASSERT_NE(cover, nullptr);
        EXPECT_FALSE(cover->IsFading());
        EXPECT_FALSE(cover->GetGameObject()->ActiveSelf()) << "the cover stays";
    }
};

}  // namespace StageRunTests
