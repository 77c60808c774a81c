#pragma once
// HTTPS POST of JSON over libcurl, with certificate and host checks always
// on. A blocking post for workers and tests, and an asynchronous one that
// runs on the one HTTP worker thread and answers on the main loop.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

namespace Engine::Http {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Response {
    long status = 0;  // 0 when no answer came (offline, time-out, TLS failure)
    std::string body;
    std::string error;  // why the exchange failed, when it did
    // The answer's headers, names in lower case, of the final answer only.
    Headers headers;
    // The body was longer than the request allowed; `body` holds its start.
    bool bodyTruncated = false;

    // The first header of that name (any case), or nothing.
    std::optional<std::string> Header(std::string_view name) const;
};

struct Request {
    std::string url;
    std::string body;
    Headers headers;
    long connectTimeoutMs = 10000;
    // The whole exchange, connection included.
    long timeoutMs = 30000;
    // The longest answer read; a longer one ends the exchange.
    size_t maxResponseBytes = 64 * 1024;
};

// Blocking; callers run it where blocking is fine (a worker or tests).
Response Post(const Request& request);

// Runs the post on the HTTP worker thread; the task completes on the main
// loop. Cancelling abandons the exchange: an answer still under way is cut
// off and never reaches the caller.
Task<Response> PostAsync(Request request, CancellationToken token = {});

// Ends every exchange under way or queued (they answer with an error) and
// stops the worker; the next PostAsync starts a new one.
void StopWorker();

// Tests replace the transport; null restores libcurl.
using Transport = std::function<Response(const Request&)>;
void SetTransportForTests(Transport transport);

// Tests trust the certificate authority in this PEM file instead of the
// system's; an empty path puts the system's store back. Verification stays on.
void SetTrustedCaFileForTests(std::filesystem::path caFile);

}  // namespace Engine::Http
