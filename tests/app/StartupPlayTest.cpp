// A player's first minute, headless: the boot scene starts the game, the
// stamina bar is pressed, and a free refill is asked for through the ads
// stand-in, which pays out or is closed early.
#include <gtest/gtest.h>

#include <string>

#include "app/BootScene.h"
#include "engine/ads/LocalAdsService.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/data/ConfigValues.h"
#include "game/data/DataManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/popups/EPopup.h"
#include "game/popups/PopupManager.h"
#include "game/popups/StaminaPopup.h"
#include "support/EngineTest.h"
#include "tests/app/PlayScript.h"

namespace {

using Engine::Ads::LocalShowOutcome;

constexpr const char* STAMINA_BAR = "CurerncyView/CurrencyPanel/StaminaPanel/Panel";
constexpr const char* FREE_REFILL = "PopupCanvas/StaminaPopup/Parent/Panel/FreeButton";
// A new player is sent into the first stage; its menu leads back to the lobby.
constexpr const char* STAGE_MENU = "InGameMainCanvas/Top/Menu";
constexpr const char* STAGE_MENU_LOBBY = "PopupCanvas/InGameSetting/Parent/Panel/ExitButton";
constexpr const char* LOBBY_STAGE_TAB = "LobbyView/Pages/Stage";

class StartupPlayTest : public ZembrantTest::EngineTest,
                        public ::testing::WithParamInterface<LocalShowOutcome> {
protected:
    void BootToTheEnd() {
        std::string error;
        ASSERT_TRUE(Zembrant::LoadBootScene(error)) << error;
        auto* boot = Engine::World::Find("BootScene")->GetComponent<Quarn::Data::GameInitializer>();
        ASSERT_TRUE(
            StepUntil([&] { return boot->IsFinished() || boot->IsShowingError(); }, 60 * 10));
        ASSERT_TRUE(boot->IsFinished());
    }

    // Plays the script a frame at a time, as `zembrant --script` does.
    void Play(const std::string& script) {
        ZembrantTest::PlayScript(script, "play.txt", 60 * 30, [this] { Step(); });
    }

    Quarn::Data::SaveData_User& Save() {
        return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    }
};

TEST_P(StartupPlayTest, AFreeStaminaRefillIsGrantedOnlyForAWatchedAdvertisement) {
    Engine::Ads::LocalAdsService::Instance()->Settings().rewarded.show = GetParam();
    BootToTheEnd();
    int freeLeft = Save().TimeData().StaminaFreeCount();

    Play(std::string("wait-object ") + STAGE_MENU + " 1200\nwait 120\ntap-object " + STAGE_MENU +
         "\nwait 5\ntap-object " + STAGE_MENU_LOBBY + "\nwait-object " + LOBBY_STAGE_TAB +
         " 1200\nwait 120\ntap-object " + STAMINA_BAR + "\nwait 30\n");
    int stamina = Save().CurrencyData().Stamina();
    auto* popup = dynamic_cast<Quarn::Popup::StaminaPopup*>(
        Quarn::Popup::PopupManager::Instance().GetPopup(Quarn::Popup::EPopup::StaminaPopup));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Engine::World::Find("PopupCanvas/StaminaPopup/Parent")->ActiveInHierarchy())
        << "the stamina bar opens its popup";
    EXPECT_EQ(popup->FreeEnergyText()->text, "Free (3/3)");

    // Two quick presses, then the advertisement's full length and more.
    Play(std::string("tap-object ") + FREE_REFILL + "\ntap-object " + FREE_REFILL + "\nwait 300\n");
    bool watched = GetParam() == LocalShowOutcome::Completed;
    int amount = Vexil::Mendro::ConfigValues::GetIntValue("STAMINA_FREE_GET_AMOUNT");
    EXPECT_EQ(Save().CurrencyData().Stamina(), watched ? stamina + amount : stamina);
    EXPECT_EQ(Save().TimeData().StaminaFreeCount(), watched ? freeLeft - 1 : freeLeft);
    EXPECT_EQ(popup->FreeEnergyText()->text, watched ? "Free (2/3)" : "Free (3/3)");
}

INSTANTIATE_TEST_SUITE_P(Outcomes, StartupPlayTest,
                         ::testing::Values(LocalShowOutcome::Completed,
                                           LocalShowOutcome::ClosedEarly,
                                           LocalShowOutcome::FailsToOpen),
                         [](const auto& info) {
                             return std::string(Engine::Ads::LocalShowOutcomeName(info.param));
                         });

}  // namespace
