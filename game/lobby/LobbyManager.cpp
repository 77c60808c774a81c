/*
 * Builds the lobby once, keeps it, and moves the player between it and a stage. A single static
 * State holds the instance, the view, the asset handle and the outgoing events, and the static
 * methods work on it. Show wraps ShowAsync and turns a failure into the start-up cover's message.
 * The first ShowAsync loads the view, initialises it and connects its tabs through
 * LoadStageAddListener. From then on StartStage charges stamina, hides the lobby through Release
 * and loads the stage.
 */
#include "game/lobby/LobbyManager.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/core/Debug.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/StageDataExtension.h"
#include "framework/localization/Translations.h"
#include "game/audio/SoundManager.h"
#include "game/data/CurrencyManager.h"
#include "game/data/DataManager.h"
#include "game/data/DateTimeManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/LobbyView.h"
#include "game/lobby/StagePanel.h"
#include "game/lobby/UpgradeNodePanel.h"
#include "game/stage/InGameManager.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/audio/EBGM.h"
#include "presentation/overlays/SimpleToastManager.h"
#include "presentation/vfx/VFXManager.h"

namespace Quarn::Lobby {

using Quarn::Data::DataManager;
using Quarn::Data::SaveData_User;
using Quarn::Stage::EGameState;
using Quarn::Stage::InGameManager;
using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::ECurrency;
using VexilFramework::Core::Debug;

// The view is held as a Ref, apart from the owned instance, so its loss shows up as null while the
// instance still exists. The events live here and not in the instance, so listeners can subscribe
// before a lobby is built.
struct LobbyManager::State {
    std::unique_ptr<LobbyManager> instance;
    Engine::Ref<LobbyView> view;
    Engine::AssetHandle handle;
    AirBridgeValueSendEvent unlockUnitIdSendEvent;
    AirBridgeValueSendEvent unlockTierSendEvent;
    AirBridgeIntegerSendEvent tryStageSendEvent;
    AirBridgeSendEvent onUserPlayTimeTracking;
    bool resetRegistered = false;
};

LobbyManager::State& LobbyManager::Current() {
    static State state;
    if (!state.resetRegistered) {
        state.resetRegistered = true;
        // The lambda can reach state without a capture because it is static. Assigning a fresh
        // State also clears resetRegistered, so the next call of Current registers the reset
        // again.
        Engine::StaticReset::Register("Quarn::Lobby::LobbyManager", [] { state = State{}; });
    }
    return state;
}

AirBridgeValueSendEvent& LobbyManager::UnlockUnitIdSendEvent() {
    return Current().unlockUnitIdSendEvent;
}
AirBridgeValueSendEvent& LobbyManager::UnlockTierSendEvent() {
    return Current().unlockTierSendEvent;
}
AirBridgeIntegerSendEvent& LobbyManager::TryStageSendEvent() {
    return Current().tryStageSendEvent;
}
AirBridgeSendEvent& LobbyManager::OnUserPlayTimeTracking() {
    return Current().onUserPlayTimeTracking;
}

LobbyView* LobbyManager::View() {
    return Current().view.Get();
}

// Both halves are needed: the instance outlives a view that was destroyed, and such a lobby has to
// be built anew.
bool LobbyManager::Exists() {
    return Current().instance != nullptr && View() != nullptr;
}

namespace {

// Throws instead of returning null, so callers can use the reference at once. In ShowAsync this
// happens before any music or loading starts, and Show then reports it like a failed load.
SaveData_User& Save() {
    auto* save = DataManager::Instance().GetData<SaveData_User>();
    if (save == nullptr)
        throw std::logic_error("The lobby needs the save file loaded first");
    return *save;
}

// A lobby that cannot be built leaves the player nothing to do: the start-up
// cover says so and offers another try.
Engine::Task<void> ShowOrReport() {
    std::string reason;
    try {
        co_await LobbyManager::ShowAsync();
    } catch (const Engine::OperationCanceled&) {
        // A cancelled show is not a failure to tell the player about, so it passes through without
        // the message.
        throw;
    } catch (...) {
        reason = Engine::DescribeFailure(std::current_exception());
    }
    // An empty reason stands for success, so the report below depends on DescribeFailure giving
    // some text.
    if (reason.empty())
        co_return;
    Engine::Log::Error("LobbyManager: the lobby could not be shown: " + reason);
    Quarn::Data::GameInitializer::ShowLobbyFailure(reason);
}

}  // namespace

void LobbyManager::Show() {
    ShowOrReport().Forget();
}

Engine::Task<void> LobbyManager::ShowAsync() {
    SaveData_User& save = Save();
    // A player who has not finished FirstPlay gets no lobby music, since the first build sends
    // that player straight on into a stage.
    if (save.TutorialData().IsSuccessTutorial(Quarn::Data::ETutorial::FirstPlay))
        Quarn::SFX::SoundManager::Instance()->PlayBGM(Quarn::SFX::EBGM::OutGame);
    State& state = Current();
    // The kept lobby only needs its Stage tab opened again. Returning here also keeps Init and
    // LoadStageAddListener from running twice on one view, which would add their handlers a second
    // time.
    if (state.instance != nullptr && state.view.Get() != nullptr) {
        state.view->ShowLobbyView(ELobbyCategory::Stage, save);
        co_return;
    }
    // Nothing in State has been written yet, so when the load throws, the next call starts again
    // from the beginning. The result pairs the view's template with the handle that keeps it
    // loaded.
    auto loaded =
        co_await Quarn::Util::AddressableUtil<LobbyView>::AsyncLoadAddressableWithGameObject(
            ADDRESSABLE_KEY);
    Quarn::FX::VFXManager::Instance().InstantiateVFX(Vexil::Mendro::EVFX::CharacterUpgrade);
    LobbyView* view = Engine::Instantiate(loaded.first, nullptr, false);
    // State is filled before Init runs, so code called from Init already finds the lobby through
    // View and Exists.
    state.instance = std::make_unique<LobbyManager>();
    state.instance->_view = view;
    state.view = Engine::Ref<LobbyView>(view);
    state.handle = loaded.second;
    Quarn::Data::CurrencyManager::Instance().AllShowCurrencyView();
    // Init has to come first: it registers the tabs that ShowLobbyView and LoadStageAddListener
    // look up.
    view->Init(save, [](ECurrency currency, int value) { StageClearReward(currency, value); });
    view->ShowLobbyView(ELobbyCategory::Stage, save);
    // Last, because it may start the first stage at once, and that start hides the view which
    // ShowLobbyView has just made active.
    state.instance->LoadStageAddListener(save.TutorialData());
}

void LobbyManager::Release() {
    State& state = Current();
    if (state.instance == nullptr)
        return;
    // The template stays loaded as long as the view it built: the view's
    // components make the progress bars and the figures from the templates it
    // depends on, which would go with it, and a new player's lobby is hidden
    // for the first stage before its tabs have finished setting up.
    if (LobbyView* view = state.view.Get())
        view->Hide();
}

// The effect needs a currency view and is skipped without one; the amount is booked either way.
void LobbyManager::StageClearReward(ECurrency currency, int value) {
    auto& currencies = Quarn::Data::CurrencyManager::Instance();
    if (currencies.View() != nullptr)
        currencies.ShowCurrencyEffect(currency, value, nullptr);
    Save().CurrencyData().ChangeCurrency(currency, value);
}

// Runs once per built view. A missing tab is logged and ends the method, so the connections after
// it are not made.
void LobbyManager::LoadStageAddListener(Quarn::Data::TutorialData& tutorial) {
    auto* stage = dynamic_cast<StagePanel*>(_view->GetCategory(ELobbyCategory::Stage));
    if (stage == nullptr) {
        Debug::LogError(" 해당 컴포넌트에 Quarn.Lobby.StagePanel 컴포넌트가 없습니다");
        return;
    }
    stage->OnStartStage.Add([stage] { StartStage(stage).Forget(); });
    auto* upgrade =
        dynamic_cast<UpgradeNodePanel*>(_view->GetCategory(ELobbyCategory::PlayableUpgrade));
    if (upgrade == nullptr) {
        Debug::LogError(" 해당 컴포넌트에 Quarn.Lobby.UpgradeNodePanel 컴포넌트가 없습니다");
        return;
    }
    upgrade->AppleTreeUpgradeSendEvent.Add(&DataManager::Instance(),
                                           &DataManager::AppleTreeUpgradeSendMessage);
    // The tab raises the lobby's own events, so a listener that subscribes
    // after the lobby is built hears it as well.
    upgrade->UnlockUnitIDSendEvent.Add([](int id) { UnlockUnitIdSendEvent().Invoke(id); });
    upgrade->UnlockTierSendEvent.Add([](int tier) { UnlockTierSendEvent().Invoke(tier); });
    upgrade->OnUserPlayTimeSendEvent.Add([] { OnUserPlayTimeTracking().Invoke(); });
    // Stands after the OnStartStage subscription, so a start raised from this call finds its
    // handler in place.
    if (!tutorial.IsSuccessTutorial(Quarn::Data::ETutorial::FirstPlay))
        stage->StartStage();
}

// All reasons to refuse are checked before anything is paid or hidden, so a refused start leaves
// the lobby as it was. The panel is only asked for the level, before the first wait.
Engine::Task<void> LobbyManager::StartStage(StagePanel* panel) {
    SaveData_User& save = Save();
    int level = panel->SelectStageLevel();
    auto row = Vexil::Mendro::StageDataExtension::GetData(level);
    if (row == nullptr || row->prefab_key.empty()) {
        Engine::Log::Error("LobbyManager: stage " + std::to_string(level) +
                           " has no stage row or no stage key; it was not started");
        co_return;
    }
    int cost = ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_PER_PLAY);
    auto& currency = save.CurrencyData();
    // Having exactly the cost is enough: with a cost of 5, a player with 5 stamina starts and is
    // left with 0, while one with 4 sees the toast and pays nothing.
    if (currency.Stamina() < cost) {
        Quarn::SimpleToastMessage::SimpleToastManager::Show(
            Translations::Instance()->GetText(KEY_NO_STAMINA), {0.0f, 0.0f});
        co_return;
    }
    currency.ChangeCurrency(ECurrency::Stamina, -cost);
    Quarn::Data::CurrencyManager::Instance().AllHideCurrencyView();
    Quarn::Data::DateTimeManager::Instance().StartStaminaRecovery();
    Quarn::SFX::SoundManager::Instance()->PlaySFX(Vexil::Mendro::ESFX::StartStage);
    InGameManager::SetGameState(EGameState::InGame);
    Release();
    int tries = save.UserData().StageTry(level);
    // Raised before the load, so a try is reported even when the stage then fails to load.
    TryStageSendEvent().Invoke(level, tries);
    std::exception_ptr failure;
    try {
        auto load = InGameManager::Instance().LoadStage(
            level, row->prefab_key, Translations::Instance()->GetText(row->stage_name));
        co_await load;
    } catch (const Engine::OperationCanceled&) {
        // Cancellation leaves here and does not reach the refund below.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The player paid for a stage that never came: the stamina goes back.
    // The stage manager has already released what it built and shown the
    // lobby again, unless another stage runs.
    Engine::Log::Error(
        "LobbyManager: stage " + std::to_string(level) +
        " could not be started, its stamina is given back: " + Engine::DescribeFailure(failure));
    // Uses the cost read before the load, so the refund equals the charge. The currency reference
    // is used across the wait, so the save data must stay in place until the load ends.
    currency.ChangeCurrency(ECurrency::Stamina, cost);
}

}  // namespace Quarn::Lobby
