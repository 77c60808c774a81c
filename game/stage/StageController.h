#pragma once
// The stage model, the root component of every stage's scene object: it
// owns the two camps, the orchard and the research building of the stage,
// creates the enemy waves, keeps the run's counters (food, research, coins
// and diamonds), turns the first camp that falls into the stage's result
// and hands it to the HUD. It has no work of its own per frame.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "framework/data/DataContainer.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/StageData.h"
#include "game/stage/StageEvents.h"
#include "game/stage/StageResultDataContainer.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class NavMeshSurface;
}

namespace Quarn::Data {
class IUpgradeable;
class ITutorialData;
}  // namespace Quarn::Data

namespace Quarn::Stage {

class AgentCampController;
class AppleTreeController;
class BaseCamp;
class ResearchCamp;

class StageController : public Quarn::Util::BehaviourBase {
public:
    // Seconds of game time between a camp's fall and the result view.
    static constexpr float DEFEAT_RESULT_DELAY = 1.0f;
    static constexpr float VICTORY_RESULT_DELAY = 2.0f;

    static void RegisterFields(Engine::ComponentRegistration<StageController>& r);
    const char* TypeName() const override { return "StageController"; }
    StageController();
    ~StageController() override;

    ResourceUpdateEventHandler OnFoodUpdate;
    ResourceUpdateEventHandler OnResearchUpdate;
    ShowResultViewEventHandler OnShowResult;
    // Handed to both camps as their unit source (the unit pool's spawn).
    SpawnUnitEventHandler OnSpawnUnit;
    // Handed to both camps for their coin drops.
    GetCurrencyEventHandler OnDropCoin;
    NextStageOpen OnNextStageOpen;
    // Handed to both camps; no camp raises it.
    Engine::Event<void()> OnWarningPanel;
    // The stage ended (a camp fell) or is released.
    Engine::Event<void()> OnEndStage;

    // Builds the stage. Its camps take copies of OnSpawnUnit, OnDropCoin and
    // OnWarningPanel as they stand now, so subscribe to those first. A level
    // without a stage row, or a stage without a camp for each team, fails.
    Engine::Task<void> Init(int stageLevel, int userMaxStageLevel, int playableHeroID,
                            Quarn::Data::IUpgradeable* userUpgrade,
                            Quarn::Data::ITutorialData* tutorialDataData,
                            std::function<void()> onAddResearch);

    // The one entry for every unit of a stage: a unit of attackTeam's camp
    // sent toward defenseTeam's.
    void CreateUnit(Vexil::Mendro::ECampTeam attackTeam, Vexil::Mendro::ECampTeam defenseTeam,
                    Vexil::Mendro::EUnit createUnit, Vexil::Mendro::EClass unitClass);

    // Counters change and then raise their update; nothing here checks that
    // a purchase is affordable or keeps a counter from going below 0.
    float CurrentFood() const { return _food; }
    void ConsumeFood(int amount);
    void AddFood(int amount);
    void AddFood();
    float CurrentResearch() const { return static_cast<float>(_research); }
    void ConsumeResearch(int amount);
    void AddResearch();
    // Adds the amount truncated toward zero.
    void AddResearch(float amount);
    void TreeGrowAmount(int amount);
    void TreeGrowEffect();
    // Coins and diamonds dropped in the run; other currencies are ignored.
    void AddCoin(Vexil::Mendro::ECurrency currency, int amount);
    int GetCoin() const { return _coin; }
    int GetDiamond() const { return _diamond; }

    // Food of skills: the advertisement's amount times the orchard size, and
    // double the food.
    void EmergencyEnergyRatio(float value, float time);
    void DoubleEnergyRatio();

    // A camp's hero fell; only the first report of a stage counts.
    void CheckDefeatCamp(Vexil::Mendro::ECampTeam team);
    // Nothing calls these two.
    void ClearStage(EResult result);
    void ReleaseAgentCamp();
    // The end of the stage: everything it started stops, OnEndStage is
    // raised and the stage object goes.
    void Release();

    bool IsFinished() const { return _isFinished; }
    int StageLevel() const { return _stageLevel; }
    int UserMaxStageLevel() const { return _userMaxStageLevel; }
    BaseCamp* Camp(Vexil::Mendro::ECampTeam team) const;
    const std::vector<Engine::Ref<BaseCamp>>& BaseCamps() const { return _baseCamps; }
    AppleTreeController* TreeController() const { return _treeController.Get(); }
    ResearchCamp* Research() const { return _researchCamp.Get(); }
    Engine::NavMeshSurface* Surface() const { return _surface.Get(); }
    AgentCampController* AgentController() const { return _agentController.get(); }
    bool IsResultPending() const { return static_cast<bool>(_resultDelay); }

    // The coins the result shows and leaving credits: the collected coins
    // with the gold-gain artifact, rounded half to even.
    static int RewardCoins(int collected);

private:
    void InitCamp(const GetCurrencyEventHandler& onDropCoin);
    Engine::Task<void> InitAgentCamp(
        Vexil::Util::DataControl::RowPtr<Vexil::Mendro::StageData> stageData);
    void InitAgentController();
    Engine::Task<void> InitPlayableCamp(int heroID);
    void InitResearchCamp(Quarn::Data::IUpgradeable* userUpgrade,
                          std::function<void()> onAddResearch);
    void BuildNavigation();
    void ArtifactUpward();
    void GetResultView(EResult result);
    void ReleaseChapter();
    void StopResultDelay();

    Engine::Ref<AppleTreeController> _treeController;
    Engine::Ref<Engine::NavMeshSurface> _surface;
    std::vector<Engine::Ref<BaseCamp>> _baseCamps;
    Engine::Ref<ResearchCamp> _researchCamp;
    std::map<Vexil::Mendro::ECampTeam, Engine::Ref<BaseCamp>> _campDict;
    std::unique_ptr<AgentCampController> _agentController;
    int _stageLevel = 0;
    int _userMaxStageLevel = 0;
    float _food = 0.0f;
    int _research = 0;
    int _coin = 0;
    int _diamond = 0;
    bool _isFinished = false;
    bool _released = false;
    // Game time when the stage was ready, for the log line of its end.
    double _startTime = 0.0;
    Engine::RoutineHandle _resultDelay;
};

}  // namespace Quarn::Stage
