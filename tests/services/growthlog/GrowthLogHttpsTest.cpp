// The growth log against the local HTTPS server: verified connections
// only, and a slow, silent or resetting service ends in a time-out and a
// back-off with the record kept.
#include <gtest/gtest.h>

#include "GrowthLogTestSupport.h"
#include "engine/core/Time.h"
#include "support/HttpsTestServer.h"

namespace ZembrantTest {
namespace {

using namespace std::chrono_literals;

// Drives the growth log client through TLS to an HTTPS server started by the test. Serve starts
// the server, registers its authority if asked and sets the endpoint, so it runs before
// Initialized and LogNumbered. A test then steps the engine until the queue empties or a round of
// attempts has failed, and compares what the server received with what the client still holds. The
// parameterized fixtures vary the certificate or the server's answer.
class GrowthLogHttpsTest : public GrowthLogTest {
protected:
    void SetUp() override {
        GrowthLogTest::SetUp();
        Engine::Http::SetTransportForTests(nullptr);
        Engine::Time::SetTimeScale(0.0f);  // no retention records meanwhile
    }
    void TearDown() override {
        if (_server)
            _server->Stop();
        GrowthLogTest::TearDown();
    }

    void Serve(TestCertificates certificates = TestCertificates::Generate(), bool trust = true) {
        _server = std::make_unique<HttpsTestServer>(std::move(certificates));
        _server->Start();
        // Without this step the server's authority stays unknown to the client, which is how a
        // test gets an untrusted peer.
        if (trust)
            Engine::Http::SetTrustedCaFileForTests(
                _server->Certificates().WriteCaFile(_folder.Path()));
        SetEndpoint(_server->HostAndPort());
    }

    // Holds the authority file; declared before _server, so it is destroyed after it.
    TempDir _folder;
    std::unique_ptr<HttpsTestServer> _server;
};

TEST_F(GrowthLogHttpsTest, ARecordTravelsOverVerifiedHttpsWithItsKeyAndToken) {
    Serve();
    Initialized();
    LogNumbered(1);
    // An empty queue means the answer has been handled, so the request list read next is complete.
    ASSERT_TRUE(StepUntilAnswered([&] { return QueueCount() == 0; }));
    auto requests = _server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/log/composite");
    EXPECT_EQ(requests[0].Header("authorization"), std::string("Bearer ") + TOKEN);
    EXPECT_EQ(requests[0].Header("content-type"), "application/json");
    EXPECT_FALSE(requests[0].Header("idempotency-key").empty());
    EXPECT_EQ(SeqOf(Engine::Json::parse(requests[0].body)), 1);
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> names;
    bool trust;
};

class GrowthLogRefusedPeerTest : public GrowthLogHttpsTest,
                                 public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(GrowthLogRefusedPeerTest, AnUncheckedPeerGetsNothingAndTheRecordWaits) {
    Serve(TestCertificates::Generate(GetParam().names), GetParam().trust);
    Client().Policy().attemptGapSeconds = 0.0;
    Initialized();
    LogNumbered(1);
    ASSERT_TRUE(StepUntilAnswered([&] { return Client().FailedRounds() == 1; }));
    // The connection is refused during the handshake, before a request with the token or the
    // record could go out.
    EXPECT_EQ(_server->RequestCount(), 0u);
    EXPECT_EQ(QueueCount(), 1u);
}

// The first certificate names the loopback address under an unregistered authority; the second has
// a registered authority but names another host. Chain check and host check are thus tested apart.
INSTANTIATE_TEST_SUITE_P(
    Peers, GrowthLogRefusedPeerTest,
    ::testing::Values(RefusedCase{"UntrustedAuthority", {"IP:127.0.0.1"}, false},
                      RefusedCase{"CertificateForAnotherHost", {"DNS:logs.other.invalid"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct StallCase {
    const char* name;
    ScriptedAnswer answer;
};

class GrowthLogStallTest : public GrowthLogHttpsTest,
                           public ::testing::WithParamInterface<StallCase> {};

TEST_P(GrowthLogStallTest, EndsInATimeOutAndABackOffWithTheRecordKept) {
    Serve();
    _server->SetDefaultAnswer(GetParam().answer);
    auto& policy = Client().Policy();
    // Far below the 2 s delay of Slow, so that case must time out.
    policy.timeoutMs = 300;
    policy.attemptGapSeconds = 0.1;
    Initialized();
    LogNumbered(1);
    ASSERT_TRUE(StepUntilAnswered([&] { return Client().FailedRounds() == 1; }));
    // Four attempts make one failed round.
    EXPECT_EQ(_server->RequestCount(), 4u);
    EXPECT_EQ(QueueCount(), 1u);
    EXPECT_GT(Client().NextRoundAt(), Engine::Time::RealtimeSinceStartup());
    _server->SetDefaultAnswer(ScriptedAnswer::Status(200));
    ASSERT_TRUE(StepUntilAnswered([&] { return QueueCount() == 0; }));
    auto requests = _server->Requests();
    // First and last request belong to different rounds, so the key outlives the back-off.
    EXPECT_EQ(requests.front().Header("idempotency-key"), requests.back().Header("idempotency-key"))
        << "every attempt carries the record's one key";
}

// The late answer is a 200, so a client that waited for it would empty the queue and fail the
// test.
ScriptedAnswer Slow() {
    ScriptedAnswer answer = ScriptedAnswer::Status(200);
    answer.delay = 2s;
    return answer;
}

INSTANTIATE_TEST_SUITE_P(
    Servers, GrowthLogStallTest,
    ::testing::Values(StallCase{"Slow", Slow()}, StallCase{"Silent", ScriptedAnswer::NoAnswer()},
                      StallCase{"Resetting", ScriptedAnswer::ResetConnection()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZembrantTest
