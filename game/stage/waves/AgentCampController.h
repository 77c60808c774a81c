#pragma once
// The Zombie camp's schedule: the stage's wave rows in order, each waiting
// its wave_time of game time and then sending its units one a frame, or,
// for a boss row, starting the boss's walk; beside it a timer that warns of
// every elite wave ten seconds ahead. It knows nothing of units or camps:
// it raises events that the stage model turns into units and the walk.
#include <memory>
#include <vector>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "game/stage/StageEvents.h"
#include "game/stage/waves/EnemyCampData.h"

namespace Quarn::Stage {

class AgentCampController {
public:
    static constexpr float WAVE_SPAWN_DELAY = 10.0f;

    explicit AgentCampController(EnemyCampData campData);
    ~AgentCampController();
    AgentCampController(const AgentCampController&) = delete;
    AgentCampController& operator=(const AgentCampController&) = delete;

    // (attackTeam, defenseTeam, unit, class): one unit asked for.
    CreateUnitEventHandler OnCreateUnit;
    BossMovementEventHandler OnBossMovement;
    // The elite warning.
    WaveInfo OnWaveInfo;

    // Works out the elite times and starts both loops, neither awaited.
    void Init();
    // Stops every wait, unit and boss step; raises nothing afterwards.
    void Release();

    const EnemyCampData& CampData() const { return _campData; }
    // Start times of the elite waves from the start of the loop; the elite
    // timer takes them off as it warns.
    const std::vector<float>& EliteWaveTimes() const { return _eliteWaveTimes; }
    bool IsRunning() const { return _ctsWave != nullptr; }

private:
    void CheckEliteWave();
    Engine::Task<void> WaveAsync(Engine::CancellationToken token);
    Engine::Task<void> EliteWaveAsync(Engine::CancellationToken token);
    Engine::Task<void> UnitWave(Engine::CancellationToken token, int count,
                                Vexil::Mendro::EUnit waveUnit, Vexil::Mendro::EClass unitClass);
    Engine::Task<void> BossWave(Engine::CancellationToken token, float waveTime);
    static void Cancel(std::unique_ptr<Engine::CancellationTokenSource>& source);

    EnemyCampData _campData;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsWave;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsEliteWave;
    std::vector<float> _eliteWaveTimes;
};

}  // namespace Quarn::Stage
