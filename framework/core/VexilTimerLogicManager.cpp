/*
 * Keeps the timers in a list of id and shared pointer, drives them from the engine's events and
 * stores them as one JSON list. Init rebuilds the list from the file, AddTimer then configures a
 * loaded timer or creates a new one, and Update advances them. Register is the one place that adds
 * entries, which keeps the ids unique.
 */
#include "framework/core/VexilTimerLogicManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "framework/core/Debug.h"
#include "framework/core/JsonFileManager.h"

using VexilFramework::Core::Debug;
using VexilFramework::Core::JsonFileManager;
using VexilFramework::Util::TimerLogic;
using VexilFramework::Util::TimerState;

void VexilTimerLogicManager::Init() {
    // Loading only adds or replaces entries, so without this a timer missing from the file would
    // survive.
    _timers.clear();
    OnExecuteLoadTimer();
}

VexilTimerLogicManager::TimerPtr VexilTimerLogicManager::AddTimer(const TimerInfo& info) {
    if (info.TimerId.empty()) {
        Debug::LogError("[VEXIL] TimerId는 필수입니다.");
        return nullptr;
    }
    TimerPtr timer = GetTimer(info.TimerId);
    // A known id, perhaps just loaded from the file, keeps its object, so pointers already handed
    // out still refer to the live timer. Only a new one is given the current time as its first
    // start.
    if (!timer) {
        timer = std::make_shared<TimerLogic>();
        timer->OnExecuteFirstStart(Engine::Clock::Now());
        Register(info.TimerId, timer);
    }
    // The timer may outlive this manager; its default save then does nothing.
    Engine::Ref<VexilTimerLogicManager> self(this);
    auto saveAll = [self] {
        if (VexilTimerLogicManager* manager = self.Get())
            manager->SaveAll();
    };
    timer->Init(info, _defaultSaveInterval, saveAll, info.MaxSeconds);
    return timer;
}

VexilTimerLogicManager::TimerPtr VexilTimerLogicManager::GetTimer(
    const std::string& timerId) const {
    for (const auto& [id, timer] : _timers) {
        if (id == timerId)
            return timer;
    }
    return nullptr;
}

void VexilTimerLogicManager::RemoveTimer(const std::string& timerId) {
    // Someone still holding the pointer keeps the timer alive, but this manager no longer updates
    // or saves it. An unknown id changes nothing.
    std::erase_if(_timers, [&](const auto& entry) { return entry.first == timerId; });
}

// Replacing in place keeps the entry's position. If the file holds an id twice, the later state
// wins in the earlier one's place.
void VexilTimerLogicManager::Register(const std::string& timerId, TimerPtr timer) {
    for (auto& entry : _timers) {
        if (entry.first == timerId) {
            entry.second = std::move(timer);
            return;
        }
    }
    _timers.emplace_back(timerId, std::move(timer));
}

void VexilTimerLogicManager::SaveAll() {
    std::vector<TimerState> states;
    states.reserve(_timers.size());
    for (const auto& entry : _timers)
        states.push_back(entry.second->ToState());
    JsonFileManager::SaveJsonFile(_saveFileName, states);
}

void VexilTimerLogicManager::OnExecuteLoadTimer() {
    std::vector<TimerState> states;
    try {
        JsonFileManager::LoadJsonFile(_saveFileName, states);
    } catch (const std::exception& e) {
        // A torn or foreign file must not stop the start; the next save replaces it.
        Engine::Log::Warning("[VEXIL] " + JsonFileManager::FilePath(_saveFileName).string() +
                             " cannot be read and is ignored: " + e.what());
        // A load that failed midway may have left some states behind.
        states.clear();
    }
    const std::string& version = Engine::Application::Version();
    for (const TimerState& state : states) {
        // A state saved under version 1.2.0 is dropped when 1.3.0 runs. The test for an empty
        // version matters when the application's own version is empty too, as the two would then
        // match.
        if (state.Version.empty() || state.Version != version || state.TimerId.empty())
            continue;
        auto timer = std::make_shared<TimerLogic>();
        timer->LoadState(state);
        Register(state.TimerId, std::move(timer));
    }
}

void VexilTimerLogicManager::Update() {
    // A snapshot, so a callback may add or remove timers.
    auto timers = _timers;
    for (const auto& [id, timer] : timers) {
        // Skips a timer that an earlier callback in this pass removed or replaced. One added
        // during the pass waits for the next Update.
        if (GetTimer(id) == timer)
            timer->Update();
    }
}

void VexilTimerLogicManager::OnApplicationPause(bool paused) {
    auto timers = _timers;
    for (const auto& entry : timers)
        entry.second->OnApplicationPause(paused);
    // Saved last, so that the file reflects what the timers did on pause or resume.
    SaveAll();
}

void VexilTimerLogicManager::OnApplicationQuit() {
    SaveAll();
}
