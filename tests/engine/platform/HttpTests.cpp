#include "engine/platform/Http.h"

#include <gtest/gtest.h>

namespace {

namespace Http = Engine::Http;

class HttpTest : public ::testing::Test {
protected:
    void TearDown() override { Http::SetTransportForTests(nullptr); }
};

TEST_F(HttpTest, TransportHookSeesTheRequestAndAnswers) {
    Http::Request seen;
    Http::SetTransportForTests([&](const Http::Request& request) {
        seen = request;
        return Http::Response{201, "{\"ok\":true}", ""};
    });
    Http::Request request;
    request.url = "https://log.example.invalid/play";
    request.body = "{\"playTime\":12}";
    request.headers = {{"Content-Type", "application/json"}, {"X-Id", "abc"}};
    request.timeoutSeconds = 3;
    Http::Response response = Http::Post(request);
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "{\"ok\":true}");
    EXPECT_EQ(seen.url, request.url);
    EXPECT_EQ(seen.body, request.body);
    EXPECT_EQ(seen.headers, request.headers);
    EXPECT_EQ(seen.timeoutSeconds, 3);
}

// Nothing listens on port 1 of the loopback address, so the connection is
// refused at once without touching any outside network.
TEST_F(HttpTest, UnreachableServerGivesStatusZeroAndAnError) {
    Http::SetTransportForTests([](const Http::Request&) { return Http::Response{200, "", ""}; });
    Http::SetTransportForTests(nullptr);  // back to the real transport
    Http::Request request;
    request.url = "https://127.0.0.1:1/";
    request.body = "{}";
    request.headers = {{"Content-Type", "application/json"}};
    request.timeoutSeconds = 5;
    Http::Response response = Http::Post(request);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpTest, OnlyHttpSchemesAreSpoken) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1:1/"}) {
        Http::Request request;
        request.url = url;
        Http::Response response = Http::Post(request);
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_FALSE(response.error.empty()) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }
}

}  // namespace
