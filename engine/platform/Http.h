#pragma once
// HTTPS POST of JSON over libcurl, with certificate checks always on.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Http {

struct Response {
    long status = 0;  // 0 when no answer came (offline, time-out, TLS failure)
    std::string body;
    std::string error;  // transport error text when status is 0
};

struct Request {
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    long timeoutSeconds = 10;
};

// Blocking; callers run it where blocking is fine (a worker or tests).
Response Post(const Request& request);

// Tests replace the transport; null restores libcurl.
using Transport = std::function<Response(const Request&)>;
void SetTransportForTests(Transport transport);

}  // namespace Engine::Http
