#pragma once
// The lobby's tests run over the game's own tables and content. LobbyTest
// has the tables and a save file; LobbyGameTest starts the whole game from
// its boot scene over a save prepared first, as a returning player's.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/GetData.h"
#include "framework/data/StageDataExtension.h"
#include "framework/data/rows/StageData.h"
#include "game/data/DataManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/data/StaticDataManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/LobbyView.h"
#include "game/lobby/StagePanel.h"
#include "game/lobby/UpgradeNodePanel.h"
#include "presentation/overlays/SimpleToastManager.h"
#include "presentation/overlays/SimpleToastMessageCanvas.h"
#include "presentation/overlays/SimpleToastMessageView.h"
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

class LobbyGameTest : public LobbyTest {
protected:
    using SaveEdit = std::function<void(Quarn::Data::SaveData_User&)>;

    // A returning player's save: the first stage played, and whatever the
    // test adds. Call before Boot.
    void PrepareSave(const SaveEdit& edit = {}, bool firstPlayDone = true) {
        LoadGameTables();
        Quarn::Data::SaveData_User& save = LoadSave();
        if (firstPlayDone)
            save.TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstPlay, true);
        if (edit)
            edit(save);
        save.Save();
    }

    // The boot scene up to the lobby; false when start-up stopped on its cover.
    bool Boot() {
        auto loaded = Engine::Assets::Load<Engine::TemplateAsset>("BootScene");
        auto* boot = loaded.asset->Instantiate()->GetComponent<Quarn::Data::GameInitializer>();
        _boot = Engine::Ref<Quarn::Data::GameInitializer>(boot);
        bool ended = StepUntil([&] { return boot->IsFinished() || boot->IsShowingError(); }, 400);
        if (!ended || !boot->IsFinished())
            return false;
        // The tabs answer once each has finished its own set-up.
        return StepUntil(
            [&] {
                auto* view = Quarn::Lobby::LobbyManager::View();
                if (view == nullptr)
                    return false;
                for (auto* panel : view->Categories()) {
                    if (!panel->IsButtonBound())
                        return false;
                }
                return true;
            },
            200);
    }

    // The game ends and starts again over the same data folder.
    bool RestartGame() {
        Restart();
        UseFrameRate(4);
        return Boot();
    }

    // The stage table replaced by these rows, with its cache.
    static void UseStageRows(const std::string& rows) {
        PresentationTests::LoadRows<Vexil::Mendro::StageData>(rows);
        Vexil::Mendro::StageDataExtension::Reset();
        Vexil::Mendro::StageDataExtension::CachingData();
    }

    Quarn::Data::SaveData_User& Save() {
        return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    }
    Quarn::Lobby::LobbyView* View() { return Quarn::Lobby::LobbyManager::View(); }
    Quarn::Lobby::StagePanel* Stage() {
        return dynamic_cast<Quarn::Lobby::StagePanel*>(
            View()->GetCategory(Quarn::Lobby::ELobbyCategory::Stage));
    }
    Quarn::Lobby::UpgradeNodePanel* Upgrade() {
        return dynamic_cast<Quarn::Lobby::UpgradeNodePanel*>(
            View()->GetCategory(Quarn::Lobby::ELobbyCategory::PlayableUpgrade));
    }
    Engine::GameObject* Find(const std::string& path) {
        return Engine::World::Find("LobbyView/" + path);
    }
    // Presses a button as a player's tap does, and lets a frame run.
    void Press(Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->Press();
        Step();
    }
    void Press(const std::string& path) {
        Engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        Press(object->GetComponent<Engine::Button>());
    }
    bool IsShown(const std::string& path) {
        Engine::GameObject* object = Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        Engine::GameObject* object = Find(path);
        auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->text : "<none>";
    }
    // The texts of the toasts on screen now.
    std::vector<std::string> ShownToasts() {
        using Quarn::SimpleToastMessage::SimpleToastManager;
        using Quarn::SimpleToastMessage::SimpleToastMessageView;
        std::vector<std::string> shown;
        auto* canvas = SimpleToastManager::Canvas();
        if (canvas == nullptr)
            return shown;
        for (auto* toast : canvas->GetComponentsInChildren<SimpleToastMessageView>(false)) {
            if (toast->Message() != nullptr)
                shown.push_back(toast->Message()->text);
        }
        return shown;
    }
    void OpenTab(Quarn::Lobby::ELobbyCategory category) {
        Press(View()->GetCategory(category)->CategoryButton());
    }

    Engine::Ref<Quarn::Data::GameInitializer> _boot;
};

}  // namespace LobbyTests
