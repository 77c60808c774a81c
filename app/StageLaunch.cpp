/*
 * Starts one stage directly once the boot scene's start-up is over. Create puts the component on
 * an object of its own and tells the boot scene to leave out its usual next step. Update then
 * polls until start-up has finished and calls Launch, which either refuses the stage and quits or
 * begins loading it. The state leaves Waiting in both cases, so this happens once.
 */
#include "app/StageLaunch.h"

#include "app/BootScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/data/StageDataExtension.h"
#include "framework/localization/Translations.h"
#include "game/data/CurrencyManager.h"
#include "game/data/DataManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageSound.h"

namespace Zembrant {

using Quarn::Stage::EGameState;
using Quarn::Stage::InGameManager;

StageLaunch* StageLaunch::Create(int stageLevel) {
    Engine::GameObject* host = Engine::GameObject::Create("StageLaunch");
    // Without this the object would go with the scene it was made in, before start-up had
    // finished.
    Engine::DontDestroyOnLoad(host);
    auto* launch = host->AddComponent<StageLaunch>();
    launch->_stageLevel = stageLevel;
    // The stage takes the lobby's place at the end of start-up, as a
    // developer scene does; leaving the stage shows the lobby.
    if (Engine::GameObject* boot = Engine::World::Find(BOOT_SCENE_KEY)) {
        if (auto* start = boot->GetComponent<Quarn::Data::GameInitializer>())
            start->HandOverToScene();
    }
    return launch;
}

// Looks the boot object up each time and holds no pointer to it; if it or its initializer is not
// there, start-up counts as unfinished.
bool StageLaunch::StartUpFinished() const {
    Engine::GameObject* boot = Engine::World::Find(BOOT_SCENE_KEY);
    auto* initializer =
        boot != nullptr ? boot->GetComponent<Quarn::Data::GameInitializer>() : nullptr;
    return initializer != nullptr && initializer->IsFinished();
}

void StageLaunch::Update() {
    if (_state != State::Waiting || !StartUpFinished())
        return;
    Launch();
}

void StageLaunch::Refuse(std::string reason) {
    _state = State::Refused;
    _error = std::move(reason);
    Engine::Log::Error("StageLaunch: " + _error);
    Engine::Application::Quit();
}

// What the lobby's start does, less the stamina and the lobby itself.
void StageLaunch::Launch() {
    auto row = Vexil::Mendro::StageDataExtension::GetData(_stageLevel);
    if (!row) {
        Refuse("stage " + std::to_string(_stageLevel) + " has no row in the stage table");
        return;
    }
    auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    // No save counts as stage 0, so any stage from 1 up is refused. The use of the save further
    // down relies on that, and on a stage number above 0, which the command line ensures.
    int furthest = save != nullptr ? save->UserData().StageLevel() : 0;
    if (_stageLevel > furthest) {
        Refuse("stage " + std::to_string(_stageLevel) +
               " is not open yet: the save's furthest stage is " + std::to_string(furthest));
        return;
    }
    // Until the lobby starts it at start-up, the first stage does.
    if (!Quarn::Lobby::PlayableUpgradeHelper::GetUnitData(Vexil::Mendro::EUnitType::Melee))
        Quarn::Lobby::PlayableUpgradeHelper::Initialize();
    _state = State::Started;
    Quarn::Data::CurrencyManager::Instance().AllHideCurrencyView();
    Quarn::Stage::StageSound::PlaySFX(Vexil::Mendro::ESFX::StartStage);
    InGameManager::SetGameState(EGameState::InGame);
    save->UserData().StageTry(_stageLevel);
    // The load runs on by itself; Launch returns without waiting for it.
    InGameManager::Instance()
        .LoadStage(_stageLevel, row->prefab_key, Translations::Instance()->GetText(row->stage_name))
        .Forget();
}

}  // namespace Zembrant
