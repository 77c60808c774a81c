/*
 * Puts an in-process answerer behind the growth log's HTTP requests and gives tests short ways to
 * log records and watch the queue. The fixture starts the engine, makes the network reachable,
 * sets the endpoint and installs the fake before a test first asks for the manager. Requests then
 * end in Answer, which stores them and picks the next scripted status or the default. Tests read
 * the stored requests while the HTTP worker may be adding more, so both sides take the same mutex.
 */
#include "GrowthLogTestSupport.h"

#include "engine/core/Application.h"
#include "services/growthlog/VexilAnalyticsConfig.h"

namespace ZembrantTest {

using VexilFramework::Analytics::GrowthEventParmsBuilder;
using VexilFramework::Analytics::VexilAnalyticsConfig;

// Names are compared with their case. A missing header and an empty one both give an empty string.
std::string FakeLogService::Seen::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (key == name)
            return value;
    }
    return {};
}

// The transport keeps a pointer to this object, so it must be removed before the object dies;
// EngineTest::TearDown does that while the fixture still exists.
void FakeLogService::Install() {
    Engine::Http::SetTransportForTests(
        [this](const Engine::Http::Request& request) { return Answer(request); });
}

void FakeLogService::Script(std::vector<long> statuses) {
    std::lock_guard lock(_mutex);
    // Replaces whatever was left of an earlier script.
    _script.assign(statuses.begin(), statuses.end());
}

void FakeLogService::SetDefaultStatus(long status) {
    std::lock_guard lock(_mutex);
    _default = status;
}

void FakeLogService::SetRetryAfter(std::string value) {
    std::lock_guard lock(_mutex);
    _retryAfter = std::move(value);
}

std::vector<FakeLogService::Seen> FakeLogService::Requests() const {
    std::lock_guard lock(_mutex);
    return _seen;
}

size_t FakeLogService::Count() const {
    std::lock_guard lock(_mutex);
    return _seen.size();
}

int FakeLogService::MostAtOnce() const {
    std::lock_guard lock(_mutex);
    return _mostAtOnce;
}

Engine::Http::Response FakeLogService::Answer(const Engine::Http::Request& request) {
    std::lock_guard lock(_mutex);
    _mostAtOnce = std::max(_mostAtOnce, ++_atOnce);
    _seen.push_back({request.url, request.headers, request.body});
    long status = _default;
    if (!_script.empty()) {
        status = _script.front();
        _script.pop_front();
    }
    Engine::Http::Response response;
    response.status = status;
    if (status == 0)
        response.error = "no answer";
    if (status == 429 && !_retryAfter.empty())
        response.headers.emplace_back("retry-after", _retryAfter);
    --_atOnce;
    return response;
}

void GrowthLogTest::SetUp() {
    EngineTest::SetUp();
    Engine::Application::SetReachabilityForTests(Engine::Reachability::ViaLocalNetwork);
    SetEndpoint(HOST);
    _service.Install();
}

void GrowthLogTest::SetEndpoint(const std::string& host) {
    VexilAnalyticsConfig* config = VexilAnalyticsConfig::Instance();
    ASSERT_NE(config, nullptr);
    config->SetServerDomains(host, host);
    config->SetJwtToken(TOKEN);
    config->SetProjectCode("Zembrant");
    config->SetContainUserProperty(false);
}

Quarn::Analytics::GrowthLogManager& GrowthLogTest::Manager() {
    return *Quarn::Analytics::GrowthLogManager::Instance();
}

Quarn::Analytics::GrowthLogManager& GrowthLogTest::Initialized() {
    Manager().Initialize(Engine::Application::DeviceUniqueIdentifier());
    return Manager();
}

void GrowthLogTest::LogNumbered(int seq) {
    auto builder = GrowthEventParmsBuilder::Create();
    builder->Add("seq", seq);
    Manager().LogEvent("numbered", false, builder);
}

int GrowthLogTest::SeqOf(const Engine::Json& record) {
    // Parameter values travel as text, so 1 is sent as "1"; reading it as a JSON number would
    // throw.
    return std::stoi(record.at("EventParams").at("seq").get<std::string>());
}

bool GrowthLogTest::StepUntilSeen(size_t count) {
    return StepUntilAnswered([&] { return _service.Count() >= count; });
}

size_t GrowthLogTest::QueueCount() {
    auto* journal = Client().Journal();
    // Without a journal the count is 0, the same as for an emptied queue.
    return journal ? journal->Count() : 0;
}

}  // namespace ZembrantTest
