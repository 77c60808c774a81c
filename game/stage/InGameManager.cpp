/*
 * Takes the player from the lobby through one stage and back. LoadStage raises the loading cover,
 * builds stage and HUD, fills the unit pool and wires the events; StageToLobby pauses the units,
 * credits the earnings and tears everything down behind the cover. Work that resumes later carries
 * a run number and a shared alive flag and checks them before it touches the manager. In between,
 * the getters and skill effects forward to the stage, the HUD or the unit pool, and those aimed at
 * a missing stage or HUD return zero or do nothing.
 */
#include "game/stage/InGameManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/AgentWaveData.h"
#include "framework/data/rows/StageData.h"
#include "game/audio/SoundManager.h"
#include "game/data/CurrencyManager.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/popups/EPopup.h"
#include "game/popups/InGameMenuPopup.h"
#include "game/popups/PopupManager.h"
#include "game/stage/StageController.h"
#include "game/stage/StageSound.h"
#include "game/stage/skill/SkillSelectionManager.h"
#include "game/stage/ui/InGameMainView.h"
#include "game/units/PoolManager.h"
#include "game/units/UnitDataExtension.h"
#include "game/units/UnitInfoHelper.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "presentation/overlays/SimpleLoadingView.h"
#include "presentation/vfx/VFXManager.h"

namespace Quarn::Stage {

using Quarn::Data::CurrencyManager;
using Quarn::Data::SaveData_User;
using Quarn::SimpleLoading::SimpleLoadingManager;
using Quarn::SimpleLoading::SimpleLoadingView;
using Quarn::Units::PoolManager;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::EUnit;
using Vexil::Mendro::EVFX;

namespace {

// The game state sits beside the manager, not in it, so reading or setting it does not create a
// manager.
struct ManagerSlot {
    std::unique_ptr<InGameManager> instance;
    EGameState gameState = EGameState::None;
    bool resetRegistered = false;
};

ManagerSlot& Slot() {
    static ManagerSlot slot;
    if (!slot.resetRegistered) {
        slot.resetRegistered = true;
        Engine::StaticReset::Register("Quarn::Stage::InGameManager", [] {
            slot.instance.reset();
            slot.gameState = EGameState::None;
            // Cleared as well, so the first use after a reset registers the hook again.
            slot.resetRegistered = false;
        });
    }
    return slot;
}

// Looked up on each call and treated as possibly null: callers test it or, like Subscribe, run
// after BuildStage has.
SaveData_User* Save() {
    return Quarn::Data::DataManager::Instance().GetData<SaveData_User>();
}

// Handlers reach the stage and the HUD through handles: either may be gone
// before the other lets go of its events.
template <class Owner, class Method>
auto Through(Engine::Ref<Owner> owner, Method method) {
    return [owner, method](auto... args) {
        if (Owner* live = owner.Get())
            (live->*method)(args...);
    };
}

}  // namespace

EGameState InGameManager::GameState() {
    return Slot().gameState;
}

void InGameManager::SetGameState(EGameState state) {
    Slot().gameState = state;
}

InGameManager& InGameManager::Instance() {
    ManagerSlot& slot = Slot();
    // The slot is still empty while the constructor runs, so nothing called from there may ask for
    // Instance(), or a second manager would be started inside the first.
    if (!slot.instance)
        slot.instance = std::make_unique<InGameManager>();
    return *slot.instance;
}

InGameManager::InGameManager() {
    SetupSettingPopup();
    OnUserFinalStage.Invoke();
}

// Coroutines and callbacks hold their own copy of this shared flag, so they can learn that the
// manager is gone without reading it.
InGameManager::~InGameManager() {
    *_alive = false;
}

// The popup may not exist yet (an initialiser asked for the manager before
// the popups were made): the first stage load wires it then.
void InGameManager::SetupSettingPopup() {
    auto* popup =
        Quarn::Popup::PopupManager::Instance().GetPopup(Quarn::Popup::EPopup::InGameSetting);
    if (popup == nullptr)
        return;
    SaveData_User* save = Save();
    auto* menu = dynamic_cast<Quarn::Popup::InGameMenuPopup*>(popup);
    // The settings need this particular popup type and a loaded save; the exit button below is
    // wired without either.
    if (menu != nullptr && save != nullptr) {
        menu->GetSettingData(&save->SettingData(), [] {
            if (StageSound::IsLoaded())
                Quarn::SFX::SoundManager::Instance()->BGMVolume();
        });
    }
    // Asks for the manager at the time of the click instead of keeping this one, which the popup
    // may outlive.
    popup->ExitPopupBtnListener([] { InGameManager::Instance().StageToLobby(false); });
    // Set only once a popup was found, so LoadStage keeps trying until then.
    _settingPopupWired = true;
}

Engine::Task<void> InGameManager::LoadStage(int stageLevel, std::string addressableKey,
                                            std::string stageName) {
    // The running stage is left as it is; the caller hears of the refusal
    // (the lobby gives its stamina back).
    if (_loading || _stageController.Get() != nullptr)
        throw std::logic_error("InGameManager: stage " + std::to_string(stageLevel) +
                               " was asked for while another stage runs");
    // Recorded after the refusal above, so a refused request leaves the last start and the count
    // alone. The strings are copied here because they are moved away below.
    _lastStarted = {stageLevel, addressableKey, stageName};
    ++_startedCount;
    _loading = true;
    _leaving = false;
    // A new number turns whatever is left of earlier runs stale: a callback made in run 4 does
    // nothing once run 5 has begun.
    uint64_t run = ++_run;
    // Copied into the coroutine's frame, because after an await the manager itself may no longer
    // be there to ask.
    std::shared_ptr<bool> alive = _alive;
    OnUserPlayTimeTracking.Invoke();
    if (!_settingPopupWired)
        SetupSettingPopup();
    // Comes before the build, because the player's hero takes its health and attack from this
    // helper when its camp is initialised.
    Quarn::Lobby::PlayableUpgradeHelper::SetPlayableUpgradeData();
    CurrencyManager::Instance().AllHideCurrencyView();
    // Not awaited: the stage loads while the cover is still fading in.
    SimpleLoadingManager::Instance().FadeIn(SimpleLoadingView::FADE_IN, nullptr);
    std::exception_ptr failure;
    try {
        co_await BuildStage(stageLevel, std::move(addressableKey), std::move(stageName), run);
    } catch (const Engine::OperationCanceled&) {
        // A cancellation is not treated as a failed stage: the flag is cleared if the manager
        // still exists, and the caller receives the cancellation.
        if (*alive)
            _loading = false;
        throw;
    } catch (...) {
        // Kept for later, because the check below must first decide whether this run still counts;
        // the failure of a stale run ends there quietly.
        failure = std::current_exception();
    }
    if (!*alive || run != _run)
        co_return;
    _loading = false;
    if (!failure)
        co_return;
    // Cleared up first, so the caller's own handling finds the lobby back.
    FailLoad(stageLevel, Engine::DescribeFailure(failure));
    std::rethrow_exception(failure);
}

// Every await may outlive the manager (a test's end) or the run.
Engine::Task<void> InGameManager::BuildStage(int stageLevel, std::string addressableKey,
                                             std::string stageName, uint64_t run) {
    std::shared_ptr<bool> alive = _alive;
    // The alive flag is tested first, so the run number is read through the manager only while the
    // manager exists.
    auto current = [alive, run, this] { return *alive && run == _run; };
    std::vector<EUnit> playable = Quarn::Units::UnitInfoHelper::GetPlayableUnitProfiles();
    auto stage =
        co_await Quarn::Util::AddressableUtil<StageController>::AsyncLoadAddressableWithGameObject(
            addressableKey);
    if (!current())
        co_return;
    // Handle and instance go into members as soon as each load ends. If the HUD's load then fails,
    // ReleaseStage finds the stage here and can clear it away.
    _stageHandle = stage.second;
    _stageController = Engine::Ref<StageController>(Engine::Instantiate(stage.first));
    auto view =
        co_await Quarn::Util::AddressableUtil<InGameMainView>::AsyncLoadAddressableWithGameObject(
            ADDRESSABLE_INGAME_VIEW_KEY);
    if (!current())
        co_return;
    _viewHandle = view.second;
    _inGameView = Engine::Ref<InGameMainView>(Engine::Instantiate(view.first));
    _inGameView->CanvasSetting();
    co_await StageGenerateUnit(playable);
    if (!current())
        co_return;
    // Both sides' units are pooled before the stage is initialised, since the stage will draw its
    // units from that pool.
    co_await StageGenerateUnit(GetStageEnemyUnits(stageLevel));
    if (!current())
        co_return;
    auto& vfx = Quarn::FX::VFXManager::Instance();
    for (EVFX effect : {EVFX::Unit_Spawn, EVFX::Zombie_Spawn, EVFX::Human_Death, EVFX::Zombie_Death,
                        EVFX::Elite_Aura})
        vfx.InstantiateVFX(effect);
    SaveData_User* save = Save();
    // Has to come before Subscribe, which uses the save without a test of its own.
    if (save == nullptr)
        throw std::logic_error("InGameManager: a stage needs the save file loaded");
    Subscribe();
    Engine::Ref<InGameMainView> hud = _inGameView;
    std::function<void()> onAddResearch = [hud] {
        if (InGameMainView* shown = hud.Get())
            shown->TradeViewObserverResearch();
    };
    auto init = _stageController->Init(stageLevel, save->UserData().StageLevel(),
                                       save->UserData().HeroID(), &save->UpgradeData(),
                                       &save->TutorialData(), std::move(onAddResearch));
    co_await init;
    // Releasing a stage does not change the run number, so the handles are tested too: the player
    // may have left while Init was awaited.
    if (!current() || _stageController.Get() == nullptr || _inGameView.Get() == nullptr)
        co_return;
    _inGameView->Init(save, stageName);
    StageSound::PlayBGM(Quarn::SFX::EBGM::InGame);
}

// All loads start before any is awaited; each kind is pooled once.
Engine::Task<void> InGameManager::StageGenerateUnit(std::vector<EUnit> units) {
    std::vector<Engine::Task<void>> loads;
    for (EUnit unit : units) {
        if (unit != EUnit::None)
            loads.push_back(LoadAndSpawnUnit(unit, Vexil::Mendro::EClass::Normal));
    }
    co_await Engine::WhenAll(std::move(loads));
}

Engine::Task<void> InGameManager::LoadAndSpawnUnit(EUnit unit, Vexil::Mendro::EClass unitClass) {
    auto key = Vexil::Mendro::UnitDataExtension::GetUnitAddressableKey(unit);
    // A missing key fails the whole stage load, whereas a missing data row further down only
    // leaves out the attack effect.
    if (!key)
        throw std::runtime_error("InGameManager: the unit " +
                                 std::to_string(static_cast<int>(unit)) +
                                 " has no template key in the unit table");
    co_await PoolManager::Instance().GenerateUnit(unit, *key);
    if (auto info = Vexil::Mendro::UnitDataExtension::GetUnitData(unit, unitClass))
        Quarn::FX::VFXManager::Instance().InstantiateVFX(info->AttackVFX());
}

std::vector<EUnit> InGameManager::GetStageEnemyUnits(int stageLevel) {
    using Vexil::Util::DataControl::GetData;
    auto stage = GetData<Vexil::Mendro::StageData>::Find(stageLevel);
    std::vector<EUnit> units;
    // Walks the wave table and not the stage's id list, so units come out in table order.
    for (const auto& row : GetData<Vexil::Mendro::AgentWaveData>::FindAll()) {
        const auto& ids = stage->wave_ids;
        if (std::find(ids.begin(), ids.end(), row->ID) == ids.end())
            continue;
        // Waves may share a unit: if waves 3 and 5 both use the same one, it is listed once and so
        // pooled once.
        if (std::find(units.begin(), units.end(), row->EUnit) == units.end())
            units.push_back(row->EUnit);
    }
    return units;
}

// The stage model and the HUD copy handler lists at their Init, so every
// subscription is made first, in this order.
void InGameManager::Subscribe() {
    // The handlers capture these local handles, so they do not depend on the members, which
    // ReleaseStage resets.
    Engine::Ref<StageController> stage = _stageController;
    Engine::Ref<InGameMainView> view = _inGameView;
    SaveData_User* save = Save();
    stage->OnShowResult.Add(Through(view, &InGameMainView::ShowResultPanel));
    stage->OnEndStage.Add([view] {
        PoolManager::Instance().PauseUnit();
        if (InGameMainView* hud = view.Get())
            hud->EndStage();
    });
    stage->OnSpawnUnit.Add(&PoolManager::Instance(), &PoolManager::SpawnUnitAI);
    stage->OnWarningPanel.Add(Through(view, &InGameMainView::EliteWaveWarning));
    stage->OnDropCoin.Add(&CurrencyManager::Instance(), &CurrencyManager::CurrencyItemDrop);
    stage->OnFoodUpdate.Add(Through(view, &InGameMainView::TotalFoodTMP));
    stage->OnResearchUpdate.Add(Through(view, &InGameMainView::TotalResearchTMP));
    // The save's own records come first, so the newly opened stage is already noted when
    // OnUserFinalStage is raised.
    stage->OnNextStageOpen.Add(&save->UserData(), &Quarn::Data::UserData::NextStageOpen);
    stage->OnNextStageOpen.Add(&save->StageRewardData(), &Quarn::Data::StageRewardData::ClearStage);
    stage->OnNextStageOpen.Add([this](int) { OnUserFinalStage.Invoke(); });
    view->OnConsumeFood.Add(Through(stage, &StageController::ConsumeFood));
    view->OnConsumeResearch.Add(Through(stage, &StageController::ConsumeResearch));
    // Through returns nothing, so queries need a handler of their own, with 0 as the answer once
    // the stage is gone.
    view->OnCurrentFood.Add([stage] {
        StageController* live = stage.Get();
        return live != nullptr ? live->CurrentFood() : 0.0f;
    });
    view->OnCurrentResearch.Add([stage] {
        StageController* live = stage.Get();
        return live != nullptr ? live->CurrentResearch() : 0.0f;
    });
    // AddFood and AddResearch are overloaded, so the casts name the version whose address is
    // meant. Both handlers of this event receive the same amount.
    view->OnAddFood.Add(
        Through(stage, static_cast<void (StageController::*)(int)>(&StageController::AddFood)));
    view->OnAddFood.Add(Through(stage, &StageController::TreeGrowAmount));
    view->OnAddResearch.Add(
        Through(stage, static_cast<void (StageController::*)()>(&StageController::AddResearch)));
    view->OnTreeGrowEffect.Add(Through(stage, &StageController::TreeGrowEffect));
    view->OnStageToLobbyEvent.Add(this, &InGameManager::StageToLobby);
    view->OnCreateBattleUnit.Add(Through(stage, &StageController::CreateUnit));
    // This is a copy of the event, so the addition counts only once it is written back. It carries
    // the OnShowTacticsView subscribers present at this moment.
    ShowTacticsView onLevelUp = _levelProgressData.OnLevelUp();
    onLevelUp.Add(OnShowTacticsView);
    _levelProgressData.SetOnLevelUp(onLevelUp);
}

void InGameManager::StageToLobby(bool isReward) {
    StageController* stage = _stageController.Get();
    // The exit button and the HUD can both ask to leave; the flag lets only the first through, so
    // the earnings are credited once.
    if (_leaving || stage == nullptr)
        return;
    _leaving = true;
    PoolManager::Instance().PauseUnit();
    SkillSelectionManager::Instance().Release();
    if (InGameMainView* view = _inGameView.Get()) {
        view->EndStage();
        view->InGameCoinHidePanel();
    }
    CreditResult(isReward);
}

// The save holds the new totals at once; the fly-in only shows them.
void InGameManager::CreditResult(bool isReward) {
    StageController* stage = _stageController.Get();
    // Doubling applies to the converted coins and not to diamonds: if RewardCoins gives 40, the
    // reward makes it 80, and 3 diamonds stay 3.
    int coins = StageController::RewardCoins(stage->GetCoin());
    if (isReward)
        coins *= 2;
    int diamonds = stage->GetDiamond();
    std::shared_ptr<bool> alive = _alive;
    uint64_t run = _run;
    auto flown = [this, alive, run] {
        if (*alive && run == _run)
            ReturnToLobby();
    };
    CurrencyManager& currency = CurrencyManager::Instance();
    bool flies = currency.View() != nullptr;
    if (flies) {
        currency.ShowCurrencyEffect(ECurrency::Diamond, diamonds, nullptr);
        // Only the coin effect carries the callback, so the return to the lobby starts once and
        // not per currency.
        currency.ShowCurrencyEffect(ECurrency::Coin, coins, flown);
    }
    StageSound::PlaySFX(Vexil::Mendro::ESFX::MassiveCoin);
    if (SaveData_User* save = Save()) {
        save->CurrencyData().ChangeCurrency(ECurrency::Coin, coins);
        save->CurrencyData().ChangeCurrency(ECurrency::Diamond, diamonds);
    }
    // Without a currency view no effect would call back, so the return starts here, after the save
    // has its totals.
    if (!flies)
        flown();
}

void InGameManager::ReturnToLobby() {
    std::shared_ptr<bool> alive = _alive;
    uint64_t run = _run;
    // The teardown waits until the cover is up, so the player does not see the stage vanish; with
    // no loading view it runs at once. The run is checked again because the fade takes time.
    auto covered = [this, alive, run] {
        if (!*alive || run != _run)
            return;
        ReleaseStage();
        SimpleLoadingManager::Instance().FadeOut(nullptr);
        Quarn::Lobby::LobbyManager::Show();
        CurrencyManager::Instance().Release();
        SetGameState(EGameState::Lobby);
    };
    if (SimpleLoadingManager::Instance().View() == nullptr) {
        covered();
        return;
    }
    SimpleLoadingManager::Instance().FadeIn(SimpleLoadingView::FADE_IN, covered);
}

// The stage's end is no longer wired to the HUD by the time the HUD goes.
void InGameManager::ReleaseStage() {
    // The same event was raised when the load began and carries no argument, so its listeners have
    // to tell start from end themselves.
    OnUserPlayTimeTracking.Invoke();
    StageSound::StopBGM();
    PoolManager::Instance().Release();
    StageController* stage = _stageController.Get();
    if (stage != nullptr)
        stage->OnEndStage.Clear();
    if (InGameMainView* view = _inGameView.Get())
        view->Release();
    if (stage != nullptr)
        stage->Release();
    _levelProgressData.Release();
    Quarn::Util::AddressableUtil<StageController>::ReleaseAddressable(_stageHandle);
    Quarn::Util::AddressableUtil<InGameMainView>::ReleaseAddressable(_viewHandle);
    // Emptied so that a later release does not give the same handles back twice.
    _stageHandle = {};
    _viewHandle = {};
    // An empty stage handle is also what lets LoadStage accept the next stage.
    _stageController.Reset();
    _inGameView.Reset();
    // Listeners last for one stage: they have to be added again before the next load reaches
    // Subscribe.
    OnShowTacticsView.Clear();
}

// A stage that cannot start leaves nothing behind and never keeps the cover.
void InGameManager::FailLoad(int stageLevel, const std::string& reason) {
    Engine::Log::Error("InGameManager: stage " + std::to_string(stageLevel) +
                       " could not start: " + reason);
    // Also works on a half-built stage, since the stage and HUD are each tested before use.
    // Nothing is credited on this path, unlike in StageToLobby.
    ReleaseStage();
    SimpleLoadingManager::Instance().FadeOut(nullptr);
    Quarn::Lobby::LobbyManager::Show();
    SetGameState(EGameState::Lobby);
}

Engine::RectTransform* InGameManager::RTF_Coin() const {
    // The HUD's counter wins while there is a HUD; the one given to SetHUDCounters is only the
    // fallback.
    InGameMainView* view = _inGameView.Get();
    return view != nullptr ? view->RTF_Coin() : _coinCounter.Get();
}

Engine::RectTransform* InGameManager::RTF_Diamond() const {
    InGameMainView* view = _inGameView.Get();
    return view != nullptr ? view->RTF_Diamond() : _diamondCounter.Get();
}

// Adopts a stage and HUD that were built elsewhere: no events are wired, no template handles are
// taken and the run number stays. Clearing the flag lets StageToLobby work for them.
void InGameManager::AttachStage(StageController* stage, InGameMainView* view) {
    _stageController = Engine::Ref<StageController>(stage);
    _inGameView = Engine::Ref<InGameMainView>(view);
    _leaving = false;
}

void InGameManager::SetHUDCounters(Engine::RectTransform* coin, Engine::RectTransform* diamond) {
    _coinCounter = Engine::Ref<Engine::RectTransform>(coin);
    _diamondCounter = Engine::Ref<Engine::RectTransform>(diamond);
}

void InGameManager::UpdateCoin(ECurrency currency, int amount) {
    if (StageController* stage = _stageController.Get())
        stage->AddCoin(currency, amount);
}

void InGameManager::UpdateCoinText() {
    StageController* stage = _stageController.Get();
    if (stage == nullptr)
        return;
    if (InGameMainView* view = _inGameView.Get())
        view->CoinDropEffect(stage->GetCoin());
    // Raised even when there is no HUD, so other listeners still get the total.
    OnCounterText.Invoke(ECurrency::Coin, stage->GetCoin());
}

void InGameManager::UpdateDiamondText() {
    StageController* stage = _stageController.Get();
    if (stage == nullptr)
        return;
    if (InGameMainView* view = _inGameView.Get())
        view->DiamondDropEffect(stage->GetDiamond());
    OnCounterText.Invoke(ECurrency::Diamond, stage->GetDiamond());
}

float InGameManager::GetFood() const {
    StageController* stage = _stageController.Get();
    return stage != nullptr ? stage->CurrentFood() : 0.0f;
}

float InGameManager::GetResearch() const {
    StageController* stage = _stageController.Get();
    return stage != nullptr ? stage->CurrentResearch() : 0.0f;
}

int InGameManager::GetCoin() const {
    StageController* stage = _stageController.Get();
    return stage != nullptr ? stage->GetCoin() : 0;
}

int InGameManager::GetDiamond() const {
    StageController* stage = _stageController.Get();
    return stage != nullptr ? stage->GetDiamond() : 0;
}

void InGameManager::EmergencyEnergyRatio(float value, float time) {
    if (StageController* stage = _stageController.Get())
        stage->EmergencyEnergyRatio(value, time);
}

// The skill grants the research its card shows.
void InGameManager::AddResearch(float value, float) {
    if (StageController* stage = _stageController.Get())
        stage->AddResearch(
            static_cast<float>(SkillSelectionManager::ResearchFacilityAmount(value)));
    // Told after the stage has the research, so anything the HUD reads again is the new total.
    if (InGameMainView* view = _inGameView.Get())
        view->ObserverTradeView();
}

void InGameManager::DoubleEnergyRatio(float, float) {
    if (StageController* stage = _stageController.Get())
        stage->DoubleEnergyRatio();
}

void InGameManager::UnitAutomaticProduction(float value, float time) {
    if (InGameMainView* view = _inGameView.Get())
        view->UnitAutomaticProduction(value, time);
}

void InGameManager::CreateUnitWithProbability(float value, float) {
    if (InGameMainView* view = _inGameView.Get())
        view->CreateUnitWithProbability(value);
}

void InGameManager::NextAgeRandomUnit(float value, Vexil::Mendro::EUnitType unitType) {
    if (InGameMainView* view = _inGameView.Get())
        view->NextAgeRandomUnit(value, unitType);
}

void InGameManager::RandomUpgradeUnit() {
    if (InGameMainView* view = _inGameView.Get())
        view->RandomUpgradeUnit();
}

void InGameManager::HalfAgeUpgrade(float value, float) {
    if (InGameMainView* view = _inGameView.Get())
        view->HalfAgeUpgrade(value);
}

void InGameManager::AllEnemyKnockBack(float value, float) {
    PoolManager::Instance().KnockBackUnits(value);
}

void InGameManager::AllEnemyFreeze(float time, float) {
    PoolManager::Instance().FreezingUnits(time);
}

// The duration comes first here, while UnitAutomaticProduction takes it second. Both are floats,
// so swapped arguments would compile without a word.
void InGameManager::StimPack(float time, float value) {
    PoolManager::Instance().StimPackUnits(time, value);
}

}  // namespace Quarn::Stage
