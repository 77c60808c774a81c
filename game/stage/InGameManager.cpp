#include "game/stage/InGameManager.h"

#include <memory>
#include <stdexcept>

#include "engine/core/StaticReset.h"
#include "engine/scene/RectTransform.h"
#include "game/audio/SoundManager.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/LobbyManager.h"
#include "game/popups/InGameMenuPopup.h"
#include "game/popups/PopupManager.h"

namespace Quarn::Stage {

using Vexil::Mendro::ECurrency;

InGameManager& InGameManager::Instance() {
    static std::unique_ptr<InGameManager> instance;
    if (!instance) {
        instance = std::make_unique<InGameManager>();
        Engine::StaticReset::Register("Quarn::Stage::InGameManager", [] { instance.reset(); });
    }
    return *instance;
}

namespace {

EGameState& State() {
    static EGameState state = EGameState::None;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::StaticReset::Register("Quarn::Stage::InGameManager::GameState", [] {
            state = EGameState::None;
            registered = false;
        });
    }
    return state;
}

}  // namespace

EGameState InGameManager::GameState() {
    return State();
}

void InGameManager::SetGameState(EGameState state) {
    State() = state;
}

// ---- Stand-in until the stage is built; the stage replaces this seam.
Engine::Task<void> InGameManager::LoadStage(int stageLevel, std::string addressableKey,
                                            std::string stageName) {
    OnUserPlayTimeTracking.Invoke();
    using Quarn::Popup::EPopup;
    using Quarn::Popup::PopupManager;
    auto* menu = dynamic_cast<Quarn::Popup::InGameMenuPopup*>(
        PopupManager::Instance().GetPopup(EPopup::InGameSetting));
    if (menu == nullptr)
        throw std::runtime_error("the in-stage menu is missing, so the stage has no way back");
    if (!_menuWired) {
        _menuWired = true;
        auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
        if (save != nullptr)
            menu->GetSettingData(&save->SettingData(),
                                 [] { Quarn::SFX::SoundManager::Instance()->BGMVolume(); });
        menu->ExitPopupBtnListener([this] { StageToLobby(false); });
    }
    _lastStarted = {stageLevel, std::move(addressableKey), std::move(stageName)};
    ++_startedCount;
    PopupManager::Instance().ShowPopup(EPopup::InGameSetting);
    co_return;
}

void InGameManager::StageToLobby(bool) {
    OnUserPlayTimeTracking.Invoke();
    SetGameState(EGameState::Lobby);
    Quarn::Lobby::LobbyManager::Show();
}
// ---- end of the stand-in

void InGameManager::UpdateCoin(ECurrency currency, int amount) {
    if (currency == ECurrency::Coin) {
        _coin += amount;
    } else if (currency == ECurrency::Diamond) {
        _diamond += amount;
    }
}

void InGameManager::UpdateCoinText() {
    OnCounterText.Invoke(ECurrency::Coin, _coin);
}

void InGameManager::UpdateDiamondText() {
    OnCounterText.Invoke(ECurrency::Diamond, _diamond);
}

void InGameManager::SetHUDCounters(Engine::RectTransform* coin, Engine::RectTransform* diamond) {
    _coinCounter = Engine::Ref<Engine::RectTransform>(coin);
    _diamondCounter = Engine::Ref<Engine::RectTransform>(diamond);
}

}  // namespace Quarn::Stage
