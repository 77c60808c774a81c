#pragma once
// The stage run: what the lobby calls to start a stage and the result view
// to leave it. LoadStage loads the stage and its HUD, fills the unit pool
// with every unit the stage can show, wires the stage model, the HUD, the
// pool, the currency manager and the save records together and only then
// starts the model and the HUD. StageToLobby credits the run's coins and
// diamonds, fades, releases everything of the stage and shows the lobby.
// Meanwhile it is the stage's entry point for the rest of the game.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"
#include "game/data/DataManager.h"
#include "game/stage/ProgressLevelData.h"
#include "game/stage/StageEvents.h"

namespace Engine {
class RectTransform;
}

namespace Quarn::Stage {

class InGameMainView;
class StageController;

enum class EGameState { None = 0, Lobby = 1, InGame = 2, Result = 3 };

class InGameManager {
public:
    static constexpr const char* ADDRESSABLE_INGAME_VIEW_KEY = "InGameMainCanvas";

    // Where the game is: InGame from a stage's start, Lobby after a return.
    static EGameState GameState();
    static void SetGameState(EGameState state);

    // The first access creates the manager, which sets up the in-stage
    // settings popup, so the popups should exist by then.
    static InGameManager& Instance();
    InGameManager();
    ~InGameManager();

    ShowTacticsView OnShowTacticsView;
    // Raised when a stage starts loading and again when it is released.
    Quarn::Data::AirBridgeSendEvent OnUserPlayTimeTracking;
    // Raised when the manager is made and when a victory opens a stage.
    Quarn::Data::AirBridgeSendEvent OnUserFinalStage;

    // Starts a stage: its level, its asset key and its translated name. A
    // stage that cannot be loaded or built is released again, the cover
    // fades out and the lobby comes back, with the reason in the log; then
    // the failure reaches the caller. A start while a stage runs throws at
    // once and leaves the running stage alone.
    Engine::Task<void> LoadStage(int stageLevel, std::string addressableKey, std::string stageName);
    // Leaves the stage once: the coins the result showed (doubled after the
    // advertisement) and the diamonds are credited, then the fade, the
    // release and the lobby. Later calls for the same stage do nothing.
    void StageToLobby(bool isReward);
    // The last stage asked for (its level, key and translated name) and how
    // many were, for the lobby's own checks.
    struct StartedStage {
        int stageLevel = 0;
        std::string addressableKey;
        std::string stageName;
    };
    const StartedStage& LastStartedStage() const { return _lastStarted; }
    int StartedStageCount() const { return _startedCount; }

    // The HUD's counters, targets of the flying currency; null without one.
    Engine::RectTransform* RTF_Coin() const;
    Engine::RectTransform* RTF_Diamond() const;
    // A dropped amount joins the run's coins or diamonds.
    void UpdateCoin(Vexil::Mendro::ECurrency currency, int amount);
    void UpdateCoinText();
    void UpdateDiamondText();
    // The running stage's counters; 0 without a stage.
    float GetFood() const;
    float GetResearch() const;

    // Skill effects carried out on the running stage.
    void EmergencyEnergyRatio(float value, float time);
    void AddResearch(float value, float time);
    void DoubleEnergyRatio(float value, float time);
    void UnitAutomaticProduction(float value, float time);
    void CreateUnitWithProbability(float value, float time);
    void NextAgeRandomUnit(float value, Vexil::Mendro::EUnitType unitType);
    void RandomUpgradeUnit();
    void HalfAgeUpgrade(float value, float time);
    void AllEnemyKnockBack(float value, float time);
    void AllEnemyFreeze(float time, float value);
    void StimPack(float time, float value);
    // Declared for skills that do nothing yet.
    void ThunderStroke(float /*value*/, float /*time*/) {}
    void UpgradeHeroWeapon(float /*time*/, float /*value*/) {}
    void ExplodesOnDeath(float /*time*/, float /*value*/) {}
    void EnemyDeathGoldBonus(float /*time*/, float /*value*/) {}
    void RandomUnitSpawn(float /*time*/, float /*value*/) {}
    void UnitHeal(float /*time*/, float /*value*/) {}
    void RecyclingUnit(float /*time*/, float /*value*/) {}

    // The distinct units of the stage's wave rows, in order of first use.
    static std::vector<Vexil::Mendro::EUnit> GetStageEnemyUnits(int stageLevel);

    StageController* Stage() const { return _stageController.Get(); }
    InGameMainView* View() const { return _inGameView.Get(); }
    ProgressLevelData& LevelProgressData() { return _levelProgressData; }
    bool IsLoading() const { return _loading; }
    bool IsSettingPopupWired() const { return _settingPopupWired; }
    // The run's coins and diamonds so far (what leaving now would credit
    // before the gold bonus).
    int GetCoin() const;
    int GetDiamond() const;

    // A stage built outside LoadStage (a tool, a test) joins the manager as
    // LoadStage would leave it, without its wiring.
    void AttachStage(StageController* stage, InGameMainView* view);
    // The counters of a HUD that is not an InGameMainView (a test's own);
    // the view's counters come first.
    void SetHUDCounters(Engine::RectTransform* coin, Engine::RectTransform* diamond);
    // Raised with the currency and the run's total whenever a counter is to
    // show it (the view's counter is updated as well).
    Engine::Event<void(Vexil::Mendro::ECurrency, int)> OnCounterText;

private:
    void SetupSettingPopup();
    Engine::Task<void> BuildStage(int stageLevel, std::string addressableKey, std::string stageName,
                                  uint64_t run);
    Engine::Task<void> StageGenerateUnit(std::vector<Vexil::Mendro::EUnit> units);
    Engine::Task<void> LoadAndSpawnUnit(Vexil::Mendro::EUnit unit, Vexil::Mendro::EClass unitClass);
    void Subscribe();
    void FailLoad(int stageLevel, const std::string& reason);
    void CreditResult(bool isReward);
    void ReturnToLobby();
    void ReleaseStage();

    StartedStage _lastStarted;
    int _startedCount = 0;
    ProgressLevelData _levelProgressData;
    Engine::Ref<StageController> _stageController;
    Engine::Ref<InGameMainView> _inGameView;
    Engine::Ref<Engine::RectTransform> _coinCounter;
    Engine::Ref<Engine::RectTransform> _diamondCounter;
    Engine::AssetHandle _stageHandle;
    Engine::AssetHandle _viewHandle;
    bool _settingPopupWired = false;
    bool _loading = false;
    // Set by the first StageToLobby of a stage; a second one does nothing.
    bool _leaving = false;
    uint64_t _run = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quarn::Stage
