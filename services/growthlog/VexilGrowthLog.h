/*
 * Joins a game's growth log to GrowthLogClient and to the framework's timers. Initialize has to
 * run before OnStartRetentionLog, which adds a timer whose end calls OnExecuteSendRetentionLog;
 * that method, like the other event hooks, goes through LogEvent to the client. Frame, pause and
 * quit notices are passed on to the same client.
 */
#pragma once
// The framework's growth-log component: the game specialises it once, with
// its own user properties. In this game its live use is the retention log,
// one "playtime" record per 30 s of game time up to 7200 s per application
// version, counted by the framework timer "VexilRetentionLog".
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Object.h"
#include "framework/core/Debug.h"
#include "framework/core/SingletonBehaviour.h"
#include "framework/core/VexilTimerLogicManager.h"
#include "services/growthlog/GrowthEventParmsBuilder.h"
#include "services/growthlog/GrowthLogClient.h"
#include "services/growthlog/LogContent.h"
#include "services/growthlog/UserProperty.h"
#include "services/growthlog/VexilAnalyticsConfig.h"
#include "services/growthlog/VexilGrowthCEventType.h"

namespace VexilFramework::Analytics {

inline constexpr const char* RETENTION_TIMER_ID = "VexilRetentionLog";

// T is the deriving class itself, as the cast of this to T* in OnStartRetentionLog requires.
template <class T>
class VexilGrowthLog : public Util::SingletonBehaviour<T> {
public:
    using BuilderPtr = std::shared_ptr<GrowthEventParmsBuilder>;

    void Initialize(const std::string& userId) {
        _client.Initialize(userId, this->DestroyCancellationToken());
    }

    void OnStartRetentionLog(int sendInterval, int saveInterval, int maxSeconds) {
        // Returns before the flag is set, so a later call after Initialize can still start the
        // log.
        if (!_client.IsInitialized()) {
            Core::Debug::Log("[VEXIL] 초기화 함수를 먼저 실행해주세요.");
            return;
        }
        if (_isRetentionStarted)
            return;
        // Set even if the log turns out to be disabled, so only the first call after Initialize
        // asks.
        _isRetentionStarted = true;
        // Off, there is nothing to count play for.
        if (!_client.IsEnabled())
            return;
        VexilTimerLogicManager* timers = VexilTimerLogicManager::Instance();
        timers->Init();
        TimerInfo info;
        info.TimerId = RETENTION_TIMER_ID;
        info.DurationSeconds = static_cast<float>(sendInterval);
        // The timer may outlive this component, so the callback keeps a Ref and tests it before
        // each use.
        Engine::Ref<T> self(static_cast<T*>(this));
        info.OnTimerEnd = [self] {
            if (T* log = self.Get())
                log->OnExecuteSendRetentionLog();
        };
        info.SaveInterval = saveInterval;
        info.UseRealtime = false;
        info.UseLocalSave = true;
        info.MaxSeconds = maxSeconds;
        if (auto timer = timers->AddTimer(info))
            timer->Start();
        Core::Debug::Log("[VEXIL] RetentionLog Start.");
    }

    // Fixed events take the configuration's word on user properties; the overload below leaves
    // that to the caller.
    void LogEvent(VexilGrowthCEventType type, const BuilderPtr& builder) {
        LogEvent(EventName(type), VexilAnalyticsConfig::CONTAIN_USERPROPERTY(), builder);
    }

    void LogEvent(const std::string& eventName, bool containProperty, const BuilderPtr& builder) {
        _client.LogEvent(eventName, containProperty ? GetUserProperties() : nullptr, builder);
    }

    void SendLog(const LogContent& record) { _client.SendLog(record); }
    std::optional<std::string> GetAdId() { return GrowthLogClient::GetAdId(); }
    // This platform has no such identifier.
    std::optional<std::string> GetIdfa() { return std::nullopt; }
    void SetSystemInfo() { _client.SetSystemInfo(); }

    void OnExecuteSendRetentionLog() {
        // Looked up by id at each end, as the callback carries only the component.
        auto timer = VexilTimerLogicManager::Instance()->GetTimer(RETENTION_TIMER_ID);
        if (!timer) {
            Core::Debug::LogError("[VEXIL] TimerLogic 탐색 에러");
            return;
        }
        BuilderPtr builder = GrowthEventParmsBuilder::Create();
        // Whole seconds, cut off: 59.9 gives 59.
        builder->Add("totalPlayTime", static_cast<int>(timer->ToState().TotalSeconds));
        LogEvent(VexilGrowthCEventType::Playtime, builder);
    }

    virtual std::shared_ptr<const UserProperty> GetUserProperties() = 0;

    bool IsInitialized() const { return _client.IsInitialized(); }
    bool IsRetentionStarted() const { return _isRetentionStarted; }
    GrowthLogClient& Client() { return _client; }

    // A subclass that overrides one of these three must call this version too, or the client
    // misses the notice.
    void Update() override { _client.Update(); }
    void OnApplicationPause(bool paused) override { _client.OnApplicationPause(paused); }
    void OnApplicationQuit() override { _client.OnApplicationQuit(); }

private:
    bool _isRetentionStarted = false;
    GrowthLogClient _client;
};

}  // namespace VexilFramework::Analytics
