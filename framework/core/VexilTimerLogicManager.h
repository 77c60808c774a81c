#pragma once
// Named repeating timers that count across runs. All of them are saved
// together to "timers.json" at their save intervals, on pause, resume and
// quit, and restored when the manager starts if the same application version
// wrote them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/SingletonBehaviour.h"
#include "framework/core/TimerInfo.h"
#include "framework/core/TimerLogic.h"

class VexilTimerLogicManager
    : public VexilFramework::Util::SingletonBehaviour<VexilTimerLogicManager> {
public:
    using TimerPtr = std::shared_ptr<VexilFramework::Util::TimerLogic>;

    // Discards the timers in memory and reloads the file.
    void Init() override;
    // Registers or reconfigures the timer; does not start it. Null without an id.
    TimerPtr AddTimer(const TimerInfo& info);
    TimerPtr GetTimer(const std::string& timerId) const;
    void RemoveTimer(const std::string& timerId);
    // Throws when the file cannot be written.
    void SaveAll();
    // A file that cannot be read is reported and counts as no file.
    void OnExecuteLoadTimer();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Register(const std::string& timerId, TimerPtr timer);

    // In the order the ids were first registered, which is the file's order.
    std::vector<std::pair<std::string, TimerPtr>> _timers;
    std::string _saveFileName = "timers.json";
    int _defaultSaveInterval = 5;
};
