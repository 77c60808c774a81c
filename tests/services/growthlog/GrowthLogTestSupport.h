#pragma once
// A fresh engine with the growth log pointed at a stand-in log service: a
// fake transport that answers on the HTTP worker at once, or the local
// HTTPS server.
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Http.h"
#include "engine/platform/Json.h"
#include "services/growthlog/GrowthLogManager.h"
#include "support/EngineTest.h"

namespace ZembrantTest {

// Stands in for the log service behind Engine::Http's transport hook.
class FakeLogService {
public:
    struct Seen {
        std::string url;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::string Header(const std::string& name) const;
        Engine::Json Json() const { return Engine::Json::parse(body); }
    };

    // Installs itself as the transport.
    void Install();
    // Statuses in turn, then the default (200). A status of 0 is no answer.
    void Script(std::vector<long> statuses);
    void SetDefaultStatus(long status);
    void SetRetryAfter(std::string value);

    std::vector<Seen> Requests() const;
    size_t Count() const;
    // The most exchanges that were ever under way at once.
    int MostAtOnce() const;

private:
    Engine::Http::Response Answer(const Engine::Http::Request& request);

    mutable std::mutex _mutex;
    std::deque<long> _script;
    long _default = 200;
    std::string _retryAfter;
    std::vector<Seen> _seen;
    int _atOnce = 0;
    int _mostAtOnce = 0;
};

class GrowthLogTest : public EngineTest {
public:
    static constexpr const char* TOKEN = "tok3n.S3CRET-value_42";
    static constexpr const char* HOST = "logs.zembrant.test";

protected:
    void SetUp() override;
    // The journal and the timer file are flushed to disk again and again.
    std::filesystem::path DataDirBase() const override { return MemoryTempBase(); }

    // Points both deployments at the host, with the test token.
    static void SetEndpoint(const std::string& host);
    Quarn::Analytics::GrowthLogManager& Manager();
    // The manager initialised as start-up does it, without the retention log.
    Quarn::Analytics::GrowthLogManager& Initialized();
    VexilFramework::Analytics::GrowthLogClient& Client() { return Manager().Client(); }
    // Logs a custom record whose "seq" parameter is the number.
    void LogNumbered(int seq);
    static int SeqOf(const Engine::Json& record);
    // Steps until the fake service has seen `count` requests.
    bool StepUntilSeen(size_t count);
    size_t QueueCount();

    FakeLogService _service;
};

}  // namespace ZembrantTest
