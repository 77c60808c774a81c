/*
 * Builds a stage, counts what the run earns and turns the first fallen camp into a delayed result.
 * Init runs the steps in a fixed order: enemy buffs, handlers on the camps, orchard, zombie camp
 * with its waves, human camp, research building, navigation, artifacts. During the run, counter
 * changes are announced through the update events, while coins and diamonds add up silently until
 * the result. CheckDefeatCamp stops the waves and schedules GetResultView, which releases the
 * camps and shows the result. Release ends everything and may come at any moment, even while Init
 * is waiting, so the awaiting steps check whether the stage still exists.
 */
#include "game/stage/StageController.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/StageDataExtension.h"
#include "game/data/DataManager.h"
#include "game/data/ITutorialData.h"
#include "game/data/IUpgradeable.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/PlayableArtifactHelper.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/stage/BaseCamp.h"
#include "game/stage/ResearchCamp.h"
#include "game/stage/StageSound.h"
#include "game/stage/orchard/AppleTreeController.h"
#include "game/stage/waves/AgentCampController.h"
#include "game/units/PoolManager.h"
#include "game/units/UnitInfoHelper.h"
#include "game/units/UpgradeStatus.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "presentation/util/CoroutineUtil.h"
#include "presentation/vfx/VFXManager.h"

namespace Quarn::Stage {

using Quarn::Lobby::PlayableArtifactHelper;
using Quarn::Lobby::PlayableUpgradeHelper;
using Quarn::Units::UnitInfoHelper;
using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::EBuff;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::ECurrency;

ZEMBRANT_REGISTER_COMPONENT(StageController, "StageController", StageController::RegisterFields(r));

void StageController::RegisterFields(Engine::ComponentRegistration<StageController>& r) {
    r.Field("_treeController", &StageController::_treeController);
    r.Field("_surface", &StageController::_surface);
    r.Field("_baseCamps", &StageController::_baseCamps);
    r.Field("_researchCamp", &StageController::_researchCamp);
}

StageController::StageController() = default;

// Covers a stage destroyed without Release: the scheduled result must not outlive it.
StageController::~StageController() {
    StopResultDelay();
}

Engine::Task<void> StageController::Init(int stageLevel, int userMaxStageLevel, int playableHeroID,
                                         Quarn::Data::IUpgradeable* userUpgrade,
                                         Quarn::Data::ITutorialData* tutorialDataData,
                                         std::function<void()> onAddResearch) {
    _stageLevel = stageLevel;
    _userMaxStageLevel = userMaxStageLevel;
    if (tutorialDataData != nullptr)
        tutorialDataData->SetTutorial(Quarn::Data::ETutorial::FirstPlay, true);
    // Emptied first, so that a camp left from an earlier Init cannot satisfy the check for both
    // teams in InitCamp.
    _campDict.clear();
    auto stageData = Vexil::Mendro::StageDataExtension::GetData(stageLevel);
    if (!stageData)
        throw std::runtime_error("StageController: stage " + std::to_string(stageLevel) +
                                 " has no stage row");
    // The enemy status is reached through a static accessor and is not a member of the stage. The
    // row's buffs are written before either camp is initialised.
    auto& enemy = UnitInfoHelper::EnemyUpgradeUnitStatus();
    enemy.UpgradeHealth(stageData->enemy_hp_buff);
    enemy.UpgradeDamage(stageData->enemy_atk_buff);
    enemy.UpgradeCoin(stageData->enemy_coin_buff);
    InitCamp(OnDropCoin);
    // The stage object can be destroyed during any of the waits below. This reference lives in the
    // coroutine's own frame and is tested after each wait, before a member is touched again.
    Engine::Ref<StageController> self(this);
    if (AppleTreeController* trees = _treeController.Get())
        co_await trees->Init();
    if (self.Get() == nullptr)
        co_return;
    co_await InitAgentCamp(stageData);
    if (self.Get() == nullptr)
        co_return;
    co_await InitPlayableCamp(playableHeroID);
    if (self.Get() == nullptr)
        co_return;
    InitResearchCamp(userUpgrade, std::move(onAddResearch));
    BuildNavigation();
    ArtifactUpward();
    Quarn::SimpleLoading::SimpleLoadingManager::Instance().FadeOut(nullptr);
    // Taken last, so the duration logged by CheckDefeatCamp leaves out the time spent loading.
    _startTime = Engine::Time::TimeAsDouble();
}

// The camps take copies of the handlers subscribed by now.
void StageController::InitCamp(const GetCurrencyEventHandler& onDropCoin) {
    for (const auto& entry : _baseCamps) {
        BaseCamp* camp = entry.Get();
        if (camp == nullptr)
            continue;
        // If two listed camps share a team, both get the handlers below, but Camp returns the
        // later one.
        _campDict[camp->Team()] = Engine::Ref<BaseCamp>(camp);
        camp->OnDropCoin.Add(onDropCoin);
        camp->OnDefeatCamp.Add(this, &StageController::CheckDefeatCamp);
        camp->OnSpawnUnit.Add(OnSpawnUnit);
        camp->OnSpawnVFX.Add(&Quarn::FX::VFXManager::Instance(), &Quarn::FX::VFXManager::ShowVFX);
        camp->OnWarningPanel.Add(OnWarningPanel);
    }
    // InitAgentCamp, InitAgentController and InitPlayableCamp use Camp's result without a null
    // test and rely on this check having passed.
    for (ECampTeam team : {ECampTeam::Human, ECampTeam::Zombie}) {
        if (Camp(team) == nullptr)
            throw std::runtime_error("StageController: stage " + std::to_string(_stageLevel) +
                                     " has no camp for the " +
                                     (team == ECampTeam::Human ? "Human" : "Zombie") + " team");
    }
}

// Null both for a team that was never entered and for a camp whose reference no longer resolves.
BaseCamp* StageController::Camp(ECampTeam team) const {
    auto found = _campDict.find(team);
    return found == _campDict.end() ? nullptr : found->second.Get();
}

namespace {

Quarn::FX::VFXEventHandler ShowVFXHandler() {
    Quarn::FX::VFXEventHandler handler;
    handler.Add(&Quarn::FX::VFXManager::Instance(), &Quarn::FX::VFXManager::ShowVFX);
    return handler;
}

Quarn::SFX::SFXEventHandler PlaySFXHandler() {
    Quarn::SFX::SFXEventHandler handler;
    handler.Add(&StageSound::PlaySFX);
    return handler;
}

}  // namespace

// Creates the wave controller before the wait but starts it only afterwards, once the zombie camp
// has been initialised. A camp without a centre point gives the waves a default position.
Engine::Task<void> StageController::InitAgentCamp(
    Vexil::Util::DataControl::RowPtr<Vexil::Mendro::StageData> stageData) {
    BaseCamp* zombie = Camp(ECampTeam::Zombie);
    Engine::Transform* centre = zombie->CampPoint();
    EnemyCampData campData(zombie->Team(),
                           centre != nullptr ? centre->Position() : Engine::Vector3(),
                           stageData->wave_ids);
    _agentController = std::make_unique<AgentCampController>(std::move(campData));
    Engine::Ref<StageController> self(this);
    co_await zombie->Init(stageData->hero_id, stageData, ShowVFXHandler(), PlaySFXHandler());
    // Release may have run during the wait and already released the controller. Without the second
    // test, InitAgentController would subscribe to it and initialise it again.
    if (self.Get() == nullptr || _released)
        co_return;
    InitAgentController();
}

void StageController::InitAgentController() {
    BaseCamp* zombie = Camp(ECampTeam::Zombie);
    BaseCamp* human = Camp(ECampTeam::Human);
    // All three subscriptions come before the controller's Init, so whatever it raises from then
    // on finds its handlers.
    _agentController->OnCreateUnit.Add(this, &StageController::CreateUnit);
    _agentController->OnWaveInfo.Add(zombie, &BaseCamp::ShowWaveFill);
    Engine::Ref<BaseCamp> boss(zombie);
    Engine::Ref<BaseCamp> target(human);
    // Holds references instead of raw pointers, because either camp may be gone when the event is
    // raised; the boss then simply gets no order. Only x and y of the human camp's centre are
    // passed on.
    _agentController->OnBossMovement.Add([boss, target] {
        BaseCamp* from = boss.Get();
        BaseCamp* to = target.Get();
        if (from == nullptr || to == nullptr || to->CampPoint() == nullptr)
            return;
        Engine::Vector3 centre = to->CampPoint()->Position();
        from->BossMovement(Engine::Vector2(centre.x, centre.y));
    });
    _agentController->Init();
}

Engine::Task<void> StageController::InitPlayableCamp(int heroID) {
    BaseCamp* human = Camp(ECampTeam::Human);
    // Added before the camp's Init, so the ability source is in place when the hero is set up. The
    // pool is asked at each call, not once here.
    human->OnGetUnitAbility.Add(
        [] { return Quarn::Units::PoolManager::Instance().GetUnitAbilities(); });
    co_await human->Init(heroID, nullptr, ShowVFXHandler(), PlaySFXHandler());
}

// A stage without a research building is allowed: nothing is subscribed then, and onAddResearch is
// dropped.
void StageController::InitResearchCamp(Quarn::Data::IUpgradeable* userUpgrade,
                                       std::function<void()> onAddResearch) {
    ResearchCamp* research = _researchCamp.Get();
    if (research == nullptr)
        return;
    research->OnUpdateResearch.Add([this] { AddResearch(); });
    if (onAddResearch)
        research->OnUpdateResearch.Add(std::move(onAddResearch));
    // No upgrade source counts as era 0. With an unlock level of 3, for example, era 2 hides the
    // building and era 3 shows it.
    int era = userUpgrade != nullptr ? userUpgrade->GetUpgradeLevel() : 0;
    research->Init(era >= ConfigValues::GetIntValue(ConfigValues::KEY_UNLOCK_RESEARCH_LEVEL));
}

void StageController::BuildNavigation() {
    Engine::NavMeshSurface* surface = _surface.Get();
    if (surface == nullptr)
        return;
    // A surface that already carries data is updated; only an empty one is built from nothing.
    if (surface->HasData())
        surface->UpdateNavMesh();
    else
        surface->BuildNavMesh();
}

// Health and damage bonuses are rounded to whole numbers, so 12.4 counts as 12, while the critical
// values keep their fractions.
void StageController::ArtifactUpward() {
    auto& playable = UnitInfoHelper::PlayableUpgradeUnitStatus();
    playable.UpgradeHealth(static_cast<float>(
        Engine::Mathf::RoundToInt(PlayableArtifactHelper::GetArtifactValue(EBuff::Unit_Max_HP))));
    playable.UpgradeDamage(static_cast<float>(Engine::Mathf::RoundToInt(
        PlayableArtifactHelper::GetArtifactValue(EBuff::Unit_Attack_Damage))));
    playable.UpgradeCriticalChance(
        PlayableArtifactHelper::GetArtifactValue(EBuff::Unit_Critical_Chance));
    playable.UpgradeCriticalDamage(
        PlayableArtifactHelper::GetArtifactValue(EBuff::Unit_Critical_Damage));
}

void StageController::CreateUnit(ECampTeam attackTeam, ECampTeam defenseTeam,
                                 Vexil::Mendro::EUnit createUnit, Vexil::Mendro::EClass unitClass) {
    BaseCamp* from = Camp(attackTeam);
    if (from == nullptr)
        return;
    // Only the sending camp must exist. The target may be null here and is passed on as it is, so
    // UnitSpawn has to cope with that.
    from->UnitSpawn(Camp(defenseTeam), createUnit, unitClass);
}

void StageController::ConsumeFood(int amount) {
    _food -= static_cast<float>(amount);
    OnFoodUpdate.Invoke(_food);
}

void StageController::AddFood(int amount) {
    _food += static_cast<float>(amount);
    OnFoodUpdate.Invoke(_food);
}

void StageController::AddFood() {
    AddFood(1);
}

// Research is kept as a whole number; CurrentResearch converts it because the update event carries
// a float.
void StageController::ConsumeResearch(int amount) {
    _research -= amount;
    OnResearchUpdate.Invoke(CurrentResearch());
}

void StageController::AddResearch() {
    ++_research;
    OnResearchUpdate.Invoke(CurrentResearch());
}

// Each call is truncated by itself and no fraction is carried over: 2.9 adds 2, and two calls with
// 0.9 add nothing. The update is raised even then.
void StageController::AddResearch(float amount) {
    _research += static_cast<int>(amount);
    OnResearchUpdate.Invoke(CurrentResearch());
}

void StageController::TreeGrowAmount(int amount) {
    if (AppleTreeController* trees = _treeController.Get())
        trees->GrowAmount(amount);
}

void StageController::TreeGrowEffect() {
    if (AppleTreeController* trees = _treeController.Get())
        trees->TreeGrowEffect();
}

// Raises no event; GetResultView reads both totals when the stage has ended.
void StageController::AddCoin(ECurrency currency, int amount) {
    if (currency == ECurrency::Coin)
        _coin += amount;
    else if (currency == ECurrency::Diamond)
        _diamond += amount;
}

void StageController::EmergencyEnergyRatio(float, float) {
    float amount = ConfigValues::GetFloatValue(ConfigValues::KEY_REWARD_AMOUNT) *
                   PlayableUpgradeHelper::PlayableSupplyDepot();
    _food += static_cast<float>(Engine::Mathf::RoundToInt(amount));
    OnFoodUpdate.Invoke(_food);
}

void StageController::DoubleEnergyRatio() {
    _food *= 2.0f;
    OnFoodUpdate.Invoke(_food);
}

int StageController::RewardCoins(int collected) {
    // The artifact value is a percentage, so 25 becomes the fraction 0.25 that Raise expects.
    float bonus = PlayableArtifactHelper::GetArtifactValue(EBuff::Gold_Gain_Bonus) / 100.0f;
    return Quarn::Units::UpgradeStatus::Raise(collected, bonus);
}

void StageController::CheckDefeatCamp(ECampTeam team) {
    if (_isFinished)
        return;
    // Set before any event is raised, so a handler that brings down the other camp cannot produce
    // a second result.
    _isFinished = true;
    EResult result = team == ECampTeam::Human ? EResult::Defeat : EResult::Victory;
    int seconds = static_cast<int>(Engine::Time::TimeAsDouble() - _startTime);
    Engine::Log::Info("StageController: stage " + std::to_string(_stageLevel) + " ends in " +
                      (result == EResult::Victory ? "victory" : "defeat") + " after " +
                      std::to_string(seconds) + " s");
    // Only a win at or beyond the player's highest stage opens another: with a highest stage of 5,
    // winning stage 5 opens 6, while winning stage 3 again opens nothing.
    if (result == EResult::Victory && _stageLevel >= _userMaxStageLevel)
        OnNextStageOpen.Invoke(_stageLevel + 1);
    // The waves stop at once, but the camps stay until the delay has passed and GetResultView
    // releases them.
    if (_agentController)
        _agentController->Release();
    OnEndStage.Invoke();
    float delay = result == EResult::Defeat ? DEFEAT_RESULT_DELAY : VICTORY_RESULT_DELAY;
    Engine::Ref<StageController> self(this);
    _resultDelay = Quarn::Util::CoroutineUtil::DelayCoroutine(delay, [self, result] {
        if (StageController* stage = self.Get()) {
            // Cleared before the result is shown. A handler of OnShowResult may call Release, and
            // StopResultDelay would otherwise try to stop the very routine that is running this
            // callback.
            stage->_resultDelay = {};
            stage->GetResultView(result);
        }
    });
}

void StageController::GetResultView(EResult result) {
    ReleaseChapter();
    StageResultDataContainer data;
    data.Result = result;
    data.StageNumber = 1;
    // The bonus goes only into the result; _coin stays as collected, so the bonus is not applied
    // twice.
    data.GetCoin = RewardCoins(_coin);
    data.GetDiamond = _diamond;
    Engine::Log::Info("StageController: the result shows " + std::to_string(data.GetCoin) +
                      " coins and " + std::to_string(data.GetDiamond) + " diamonds");
    auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    // Without user save data the reward button stays off.
    data.IsActiveRewardButton =
        save != nullptr && save->UnitData().IsUnlockedUnit(
                               ConfigValues::GetIntValue(ConfigValues::KEY_DEFAULT_RANGED_ID));
    OnShowResult.Invoke(data);
}

void StageController::ClearStage(EResult result) {
    if (result == EResult::Victory && _stageLevel >= _userMaxStageLevel)
        OnNextStageOpen.Invoke(_stageLevel + 1);
}

void StageController::ReleaseAgentCamp() {
    if (_agentController)
        _agentController->Release();
}

// Runs twice for a stage that shows its result and is then released, so Release of the camps and
// of the research building must tolerate a second call. The orchard and the waves are left to the
// callers.
void StageController::ReleaseChapter() {
    for (const auto& entry : _baseCamps) {
        if (BaseCamp* camp = entry.Get())
            camp->Release();
    }
    if (ResearchCamp* research = _researchCamp.Get())
        research->Release();
}

void StageController::StopResultDelay() {
    if (!_resultDelay)
        return;
    Quarn::Util::CoroutineUtil::Util_StopCoroutine(_resultDelay);
    // Emptying the handle makes later calls do nothing, such as the destructor's after Release.
    _resultDelay = {};
}

// The result delay and the orchard's effects end here with the waves and
// the heroes: nothing of a stage runs on after it.
void StageController::Release() {
    if (_released)
        return;
    // Set before the teardown, so a handler of OnEndStage that calls Release again returns at
    // once. InitAgentCamp reads it too.
    _released = true;
    _food = 0.0f;
    StopResultDelay();
    if (_agentController)
        _agentController->Release();
    ReleaseChapter();
    if (AppleTreeController* trees = _treeController.Get())
        trees->Release();
    PlayableUpgradeHelper::Release();
    UnitInfoHelper::Release();
    // A stage whose camp fell has already raised this in CheckDefeatCamp, so subscribers may hear
    // it twice.
    OnEndStage.Invoke();
    Engine::Destroy(GetGameObject());
}

}  // namespace Quarn::Stage
