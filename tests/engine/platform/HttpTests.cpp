/*
 * Checks HTTP posts at three levels: through a transport hook with no network, against a local
 * HTTPS server with its own certificate authority, and asynchronously with the engine's main loop.
 * Failures below HTTP are reported as status 0 with an error text, not as exceptions. In the
 * asynchronous tests a worker does the exchange while the task completes only when frames are
 * stepped, so the order of waiting and stepping matters.
 */
#include "engine/platform/Http.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/EngineTest.h"
#include "support/HttpsTestServer.h"

namespace {

namespace Http = Engine::Http;
using ZembrantTest::HttpsTestServer;
using ZembrantTest::ScriptedAnswer;
using ZembrantTest::TempDir;
using ZembrantTest::TestCertificates;

class HttpTest : public ::testing::Test {
protected:
    // The hook, the trusted CA file and the worker are shared by the whole process, so each is
    // reset before another test can meet it.
    void TearDown() override {
        Http::SetTransportForTests(nullptr);
        Http::SetTrustedCaFileForTests({});
        Http::StopWorker();
    }
};

TEST_F(HttpTest, TransportHookSeesTheRequestAndAnswers) {
    Http::Request seen;
    // Post returns the hook's response, so seen is already filled when Post comes back.
    Http::SetTransportForTests([&](const Http::Request& request) {
        seen = request;
        Http::Response response;
        response.status = 201;
        response.body = "{\"ok\":true}";
        return response;
    });
    Http::Request request;
    request.url = "https://log.example.invalid/play";
    request.body = "{\"playTime\":12}";
    request.headers = {{"Content-Type", "application/json"}, {"X-Id", "abc"}};
    request.timeoutMs = 3000;
    Http::Response response = Http::Post(request);
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "{\"ok\":true}");
    EXPECT_EQ(seen.url, request.url);
    EXPECT_EQ(seen.body, request.body);
    EXPECT_EQ(seen.headers, request.headers);
    EXPECT_EQ(seen.timeoutMs, 3000);
}

// Nothing listens on port 1 of the loopback address, so the connection is
// refused at once without touching any outside network.
TEST_F(HttpTest, UnreachableServerGivesStatusZeroAndAnError) {
    Http::Request request;
    request.url = "https://127.0.0.1:1/";
    request.body = "{}";
    request.headers = {{"Content-Type", "application/json"}};
    Http::Response response = Http::Post(request);
    // Status 0 means that no HTTP answer was received, which keeps it apart from any status a
    // server can send.
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpTest, OnlyHttpSchemesAreSpoken) {
    // The file URL would need no network at all, so only a check of the scheme keeps a post from
    // reading a local path.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1:1/"}) {
        Http::Request request;
        request.url = url;
        Http::Response response = Http::Post(request);
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_FALSE(response.error.empty()) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }
}

// Against the local HTTPS server, whose authority is made for the test.
class HttpsTest : public HttpTest {
protected:
    void SetUp() override { StartServer(TestCertificates::Generate()); }
    void TearDown() override {
        // The server stops before the base class clears the trust setting and the worker.
        _server->Stop();
        HttpTest::TearDown();
    }

    // Replaces any running server with one that uses the given certificates. With trust set to
    // false the CA file registered earlier stays in force, so the client still trusts the
    // authority from SetUp but not the one of the new server.
    void StartServer(TestCertificates certificates, bool trust = true) {
        // SetUp makes the first call while _server is still null; a test that calls again must
        // stop the old server first.
        if (_server)
            _server->Stop();
        _server = std::make_unique<HttpsTestServer>(std::move(certificates));
        _server->Start();
        // The client takes the authority as a file path, so the certificate is written into the
        // test's temporary folder.
        if (trust)
            Http::SetTrustedCaFileForTests(_server->Certificates().WriteCaFile(_folder.Path()));
    }

    // Builds a valid post to the test server; a test then alters only the field it is about. The
    // short time-outs keep a failing exchange from holding up the run.
    Http::Request Request(std::string host = "") const {
        Http::Request request;
        request.url =
            "https://" + (host.empty() ? _server->HostAndPort() : host) + "/log/composite";
        request.body = "{\"EventName\":\"playtime\"}";
        request.headers = {{"Content-Type", "application/json"}, {"Idempotency-Key", "k-1"}};
        request.connectTimeoutMs = 2000;
        request.timeoutMs = 2000;
        return request;
    }

    // Holds the CA file, so it has to exist for as long as posts are made.
    TempDir _folder;
    std::unique_ptr<HttpsTestServer> _server;
};

TEST_F(HttpsTest, APostReachesTheServerWithItsHeadersAndBody) {
    _server->Script(
        {ScriptedAnswer{ScriptedAnswer::Kind::Respond, 202, {{"X-Answer", "yes"}}, "ok"}});
    Http::Response response = Http::Post(Request());
    EXPECT_EQ(response.status, 202) << response.error;
    EXPECT_EQ(response.body, "ok");
    // The server sent "X-Answer", so finding "X-ANSWER" shows that the lookup ignores case.
    EXPECT_EQ(response.Header("X-ANSWER"), std::optional<std::string>("yes"));
    auto requests = _server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/log/composite");
    EXPECT_EQ(requests[0].Header("content-type"), "application/json");
    EXPECT_EQ(requests[0].Header("idempotency-key"), "k-1");
    EXPECT_EQ(requests[0].body, "{\"EventName\":\"playtime\"}");
}

TEST_F(HttpsTest, ACertificateFromAnUntrustedAuthorityIsRefused) {
    // SetUp has already trusted the authority of the first server; this second one is signed by
    // another, which the client does not know.
    StartServer(TestCertificates::Generate(), /*trust=*/false);
    Http::Response response = Http::Post(Request());
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    EXPECT_EQ(_server->RequestCount(), 0u) << "nothing is sent over an unchecked connection";
}

TEST_F(HttpsTest, ACertificateForAnotherHostIsRefused) {
    // The authority is trusted here, so the host name in the certificate is the only thing wrong.
    StartServer(TestCertificates::Generate({"DNS:logs.other.invalid"}));
    Http::Response response = Http::Post(Request());
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    EXPECT_EQ(_server->RequestCount(), 0u);
}

TEST_F(HttpsTest, ASilentServerEndsInATimeOut) {
    _server->SetDefaultAnswer(ScriptedAnswer::NoAnswer());
    Http::Request request = Request();
    // Lowered from 2000 ms to keep the test quick; the connection succeeds, and it is the wait for
    // an answer that runs out.
    request.timeoutMs = 300;
    Http::Response response = Http::Post(request);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpsTest, AResetConnectionGivesNoAnswer) {
    _server->SetDefaultAnswer(ScriptedAnswer::ResetConnection());
    Http::Response response = Http::Post(Request());
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    // The request did arrive, unlike in the certificate tests: status 0 does not prove that the
    // server saw nothing. A count of one also shows that the post was not repeated.
    EXPECT_EQ(_server->RequestCount(), 1u);
}

TEST_F(HttpsTest, ALongAnswerIsCutAtTheCapAndKeepsItsStatus) {
    ScriptedAnswer answer = ScriptedAnswer::Status(200);
    // 100 KiB is 102400 bytes, a hundred times the cap set below.
    answer.body = std::string(100 * 1024, 'x');
    _server->SetDefaultAnswer(answer);
    Http::Request request = Request();
    request.maxResponseBytes = 1024;
    Http::Response response = Http::Post(request);
    // Reaching the cap is not a failure: the status is kept and bodyTruncated tells the caller
    // that the body is incomplete.
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.bodyTruncated);
    EXPECT_EQ(response.body.size(), 1024u);
}

TEST_F(HttpsTest, AHeaderWithALineBreakIsNeverSent) {
    Http::Request request = Request();
    // Sent as it stands, the line break would end this header and turn the rest of the value into
    // a second one.
    request.headers.emplace_back("Authorization", "Bearer a\r\nX-Injected: 1");
    Http::Response response = Http::Post(request);
    EXPECT_EQ(response.status, 0);
    // The error names the header so that the caller can find it, but leaves out the value, which
    // may be a credential.
    EXPECT_NE(response.error.find("Authorization"), std::string::npos);
    EXPECT_EQ(response.error.find("Bearer"), std::string::npos) << "the value is not repeated";
    EXPECT_EQ(_server->RequestCount(), 0u);
}

// The asynchronous post needs the main loop that answers it.
class HttpAsyncTest : public ZembrantTest::EngineTest {
protected:
    void SetUp() override {
        // The engine is set up first, because PostAsync hands its answer to the main loop.
        EngineTest::SetUp();
        _server.Start();
        Http::SetTrustedCaFileForTests(_server.Certificates().WriteCaFile(_folder.Path()));
    }
    void TearDown() override {
        // Stopping the server first ends any exchange still open before the engine goes down.
        _server.Stop();
        EngineTest::TearDown();
    }

    Http::Request Request() const {
        Http::Request request;
        request.url = "https://" + _server.HostAndPort() + "/log/composite";
        request.body = "{}";
        return request;
    }

    TempDir _folder;
    HttpsTestServer _server;
};

TEST_F(HttpAsyncTest, TheAnswerArrivesOnTheMainLoop) {
    _server.SetDefaultAnswer(ScriptedAnswer::Status(204));
    Engine::Task<Http::Response> post = Http::PostAsync(Request());
    // Waits without stepping a frame, so the request can reach the server while the task has no
    // chance to complete.
    ASSERT_TRUE(_server.WaitForRequests(1, std::chrono::seconds(5)));
    EXPECT_FALSE(post.IsCompleted()) << "no frame has run since the post began";
    // Steps frames until the condition holds; this is what delivers the answer to the task.
    ASSERT_TRUE(StepUntilAnswered([&] { return post.IsCompleted(); }));
    EXPECT_EQ(post.Result().status, 204);
}

TEST_F(HttpAsyncTest, PostsRunOneAtATimeInTheOrderGiven) {
    ScriptedAnswer slow = ScriptedAnswer::Status(200);
    // The delay keeps the first exchange open long enough for the count below to be taken before
    // the second can start.
    slow.delay = std::chrono::milliseconds(100);
    _server.SetDefaultAnswer(slow);
    std::vector<Engine::Task<Http::Response>> posts;
    for (int i = 0; i < 3; ++i) {
        Http::Request request = Request();
        // The index travels as the body, so the order of arrival can be read back from the server.
        request.body = std::to_string(i);
        posts.push_back(Http::PostAsync(request));
    }
    EXPECT_TRUE(_server.WaitForRequests(1, std::chrono::seconds(5)));
    EXPECT_EQ(_server.RequestCount(), 1u) << "the second waits for the first";
    // Posts run in order, so once the last has completed the server has seen all three.
    ASSERT_TRUE(StepUntilAnswered([&] { return posts[2].IsCompleted(); }));
    auto requests = _server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(requests[static_cast<size_t>(i)].body, std::to_string(i));
}

TEST_F(HttpAsyncTest, CancellingAbandonsAnExchangeUnderWay) {
    _server.SetDefaultAnswer(ScriptedAnswer::NoAnswer());
    Engine::CancellationTokenSource source;
    Engine::Task<Http::Response> post = Http::PostAsync(Request(), source.Token());
    // Cancelling only after the request has arrived makes sure that a running exchange is
    // abandoned, not one still waiting its turn.
    ASSERT_TRUE(_server.WaitForRequests(1, std::chrono::seconds(5)));
    source.Cancel();
    // Cancellation shows at once, with no frame stepped in between.
    EXPECT_TRUE(post.IsCanceled());
    // The worker is free again long before the exchange's own time-out.
    _server.SetDefaultAnswer(ScriptedAnswer::Status(200));
    Engine::Task<Http::Response> next = Http::PostAsync(Request());
    // Posts run one at a time, so this one can complete only if the worker has let go of the
    // unanswered exchange.
    ASSERT_TRUE(StepUntilAnswered([&] { return next.IsCompleted(); }, std::chrono::seconds(5)));
    EXPECT_EQ(next.Result().status, 200);
}

}  // namespace
