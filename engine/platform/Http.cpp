#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Engine::Http {
namespace {

std::mutex g_transportMutex;
Transport g_transport;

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

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

HeaderList BuildHeaders(const Request& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        curl_slist* grown = curl_slist_append(list, (name + ": " + value).c_str());
        if (grown == nullptr)
            break;
        list = grown;
    }
    return HeaderList(list);
}

// Certificate and host checks stay on whatever the caller asks; a POST never
// follows redirects and speaks nothing but HTTP(S).
void Configure(CURL* curl, const Request& request, const curl_slist* headers, Response& response,
               char* errorBuffer) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
}

Response CurlPost(const Request& request) {
    InitCurlOnce();
    Response response;
    // Declared before the handle so that they outlive it.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HeaderList headers = BuildHeaders(request);
    Easy curl(curl_easy_init());
    if (!curl) {
        response.error = "could not start an HTTP session";
        return response;
    }
    Configure(curl.get(), request, headers.get(), response, errorBuffer);
    CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK) {
        response.body.clear();
        response.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        return response;
    }
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace

Response Post(const Request& request) {
    Transport transport;
    {
        std::lock_guard lock(g_transportMutex);
        transport = g_transport;
    }
    return transport ? transport(request) : CurlPost(request);
}

void SetTransportForTests(Transport transport) {
    std::lock_guard lock(g_transportMutex);
    g_transport = std::move(transport);
}

}  // namespace Engine::Http
