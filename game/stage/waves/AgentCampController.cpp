/*
 * Plays a camp's wave rows as two independent timed loops that report through events. Init works
 * out the elite times, then starts WaveAsync, which waits out each row and launches UnitWave or
 * BossWave, and EliteWaveAsync, which raises the warnings. Each loop has its own cancellation
 * source, and the unit and boss steps share the wave loop's token, so Release stops them along
 * with it.
 */
#include "game/stage/waves/AgentCampController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/AgentWaveData.h"
#include "game/stage/StageSound.h"

namespace Quarn::Stage {

using Vexil::Mendro::AgentWaveData;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EClass;
using Vexil::Mendro::EUnit;
using Vexil::Util::DataControl::GetData;

namespace {

// A wait the data gives as negative is no wait at all.
double Seconds(float seconds) {
    return std::max(0.0, static_cast<double>(seconds));
}

}  // namespace

AgentCampController::AgentCampController(EnemyCampData campData) : _campData(std::move(campData)) {}

AgentCampController::~AgentCampController() {
    Release();
}

void AgentCampController::Init() {
    // Has to run before the elite loop starts, because that loop ends as soon as it finds the list
    // empty.
    CheckEliteWave();
    _ctsEliteWave = std::make_unique<Engine::CancellationTokenSource>();
    _ctsWave = std::make_unique<Engine::CancellationTokenSource>();
    WaveAsync(_ctsWave->Token()).Forget();
    EliteWaveAsync(_ctsEliteWave->Token()).Forget();
}

// Every row's wave_time counts toward the elite times, rows without units too.
void AgentCampController::CheckEliteWave() {
    // A running total: rows of 20, 15 and 30 seconds with only the third elite give a single
    // entry, 65.
    float sum = 0.0f;
    for (int id : _campData.WaveIds()) {
        auto row = GetData<AgentWaveData>::Find(id);
        sum += row->wave_time;
        if (row->EClass == EClass::Elite)
            _eliteWaveTimes.push_back(sum);
    }
}

void AgentCampController::Cancel(std::unique_ptr<Engine::CancellationTokenSource>& source) {
    // Moving the source out leaves the member null before Cancel runs, so IsRunning is already
    // false for code that reacts to the cancellation, and a second Release finds nothing to
    // cancel.
    std::unique_ptr<Engine::CancellationTokenSource> taken = std::move(source);
    if (taken)
        taken->Cancel();
}

void AgentCampController::Release() {
    Cancel(_ctsWave);
    Cancel(_ctsEliteWave);
    OnCreateUnit.Clear();
    OnWaveInfo.Clear();
}

// The steps are not awaited: a row's wait begins as the previous row's units
// start coming, so wave_time is the time between the starts of two waves.
Engine::Task<void> AgentCampController::WaveAsync(Engine::CancellationToken token) {
    // The loop walks its own copy, which lives across the waits whatever happens to the camp
    // data's list.
    std::vector<int> waveIds = _campData.WaveIds();
    for (int id : waveIds) {
        auto row = GetData<AgentWaveData>::Find(id);
        if (row->EUnit == EUnit::None) {
            auto frame = Engine::NextFrame(token);
            co_await frame;
            continue;
        }
        auto wait = Engine::Delay(Seconds(row->wave_time), Engine::DelayType::Scaled, token);
        co_await wait;
        if (row->EClass == EClass::Boss) {
            // BossWave waits the same wave_time again, so with 20 seconds the boss moves 40
            // seconds after its row's turn began.
            BossWave(token, row->wave_time).Forget();
        } else {
            UnitWave(token, row->wave_unit_count, row->EUnit, row->EClass).Forget();
        }
    }
}

Engine::Task<void> AgentCampController::UnitWave(Engine::CancellationToken token, int count,
                                                 EUnit waveUnit, EClass unitClass) {
    ECampTeam team = _campData.Team();
    for (int i = 0; i < count; ++i) {
        // Checked before each unit, since a handler of the previous one may have released the
        // controller.
        if (token.IsCancellationRequested())
            co_return;
        OnCreateUnit.Invoke(team, ECampTeam::Human, waveUnit, unitClass);
        StageSound::PlaySFX(Vexil::Mendro::ESFX::Attack_Spore);
        auto frame = Engine::NextFrame(token);
        co_await frame;
    }
}

Engine::Task<void> AgentCampController::BossWave(Engine::CancellationToken token, float waveTime) {
    auto wait = Engine::Delay(Seconds(waveTime), Engine::DelayType::Scaled, token);
    co_await wait;
    OnBossMovement.Invoke();
}

Engine::Task<void> AgentCampController::EliteWaveAsync(Engine::CancellationToken token) {
    float elapsed = 0.0f;
    while (!_eliteWaveTimes.empty()) {
        float start = _eliteWaveTimes.front() - WAVE_SPAWN_DELAY;
        // Delays run one after another, so each is the gap since the previous warning: elite waves
        // at 30 and 70 warn at 20 and 60, by waits of 20 and 40.
        float wait = start - elapsed;
        elapsed = start;
        // Removed before the wait, so EliteWaveTimes no longer lists the wave whose warning is
        // being timed.
        _eliteWaveTimes.erase(_eliteWaveTimes.begin());
        auto delay = Engine::Delay(Seconds(wait), Engine::DelayType::Scaled, token);
        co_await delay;
        OnWaveInfo.Invoke(Engine::Time::DeltaTime() + WAVE_SPAWN_DELAY);
    }
}

}  // namespace Quarn::Stage
