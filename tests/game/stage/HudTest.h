#pragma once
// The stage HUD of the game's own template over a stand-in stage that keeps
// the food and the research, wired the way the stage manager wires the real
// one; the save is a fresh one, the texts English and the advertisements the
// local stand-in.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ads/LocalAdsService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/stage/ui/InGameMainView.h"
#include "game/stage/ui/InGameUnitPanel.h"
#include "game/stage/ui/UnitPanel.h"
#include "services/ads/AdsManager.h"
#include "tests/game/units/BattleTest.h"
#include "tests/presentation/PresentationTest.h"

namespace StageTests {

using Quarn::Stage::InGameMainView;
using Vexil::Mendro::EUnit;

struct CreatedUnit {
    EUnit unit;
};

class HudTest : public UnitsTests::BattleTest {
protected:
    void SetUp() override {
        UnitsTests::BattleTest::SetUp();
        Engine::Ads::LocalAdsSettings settings;
        settings.initializationSeconds = 0.25;
        settings.rewarded.loadSeconds = 0.25;
        settings.rewarded.showSeconds = 1.0;
        Ads().Settings() = settings;
        PresentationTests::LoadGameTranslations();
        Quarn::Data::DataManager::Instance().Initialize();
        save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
        ASSERT_NE(save, nullptr);
    }

    static Engine::Ads::LocalAdsService& Ads() { return *Engine::Ads::LocalAdsService::Instance(); }

    void StartAds() {
        auto task = VexilFramework::Ads::AdsManager::Instance()->Initialize(false);
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 30));
        Step(12);  // the first advertisement loads
    }

    // The HUD made and started as a stage start makes it.
    void Open(const std::string& stageName = "스테이지_교외") {
        Quarn::Lobby::PlayableUpgradeHelper::Initialize();
        Quarn::Lobby::PlayableUpgradeHelper::SetPlayableUpgradeData();
        // Two and a quarter crates: 22.5 food a crate, which rounds to even.
        Quarn::Lobby::PlayableUpgradeHelper::SetPlayableSupplyDepot(2.25f);
        view = Engine::Assets::Instantiate<InGameMainView>("InGameMainCanvas");
        ASSERT_NE(view, nullptr);
        view->CanvasSetting();
        view->OnConsumeFood.Add([this](int n) { food -= static_cast<float>(n); });
        view->OnConsumeResearch.Add([this](int n) { research -= static_cast<float>(n); });
        view->OnCurrentFood.Add([this] { return food; });
        view->OnCurrentResearch.Add([this] { return research; });
        view->OnAddFood.Add([this](int n) { food += static_cast<float>(n); });
        view->OnAddResearch.Add([this] { research += 1.0f; });
        view->OnTreeGrowEffect.Add([this] { ++grows; });
        view->OnCreateBattleUnit.Add(
            [this](auto, auto, EUnit unit, auto) { created.push_back({unit}); });
        view->OnStageToLobbyEvent.Add([this](bool isReward) { lobby.push_back(isReward); });
        view->Init(save, stageName);
    }

    Quarn::Stage::InGameUnitPanel* Panel() const { return view->UnitPanel(); }
    Quarn::Stage::UnitPanel* Line(size_t i) const { return Panel()->Buttons().at(i).Get(); }

    // The stage's counters changed: the stage tells the HUD.
    void Tell() {
        view->TotalFoodTMP(food);
        view->TotalResearchTMP(research);
        view->TradeViewObserverResearch();
    }

    Quarn::Data::SaveData_User* save = nullptr;
    InGameMainView* view = nullptr;
    float food = 0.0f;
    float research = 0.0f;
    int grows = 0;
    std::vector<CreatedUnit> created;
    std::vector<bool> lobby;
};

}  // namespace StageTests
