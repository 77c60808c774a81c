/*
 * Writes each log record to a journal on the device and sends the records one at a time, oldest
 * first, until the log service accepts or refuses them. LogEvent builds a record and SendLog
 * appends it; the loop started by Initialize waits until a round is allowed and then posts the
 * head of the journal. Each round ends in Accept, Reject or FailRound, which decide whether the
 * record stays and when the next round may start. Records may be logged before Initialize, since
 * the journal opens on first need. Update must be called regularly to flush new records; pausing
 * and quitting flush at once.
 */
#include "services/growthlog/GrowthLogClient.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Json.h"
#include "engine/platform/PhoneBridge.h"
#include "engine/task/Scheduler.h"
#include "framework/core/Debug.h"
#include "framework/core/VexilBuildSetting.h"
#include "framework/localization/CountryLanguageMapper.h"
#include "services/growthlog/GrowthLogEndpoint.h"
#include "services/growthlog/VexilAnalyticsConfig.h"

namespace VexilFramework::Analytics {
namespace {

using Core::Debug;
using Core::VexilBuildSetting;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A stable seed from the user id, so each device keeps its own jitter.
uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        // Each byte is mixed in before the multiplication; unsigned overflow wraps around, so the
        // same text gives the same seed on every run.
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string RandomKeyPrefix() {
    std::random_device device;
    // Two draws fill 64 bits. The hex digits are then taken lowest four bits first, so a value
    // ending in 3f gives a prefix starting with "f3".
    uint64_t value = (static_cast<uint64_t>(device()) << 32) ^ device();
    static const char* HEX = "0123456789abcdef";
    std::string prefix;
    for (int i = 0; i < 16; ++i)
        prefix.push_back(HEX[(value >> (4 * i)) & 0xF]);
    return prefix;
}

double Now() {
    return Engine::Time::RealtimeSinceStartup();
}

bool IsServiceBuild() {
    return VexilBuildSetting::Deploy() == VexilBuildSetting::EDeploy::SERVICE;
}

}  // namespace

GrowthLogClient::GrowthLogClient() : _backoff(0, 5.0, 900.0), _keyPrefix(RandomKeyPrefix()) {
    // Replaces the schedule built in the initializer list with one that takes its base and cap
    // from the policy. The seed is 0 until Initialize has a user id.
    SetBackoffSeed(0);
}

GrowthLogClient::~GrowthLogClient() {
    if (_journal)
        _journal->Flush();
}

// Rebuilds the schedule whole; the count of failed rounds is kept elsewhere and is not changed.
void GrowthLogClient::SetBackoffSeed(uint64_t seed) {
    _backoff = BackoffSchedule(seed, _policy.backoffBaseSeconds, _policy.backoffCapSeconds);
}

void GrowthLogClient::Initialize(const std::string& userId, Engine::CancellationToken lifetime) {
    if (_isInitialized)
        return;
    _userId = userId;
    // Set even when the log turns out to be off, so a later call neither changes the user id nor
    // starts a sender.
    _isInitialized = true;
    if (!IsEnabled())
        return;
    SetBackoffSeed(Fnv1a(userId));
    // Opened before the sender starts, so records left on the device can go out even if nothing
    // new is logged.
    EnsureJournal();
    _sender = RunSender(std::move(lifetime));
    _sender.Forget();
}

bool GrowthLogClient::IsEnabled() {
    // The answer is worked out once and kept, so the reason for being off is logged once and not
    // for every event.
    if (!_enabled)
        _enabled = CheckEndpoint();
    return *_enabled;
}

// Checks the settings asset, then the host, then the token, and stops at the first that fails. The
// address and project code are stored only after all have passed, so a disabled client holds none
// of them.
bool GrowthLogClient::CheckEndpoint() {
    auto off = [](const std::string& why) {
        Debug::LogWarning("[VEXIL] The growth log is off: " + why);
        return false;
    };
    const VexilAnalyticsConfig* config = VexilAnalyticsConfig::Instance();
    if (config == nullptr)
        return off("its settings asset VexilAnalyticsConfig is missing or cannot be read.");
    if (!config->Problem().empty())
        return off("its settings asset VexilAnalyticsConfig is malformed: " + config->Problem() +
                   ".");
    std::string host = VexilBuildSetting::IsDevEnvironment()
                           ? VexilAnalyticsConfig::DEV_SERVER_DOMAIN()
                           : VexilAnalyticsConfig::SERVICE_SERVER_DOMAIN();
    if (host.empty())
        return off("this build names no log-service host, so nothing is recorded or sent.");
    std::optional<std::string> url = GrowthLogEndpoint::Url(host);
    if (!url)
        return off(
            "the log-service host of this build is not a host name or address with an optional "
            "port.");
    if (!GrowthLogEndpoint::IsValidToken(VexilAnalyticsConfig::JWT_TOKEN()))
        return off("the bearer token of this build is missing or not fit for a header.");
    _serverDomain = host;
    _url = *url;
    _projectCode = Lower(VexilAnalyticsConfig::PROJECT_CODE());
    return true;
}

// The builder is handed in for good: its parameters are moved into the record and it goes back to
// the pool. That happens even when the log is off, so callers need not release it themselves.
void GrowthLogClient::LogEvent(const std::string& eventName,
                               std::shared_ptr<const UserProperty> userProperties,
                               const std::shared_ptr<GrowthEventParmsBuilder>& builder) {
    if (IsEnabled()) {
        SetSystemInfo();
        LogContent record;
        record.ProjectCode = _projectCode;
        record.Userid = _userId;
        record.EventName = eventName;
        record.UserProperties = std::move(userProperties);
        // Must come before the Release below, which clears the parameters.
        if (builder)
            record.EventParams = builder->TakeDictionary();
        record.Timestamp = Engine::Clock::Now();
        record.SystemInfo = _systemInfo;
        SendLog(record);
    }
    if (builder)
        builder->Release();
}

void GrowthLogClient::SendLog(const LogContent& record) {
    if (!IsEnabled())
        return;
    EnsureJournal();
    // The device text is serialized once and reused, but only when the record points to this
    // client's own SystemInfo object. A record with another one, or none, is written in full.
    std::string body = record.SystemInfo == _systemInfo && _systemInfo
                           ? record.ToJsonText(_systemInfoText)
                           : record.ToJsonText();
    // A development build shows what it sends, but never whom it is about.
    if (!IsServiceBuild())
        Debug::Log("[VEXIL] SendLogSingle => " + MaskIdentifiers(body));
    // Nothing is sent here: the record waits in the journal for the sender, under a key that stays
    // the same through every retry.
    _journal->Append(NextKey(), std::move(body));
}

// Filled once per client, so all records it logs share one session id, made of the device id and
// the time of the first record in milliseconds.
void GrowthLogClient::SetSystemInfo() {
    if (_systemInfo)
        return;
    auto info = std::make_shared<SystemInfo>();
    const std::string& deviceId = Engine::Application::DeviceUniqueIdentifier();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        Engine::Clock::Now().time_since_epoch());
    info->SessionID = deviceId + "_" + std::to_string(ms.count());
    info->Adid = GetAdId();
    info->DeviceID = deviceId;
    info->ClientVersion = Engine::Application::Version();
    info->PhoneModel = Engine::Application::PlatformName();
    info->Country = CountryLanguageMapper::GetCurrentCountryCodeString();
    _systemInfoText = info->ToJsonText();
    _systemInfo = std::move(info);
}

// A failing phone call costs only the advertising id: the exception is logged and the record goes
// on without it.
std::optional<std::string> GrowthLogClient::GetAdId() {
    try {
        return Engine::PhoneBridge::Current().GetAdvertisingId();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Failed to get AdId: ") + e.what());
        return std::nullopt;
    }
}

void GrowthLogClient::EnsureJournal() {
    if (_journal)
        return;
    const auto& folder = Engine::Application::PersistentDataPath();
    _journal = std::make_unique<GrowthLogJournal>(folder / GrowthLogJournal::FILE_NAME);
    _journal->Open();
}

// The random prefix sets this client's keys apart from those an earlier run left in the journal,
// since the counter alone could repeat. A counter at 4 yields the prefix followed by "-5".
std::string GrowthLogClient::NextKey() {
    return _keyPrefix + "-" + std::to_string(++_keyCounter);
}

// One round at a time: the next wait begins only after the round has ended, so two records are
// never posted at once. The loop has no exit of its own; the token is what ends its waits.
Engine::Task<void> GrowthLogClient::RunSender(Engine::CancellationToken token) {
    for (;;) {
        auto ready = Engine::WaitUntil([this] { return ReadyForRound(); }, token);
        co_await ready;
        auto round = SendRound(token);
        co_await round;
    }
}

// Run repeatedly while the sender waits, so the cheap tests come first and reachability is asked
// last.
bool GrowthLogClient::ReadyForRound() {
    if (!_journal || _journal->Count() == 0)
        return false;
    double now = Now();
    if (now < _nextRoundAt || now < _nextReachabilityCheck)
        return false;
    if (Engine::Application::InternetReachability() == Engine::Reachability::NotReachable) {
        // While offline, the network state is asked again only after this interval, not on each
        // poll.
        _nextReachabilityCheck = now + _policy.reachabilityCheckSeconds;
        return false;
    }
    return true;
}

// Sends the oldest record, trying several times within the round. ReadyForRound has just seen a
// record in the journal, which is why the head is used without a test for null.
Engine::Task<void> GrowthLogClient::SendRound(Engine::CancellationToken token) {
    const GrowthLogJournal::Entry* head = _journal->Oldest();
    // Key and body are copied, because the journal can change while the posts below are awaited
    // and the head pointer might not outlive that.
    const std::string key = head->key;
    const std::string body = BodyForSend(head->body);
    // The count of answered rounds belongs to one record, so a new head starts again from zero.
    if (key != _headKey) {
        _headKey = key;
        _headAnsweredRounds = 0;
    }
    // Marks the record as being sent. FailRound lifts the mark; Accept and Reject remove the
    // record instead.
    _journal->SetInFlight(key);
    bool answered = false;
    long lastStatus = 0;
    std::optional<double> retryAfter;
    for (int attempt = 1; attempt <= _policy.attemptsPerRound; ++attempt) {
        auto post = Engine::Http::PostAsync(MakeRequest(body, key), token);
        Engine::Http::Response response = co_await post;
        SendOutcome outcome = ClassifyAnswer(response);
        if (outcome == SendOutcome::Accepted) {
            Accept(key);
            co_return;
        }
        if (outcome == SendOutcome::Rejected) {
            Reject(key, response.status);
            co_return;
        }
        if (outcome == SendOutcome::RateLimited) {
            if (auto header = response.Header("retry-after"))
                retryAfter = ParseRetryAfter(*header, Engine::Clock::Now());
            // Leaves the loop but not the round: more attempts now would meet the same limit, and
            // FailRound still has to set the wait. A round that is only rate-limited does not
            // count as answered, so it brings the record no closer to being dropped.
            break;
        }
        // Status 0 means no answer came. Only real answers count against the record, so a long
        // time without a connection never uses up its rounds.
        if (response.status != 0) {
            answered = true;
            lastStatus = response.status;
        }
        auto gap = Engine::Delay(_policy.attemptGapSeconds, Engine::DelayType::Realtime, token);
        co_await gap;
    }
    FailRound(key, answered, lastStatus, retryAfter);
}

Engine::Http::Request GrowthLogClient::MakeRequest(const std::string& body,
                                                   const std::string& key) const {
    Engine::Http::Request request;
    request.url = _url;
    request.body = body;
    // The record's key goes along as the idempotency header, so a repeat after a lost answer can
    // be recognised as the same record.
    request.headers = {{"Content-Type", "application/json"},
                       {"Authorization", "Bearer " + VexilAnalyticsConfig::JWT_TOKEN()},
                       {IDEMPOTENCY_HEADER, key}};
    request.connectTimeoutMs = _policy.connectTimeoutMs;
    request.timeoutMs = _policy.timeoutMs;
    request.maxResponseBytes = _policy.maxResponseBytes;
    return request;
}

// A record made before Initialize carries the user id it is sent with.
std::string GrowthLogClient::BodyForSend(const std::string& body) const {
    // Looks for the exact text the record writer produces, with no space after the colon. For user
    // "u42" it searches for "Userid":"u42", and a match sends the stored body unchanged, without
    // parsing it.
    std::string current = "\"Userid\":";
    AppendJsonString(current, _userId);
    if (body.find(current) != std::string::npos)
        return body;
    // Parsing runs with exceptions off: a body that is not a JSON object is sent as it stands
    // instead of ending the sender loop.
    Engine::Json record = Engine::Json::parse(body, nullptr, false);
    if (!record.is_object())
        return body;
    record["Userid"] = _userId;
    return record.dump();
}

// Success also resets the backoff, so the next record may go out without delay.
void GrowthLogClient::Accept(const std::string& key) {
    _journal->Remove(key);
    _failedRounds = 0;
    _headKey.clear();
}

// A refusal is final for the record, since sending it again would get the same answer. The service
// did respond, so the failure count is reset and the next record need not wait.
void GrowthLogClient::Reject(const std::string& key, long status) {
    Debug::LogWarning("[VEXIL] The log service refused a record with status " +
                      std::to_string(status) + "; the record is dropped.");
    _journal->Remove(key);
    _failedRounds = 0;
    _headKey.clear();
}

// Ends a round without a verdict: the record normally stays at the head and the next round is put
// off.
void GrowthLogClient::FailRound(const std::string& key, bool answered, long status,
                                std::optional<double> retryAfter) {
    _journal->SetInFlight("");
    ++_failedRounds;
    // The count rises only for answered rounds. With a limit of 3, the third such round drops the
    // record, so one that the service cannot digest does not block those behind it. The backoff is
    // not reset here, as the service is still failing.
    if (answered && ++_headAnsweredRounds >= _policy.maxAnsweredRoundsPerRecord) {
        Debug::LogWarning("[VEXIL] The log service failed a record in " +
                          std::to_string(_headAnsweredRounds) + " rounds (last status " +
                          std::to_string(status) + "); the record is dropped.");
        _journal->Remove(key);
        _headKey.clear();
    }
    double wait = _backoff.NextDelay(_failedRounds);
    // A server's wish can lengthen the wait but not shorten it, and only up to the cap. With a
    // backoff of 20 seconds and a cap of 60, a wish of 120 gives 60 and a wish of 5 leaves 20.
    if (retryAfter)
        wait = std::max(wait, std::min(*retryAfter, _policy.retryAfterCapSeconds));
    _nextRoundAt = Now() + wait;
}

// Groups writes: records are flushed about a second after Update first sees them. Seen at 10.0,
// they are flushed by the first call at 11.0 or later; records added meanwhile do not move that
// time, so steady logging cannot put the flush off.
void GrowthLogClient::Update() {
    if (!_journal || !_journal->HasUnflushed())
        return;
    double now = Now();
    if (!_unflushedSince)
        _unflushedSince = now;
    if (now - *_unflushedSince < 1.0)
        return;
    _journal->Flush();
    _unflushedSince.reset();
    ReportDropped();
}

// Reported from the flush paths rather than on each append, so a full queue gives one warning with
// a total instead of one per record.
void GrowthLogClient::ReportDropped() {
    size_t dropped = _journal ? _journal->TakeDropped() : 0;
    if (dropped > 0)
        Debug::LogWarning("[VEXIL] The growth log queue is full; its " + std::to_string(dropped) +
                          " oldest records were dropped.");
}

// A paused app may be ended without notice, so the flush does not wait for Update's second.
// Resuming needs no work here.
void GrowthLogClient::OnApplicationPause(bool paused) {
    if (!paused || !_journal)
        return;
    _journal->Flush();
    _unflushedSince.reset();
    ReportDropped();
}

void GrowthLogClient::OnApplicationQuit() {
    OnApplicationPause(true);
}

}  // namespace VexilFramework::Analytics
