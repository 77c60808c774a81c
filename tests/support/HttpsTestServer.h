#pragma once
// A small HTTPS server on 127.0.0.1 for tests: it records every request it
// reads and answers each with the next scripted answer (a status, headers, a
// delay, or a reset or silence), then the default one. Started and stopped
// per test; its certificate is made at start by TestCertificates.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/TestCertificates.h"

namespace ZembrantTest {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    std::string body;

    // The first header of that lower-case name, or the empty text.
    std::string Header(const std::string& name) const;
};

struct ScriptedAnswer {
    enum class Kind {
        Respond,  // answers with the status, headers and body
        Reset,    // reads the request, then drops the connection abruptly
        Silent,   // reads the request and never answers
    };
    Kind kind = Kind::Respond;
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Waited before answering (or resetting).
    std::chrono::milliseconds delay{0};

    static ScriptedAnswer Status(int status) {
        ScriptedAnswer answer;
        answer.status = status;
        return answer;
    }
    static ScriptedAnswer ResetConnection() {
        ScriptedAnswer answer;
        answer.kind = Kind::Reset;
        return answer;
    }
    static ScriptedAnswer NoAnswer() {
        ScriptedAnswer answer;
        answer.kind = Kind::Silent;
        return answer;
    }
};

class HttpsTestServer {
public:
    explicit HttpsTestServer(TestCertificates certificates = TestCertificates::Generate());
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // Throws when the port cannot be opened.
    void Start();
    // Ends every connection, silent ones included, and waits for them.
    void Stop();

    int Port() const { return _port; }
    // "127.0.0.1:<port>", the form a log-service host takes.
    std::string HostAndPort() const;
    const TestCertificates& Certificates() const { return _certificates; }

    // Answers in turn, one per request read; then the default answer.
    void Script(std::vector<ScriptedAnswer> answers);
    void SetDefaultAnswer(ScriptedAnswer answer);

    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount() const;
    // Waits, on the wall clock, until `count` requests have been read.
    bool WaitForRequests(size_t count, std::chrono::milliseconds timeout) const;
    // Waits a little for the next request; true when one more came meanwhile.
    bool WaitForAnother(size_t seen, std::chrono::milliseconds timeout) const;

private:
    struct Tls;

    void AcceptLoop();
    void Serve(int fd);
    ScriptedAnswer NextAnswer();
    // Sleeps for the delay unless the server stops first; false when it stopped.
    bool Pause(std::chrono::milliseconds delay);
    void Record(RecordedRequest request);

    TestCertificates _certificates;
    std::unique_ptr<Tls> _tls;
    int _listenFd = -1;
    int _port = 0;
    bool _stopping = false;
    std::thread _acceptThread;
    std::vector<std::thread> _connections;
    std::vector<int> _openFds;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::vector<ScriptedAnswer> _script;
    size_t _scriptNext = 0;
    ScriptedAnswer _default;
    std::vector<RecordedRequest> _requests;
};

}  // namespace ZembrantTest
