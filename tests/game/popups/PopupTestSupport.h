#pragma once
// The popups made from the game's own templates, with the configuration the
// stamina popup reads and the English texts loaded.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "framework/data/rows/TranslationsData.h"
#include "framework/localization/LanguageAssets.h"
#include "framework/localization/Translations.h"
#include "game/popups/PopupManager.h"
#include "presentation/popup/PopupBase.h"
#include "tests/game/GameViewTest.h"

namespace PopupTests {

using Quarn::Popup::EPopup;
using Quarn::Popup::PopupBase;
using Quarn::Popup::PopupManager;

class PopupTest : public GameViewTests::GameViewTest {
protected:
    static PopupManager& Manager() { return PopupManager::Instance(); }

    // The game's refill values: 50 diamonds a purchase, 10 free and 30
    // bought stamina.
    static void LoadConfig(int freeAmount = 10) {
        PresentationTests::LoadRows<Vexil::Mendro::ConfigData>(
            R"([{"ID": "STAMINA_MAX", "value": "10"}, {"ID": "STAMINA_RECOVORY_TIME", "value": "10"},
                {"ID": "STAMINA_BUY_COST", "value": "50"}, {"ID": "STAMINA_BUY_GET_AMOUNT", "value": "30"},
                {"ID": "STAMINA_FREE_GET_AMOUNT", "value": ")" +
            std::to_string(freeAmount) + R"("}])");
        Vexil::Mendro::ConfigValues::LoadConfigData();
    }

    static void LoadEnglish() { PresentationTests::LoadGameTranslations(); }

    // Runs the start-up creation to its end; its failure, if any, is thrown.
    void InitializePopups() {
        auto task = Manager().Initialize();
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 30));
        task.GetResult();
    }

    template <class T = PopupBase>
    static T* Get(EPopup popup) {
        return dynamic_cast<T*>(Manager().GetPopup(popup));
    }

    // The player presses the popup's confirm button.
    static void Enter(EPopup popup) { Get(popup)->EnterButton()->Press(); }

    static bool Shown(EPopup popup) { return Get(popup)->IsShown(); }

    static float TimeScale() { return Engine::Time::TimeScale(); }
};

}  // namespace PopupTests
