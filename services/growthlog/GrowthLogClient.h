#pragma once
// The working part of the growth log, shared by every specialisation of the
// component: it makes records, keeps them in the journal until the log
// service has accepted them, and sends them one at a time, oldest first.
//
// The growth log is off, saying so in one line, when the build has no
// usable endpoint: the settings asset missing or malformed, no host, a host
// that is more than a host name or address with an optional port, or no
// usable token. Off, nothing is recorded, queued or sent.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "services/growthlog/GrowthEventParmsBuilder.h"
#include "services/growthlog/GrowthLogJournal.h"
#include "services/growthlog/GrowthLogRetry.h"
#include "services/growthlog/LogContent.h"

namespace VexilFramework::Analytics {

class GrowthLogClient {
public:
    static constexpr const char* IDEMPOTENCY_HEADER = "Idempotency-Key";

    GrowthLogClient();
    ~GrowthLogClient();
    GrowthLogClient(const GrowthLogClient&) = delete;
    GrowthLogClient& operator=(const GrowthLogClient&) = delete;

    // Picks the deployment's host and starts sending; the loop ends with
    // `lifetime`. A second call does nothing.
    void Initialize(const std::string& userId, Engine::CancellationToken lifetime);
    bool IsInitialized() const { return _isInitialized; }
    // Whether this build can log at all; the first answer of "no" is logged.
    bool IsEnabled();

    // The builder, when given, is released afterwards.
    void LogEvent(const std::string& eventName, std::shared_ptr<const UserProperty> userProperties,
                  const std::shared_ptr<GrowthEventParmsBuilder>& builder);
    // Queues the record; the sender takes it from there.
    void SendLog(const LogContent& record);
    void SetSystemInfo();
    static std::optional<std::string> GetAdId();

    // Per frame: flushes the journal within a second of a write and reports
    // records dropped for room.
    void Update();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    const std::string& UserId() const { return _userId; }
    const std::string& ServerDomain() const { return _serverDomain; }
    const std::shared_ptr<const SystemInfo>& CurrentSystemInfo() const { return _systemInfo; }
    // Null until the first record or the first send.
    GrowthLogJournal* Journal() { return _journal.get(); }
    GrowthLogSendPolicy& Policy() { return _policy; }
    void SetBackoffSeed(uint64_t seed);
    int FailedRounds() const { return _failedRounds; }
    // Real time before which no round starts.
    double NextRoundAt() const { return _nextRoundAt; }

private:
    Engine::Task<void> RunSender(Engine::CancellationToken token);
    Engine::Task<void> SendRound(Engine::CancellationToken token);
    bool ReadyForRound();
    Engine::Http::Request MakeRequest(const std::string& body, const std::string& key) const;
    std::string BodyForSend(const std::string& body) const;
    void Accept(const std::string& key);
    void Reject(const std::string& key, long status);
    void FailRound(const std::string& key, bool answered, long status,
                   std::optional<double> retryAfter);
    void EnsureJournal();
    std::string NextKey();
    bool CheckEndpoint();
    void ReportDropped();

    bool _isInitialized = false;
    std::string _userId;
    std::string _serverDomain;
    std::string _url;
    std::string _projectCode;  // lower case, as every record carries it
    std::optional<bool> _enabled;
    std::shared_ptr<const SystemInfo> _systemInfo;
    std::string _systemInfoText;
    std::unique_ptr<GrowthLogJournal> _journal;
    GrowthLogSendPolicy _policy;
    BackoffSchedule _backoff;
    Engine::Task<void> _sender;

    std::string _keyPrefix;
    uint64_t _keyCounter = 0;
    int _failedRounds = 0;
    // Answered failed rounds of the record at the head of the queue.
    std::string _headKey;
    int _headAnsweredRounds = 0;
    double _nextRoundAt = 0.0;
    double _nextReachabilityCheck = 0.0;
    std::optional<double> _unflushedSince;
};

}  // namespace VexilFramework::Analytics
