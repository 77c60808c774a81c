#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/StaticReset.h"
#include "engine/task/Scheduler.h"

namespace Engine::Http {
namespace {

// The answer's headers are few; anything past this is not read.
constexpr size_t MAX_HEADER_BYTES = 16 * 1024;

std::mutex g_settingsMutex;
Transport g_transport;
std::filesystem::path g_caFile;

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyFree {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, EasyFree>;
using HeaderList = std::unique_ptr<curl_slist, HeaderListFree>;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// What one exchange collects while libcurl runs it.
struct Exchange {
    Response response;
    size_t maxBody = 0;
    size_t headerBytes = 0;
    const std::atomic<bool>* abandoned = nullptr;
    const std::atomic<bool>* stopping = nullptr;
};

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    auto* exchange = static_cast<Exchange*>(target);
    size_t bytes = size * count;
    std::string& body = exchange->response.body;
    if (body.size() + bytes > exchange->maxBody) {
        body.append(data, exchange->maxBody - body.size());
        exchange->response.bodyTruncated = true;
        return 0;  // ends the exchange with a write error
    }
    body.append(data, bytes);
    return bytes;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* target) {
    auto* exchange = static_cast<Exchange*>(target);
    size_t bytes = size * count;
    std::string_view line(data, bytes);
    // A new status line starts a new answer (after a 100 Continue, say).
    if (line.starts_with("HTTP/")) {
        exchange->response.headers.clear();
        return bytes;
    }
    exchange->headerBytes += bytes;
    if (exchange->headerBytes > MAX_HEADER_BYTES)
        return bytes;
    size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return bytes;
    exchange->response.headers.emplace_back(Lower(Trim(line.substr(0, colon))),
                                            std::string(Trim(line.substr(colon + 1))));
    return bytes;
}

int Progress(void* target, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* exchange = static_cast<Exchange*>(target);
    bool abandoned = exchange->abandoned && exchange->abandoned->load();
    bool stopping = exchange->stopping && exchange->stopping->load();
    return abandoned || stopping ? 1 : 0;
}

bool IsTokenChar(unsigned char c) {
    return std::isalnum(c) ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// A header that could smuggle a second header or a second request is refused
// rather than sent.
bool IsSafeHeader(const std::string& name, const std::string& value) {
    if (name.empty() || !std::all_of(name.begin(), name.end(),
                                     [](char c) { return IsTokenChar(static_cast<uint8_t>(c)); }))
        return false;
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

HeaderList BuildHeaders(const Request& request, std::string& error) {
    HeaderList list;
    for (const auto& [name, value] : request.headers) {
        if (!IsSafeHeader(name, value)) {
            error = "the header \"" + name + "\" holds characters a header cannot carry";
            return HeaderList();
        }
        // The list keeps its first node as its head, so only the first append
        // gives a new pointer.
        curl_slist* grown = curl_slist_append(list.get(), (name + ": " + value).c_str());
        if (grown == nullptr) {
            error = "out of memory for the request headers";
            return HeaderList();
        }
        if (!list)
            list.reset(grown);
    }
    return list;
}

std::filesystem::path TrustedCaFile() {
    std::lock_guard lock(g_settingsMutex);
    return g_caFile;
}

// Certificate and host checks stay on whatever the caller asks; a POST never
// follows redirects and speaks nothing but HTTP(S).
void Configure(CURL* curl, const Request& request, const curl_slist* headers, Exchange& exchange,
               char* errorBuffer, const std::string& caFile) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
}

void Finish(CURL* curl, CURLcode code, Exchange& exchange, const char* errorBuffer) {
    Response& response = exchange.response;
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        return;
    }
    if (response.bodyTruncated) {
        // The answer came; only its body was cut off.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        response.error =
            "the answer was longer than " + std::to_string(exchange.maxBody) + " bytes";
        return;
    }
    response.status = 0;
    response.body.clear();
    response.headers.clear();
    response.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
}

Response CurlPost(const Request& request, const std::atomic<bool>* abandoned,
                  const std::atomic<bool>* stopping) {
    InitCurlOnce();
    Exchange exchange;
    exchange.maxBody = request.maxResponseBytes;
    exchange.abandoned = abandoned;
    exchange.stopping = stopping;
    // Declared before the handle so that they outlive it.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string headerError;
    HeaderList headers = BuildHeaders(request, headerError);
    if (!headerError.empty()) {
        exchange.response.error = headerError;
        return exchange.response;
    }
    const std::string caFile = TrustedCaFile().string();
    Easy curl(curl_easy_init());
    if (!curl) {
        exchange.response.error = "could not start an HTTP session";
        return exchange.response;
    }
    Configure(curl.get(), request, headers.get(), exchange, errorBuffer, caFile);
    CURLcode code = curl_easy_perform(curl.get());
    Finish(curl.get(), code, exchange, errorBuffer);
    return exchange.response;
}

Response Dispatch(const Request& request, const std::atomic<bool>* abandoned,
                  const std::atomic<bool>* stopping) {
    Transport transport;
    {
        std::lock_guard lock(g_settingsMutex);
        transport = g_transport;
    }
    return transport ? transport(request) : CurlPost(request, abandoned, stopping);
}

// One exchange handed to the worker; the main loop polls `done`.
struct Pending {
    Request request;
    Response response;
    std::atomic<bool> done{false};
    std::atomic<bool> abandoned{false};
};

// One thread runs every asynchronous post, one at a time, in the order given.
class Worker {
public:
    ~Worker() { Stop(); }

    void Submit(std::shared_ptr<Pending> pending) {
        std::lock_guard lock(_mutex);
        if (!_thread.joinable()) {
            _stopping = false;
            _thread = std::thread([this] { Run(); });
        }
        _queue.push_back(std::move(pending));
        _wake.notify_one();
    }

    void Stop() {
        std::thread thread;
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            _wake.notify_one();
            thread = std::move(_thread);
        }
        if (thread.joinable())
            thread.join();
        std::lock_guard lock(_mutex);
        for (auto& pending : _queue)
            Fail(*pending, "the HTTP worker was stopped");
        _queue.clear();
    }

private:
    static void Fail(Pending& pending, const char* reason) {
        pending.response = Response{};
        pending.response.error = reason;
        pending.done = true;
    }

    void Run() {
        for (;;) {
            std::shared_ptr<Pending> pending;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping.load() || !_queue.empty(); });
                if (_stopping)
                    return;
                pending = std::move(_queue.front());
                _queue.pop_front();
            }
            if (pending->abandoned) {
                Fail(*pending, "the exchange was abandoned");
                continue;
            }
            pending->response = Dispatch(pending->request, &pending->abandoned, &_stopping);
            pending->done = true;
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Pending>> _queue;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

std::optional<std::string> Response::Header(std::string_view name) const {
    std::string wanted = Lower(name);
    for (const auto& [key, value] : headers) {
        if (key == wanted)
            return value;
    }
    return std::nullopt;
}

Response Post(const Request& request) {
    return Dispatch(request, nullptr, nullptr);
}

Task<Response> PostAsync(Request request, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto pending = std::make_shared<Pending>();
    pending->request = std::move(request);
    // Every test and every run ends with the worker idle.
    StaticReset::Register("Engine::Http::Worker", [] { StopWorker(); });
    TheWorker().Submit(pending);
    auto answered = WaitUntil([pending] { return pending->done.load(); }, token);
    try {
        co_await answered;
    } catch (const OperationCanceled&) {
        pending->abandoned = true;
        throw;
    }
    co_return std::move(pending->response);
}

void StopWorker() {
    TheWorker().Stop();
}

void SetTransportForTests(Transport transport) {
    std::lock_guard lock(g_settingsMutex);
    g_transport = std::move(transport);
}

void SetTrustedCaFileForTests(std::filesystem::path caFile) {
    StaticReset::Register("Engine::Http::TrustedCaFile", [] {
        std::lock_guard lock(g_settingsMutex);
        g_caFile.clear();
    });
    std::lock_guard lock(g_settingsMutex);
    g_caFile = std::move(caFile);
}

}  // namespace Engine::Http
