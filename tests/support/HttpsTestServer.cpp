/*
 * Accepts TLS connections on the loopback address with one accept thread plus one thread per
 * connection, and reads a single HTTP request from each. A connection thread handshakes, parses
 * and records the request, takes the next answer, acts it out and closes its descriptor. Once the
 * threads run, one mutex guards the script, the recorded requests, the open descriptors and the
 * stop flag, and one condition variable announces both new requests and the stop. Tests set
 * answers and wait for requests from their own thread.
 */
#include "support/HttpsTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <stdexcept>

namespace ZembrantTest {
namespace {

// Requests past this size are not read; the server's own guard.
constexpr size_t MAX_REQUEST_BYTES = 4 * 1024 * 1024;

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Strips blanks at both ends and a stray carriage return at the end: "\t 42 \r" has begin 2 and
// end 3 and gives "42". Text of blanks alone gives an empty string.
std::string Trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t\r");
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 408:
            return "Request Timeout";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// Parses the head of a request; false when it is not one.
bool ParseHead(const std::string& head, RecordedRequest& request, size_t& contentLength) {
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    size_t space = first.find(' ');
    // With no first space, npos + 1 wraps to 0 and this search fails as well, so the check below
    // covers both.
    size_t space2 = first.find(' ', space + 1);
    if (space == std::string::npos || space2 == std::string::npos)
        return false;
    request.method = first.substr(0, space);
    // For "POST /logs HTTP/1.1" the spaces are at 4 and 10, so the path is the 5 characters from
    // index 5, "/logs".
    request.path = first.substr(space + 1, space2 - space - 1);
    contentLength = 0;
    size_t at = lineEnd + 2;
    while (at < head.size()) {
        size_t end = head.find("\r\n", at);
        // The caller cuts the head before its blank line, so the last header has no line break
        // after it.
        if (end == std::string::npos)
            end = head.size();
        std::string line = head.substr(at, end - at);
        at = end + 2;
        size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string name = Lower(Trim(line.substr(0, colon)));
        std::string value = Trim(line.substr(colon + 1));
        if (name == "content-length") {
            try {
                // Throws for text without a leading number and for one too large to hold; either
                // way the head is refused, and the request is neither recorded nor answered.
                contentLength = static_cast<size_t>(std::stoull(value));
            } catch (const std::exception&) {
                return false;
            }
        }
        request.headers.emplace_back(name, value);
    }
    // A body of exactly 4194304 bytes is still accepted. The cap also bounds how long Serve keeps
    // reading.
    return contentLength <= MAX_REQUEST_BYTES;
}

}  // namespace

// Keeps the OpenSSL types out of the header, which only declares this struct. It must be complete
// before the server's constructor and destructor below, because the unique_ptr to it needs that.
struct HttpsTestServer::Tls {
    SSL_CTX* context = nullptr;
    ~Tls() {
        if (context != nullptr)
            SSL_CTX_free(context);
    }
};

// ParseHead stored the names in lower case and the comparison is exact, so asking for
// "Content-Type" finds nothing. A missing header and an empty one look alike.
std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (key == name)
            return value;
    }
    return {};
}

HttpsTestServer::HttpsTestServer(TestCertificates certificates)
    : _certificates(std::move(certificates)) {}

HttpsTestServer::~HttpsTestServer() {
    // Destroying a thread that is still joinable would terminate the program; Stop does nothing if
    // the server is not running.
    Stop();
}

void HttpsTestServer::Start() {
    // A client that hangs up mid-answer must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    _tls = std::make_unique<Tls>();
    _tls->context = SSL_CTX_new(TLS_server_method());
    // The memory BIO reads the string in place, so the PEM text has to outlive it.
    BIO* certBio = BIO_new_mem_buf(_certificates.serverCertPem.data(),
                                   static_cast<int>(_certificates.serverCertPem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    BIO_free(certBio);
    BIO* keyBio = BIO_new_mem_buf(_certificates.serverKeyPem.data(),
                                  static_cast<int>(_certificates.serverKeyPem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    BIO_free(keyBio);
    bool ok = cert != nullptr && key != nullptr &&
              SSL_CTX_use_certificate(_tls->context, cert) == 1 &&
              SSL_CTX_use_PrivateKey(_tls->context, key) == 1;
    // The context holds its own references by now, and both free calls accept null, so this runs
    // on success and failure alike, before the throw.
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!ok)
        throw std::runtime_error("the test server cannot load its certificate");

    _listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below, so servers
    // running at the same time do not collide.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (_listenFd < 0 || bind(_listenFd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(_listenFd, 64) != 0 ||
        getsockname(_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the test server cannot listen on 127.0.0.1");
    _port = ntohs(address.sin_port);
    // Cleared before the thread starts; left true by an earlier Stop, it would end AcceptLoop at
    // once.
    _stopping = false;
    _acceptThread = std::thread([this] { AcceptLoop(); });
}

void HttpsTestServer::Stop() {
    if (!_acceptThread.joinable())
        return;
    {
        // Held only for the flag and the shutdowns. Joining under the lock would deadlock, as the
        // threads need the same mutex to finish.
        std::lock_guard lock(_mutex);
        _stopping = true;
        for (int fd : _openFds)
            shutdown(fd, SHUT_RDWR);
    }
    _changed.notify_all();
    // The accept thread goes first: it alone adds to _connections, so the list cannot grow while
    // it is being joined.
    _acceptThread.join();
    for (std::thread& connection : _connections)
        connection.join();
    _connections.clear();
    close(_listenFd);
    _listenFd = -1;
}

std::string HttpsTestServer::HostAndPort() const {
    return "127.0.0.1:" + std::to_string(_port);
}

void HttpsTestServer::Script(std::vector<ScriptedAnswer> answers) {
    std::lock_guard lock(_mutex);
    _script = std::move(answers);
    _scriptNext = 0;
}

void HttpsTestServer::SetDefaultAnswer(ScriptedAnswer answer) {
    std::lock_guard lock(_mutex);
    _default = std::move(answer);
}

std::vector<RecordedRequest> HttpsTestServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

size_t HttpsTestServer::RequestCount() const {
    std::lock_guard lock(_mutex);
    return _requests.size();
}

bool HttpsTestServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_mutex);
    // True at once if the count is already reached; the list only grows, so requests from before
    // the call count too.
    return _changed.wait_for(lock, timeout, [&] { return _requests.size() >= count; });
}

bool HttpsTestServer::WaitForAnother(size_t seen, std::chrono::milliseconds timeout) const {
    return WaitForRequests(seen + 1, timeout);
}

void HttpsTestServer::AcceptLoop() {
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping)
                return;
        }
        // The 20 ms limit bounds how long a stop goes unnoticed when no client connects.
        pollfd waiting{_listenFd, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0)
            continue;
        int fd = accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(_mutex);
        // Checked again under the lock that also covers the insertion below. Otherwise a
        // descriptor could be added after Stop had gone through the list, and its thread would
        // never be woken.
        if (_stopping) {
            close(fd);
            return;
        }
        _openFds.push_back(fd);
        _connections.emplace_back([this, fd] { Serve(fd); });
    }
}

// With two scripted answers, the first two calls take indexes 0 and 1 and later ones the default.
// Parallel connections draw in the order they get the lock.
ScriptedAnswer HttpsTestServer::NextAnswer() {
    std::lock_guard lock(_mutex);
    if (_scriptNext < _script.size())
        return _script[_scriptNext++];
    return _default;
}

bool HttpsTestServer::Pause(std::chrono::milliseconds delay) {
    std::unique_lock lock(_mutex);
    // Record signals the same condition variable, but the predicate stays false then, so a new
    // request does not cut the delay short.
    _changed.wait_for(lock, delay, [&] { return _stopping; });
    return !_stopping;
}

void HttpsTestServer::Record(RecordedRequest request) {
    {
        std::lock_guard lock(_mutex);
        _requests.push_back(std::move(request));
    }
    _changed.notify_all();
}

void HttpsTestServer::Serve(int fd) {
    SSL* ssl = SSL_new(_tls->context);
    SSL_set_fd(ssl, fd);
    bool reset = false;
    if (SSL_accept(ssl) == 1) {
        std::string data;
        char buffer[16 * 1024];
        size_t headEnd = std::string::npos;
        while (headEnd == std::string::npos && data.size() < MAX_REQUEST_BYTES) {
            int n = SSL_read(ssl, buffer, sizeof(buffer));
            if (n <= 0)
                break;
            data.append(buffer, static_cast<size_t>(n));
            // Searches all the data so far, since the blank line may be split between two reads.
            headEnd = data.find("\r\n\r\n");
        }
        RecordedRequest request;
        size_t contentLength = 0;
        if (headEnd != std::string::npos &&
            ParseHead(data.substr(0, headEnd), request, contentLength)) {
            // The last read may have fetched part of the body already; 4 skips the blank line
            // itself.
            std::string body = data.substr(headEnd + 4);
            while (body.size() < contentLength) {
                int n = SSL_read(ssl, buffer, sizeof(buffer));
                if (n <= 0)
                    break;
                body.append(buffer, static_cast<size_t>(n));
            }
            // Drops bytes past the declared length; if the client stopped early, the shorter body
            // is recorded as it came.
            request.body = body.substr(0, contentLength);
            // Recorded before the answer is chosen or sent, so a client holding its answer can
            // count on the request being visible to the test.
            Record(request);
            ScriptedAnswer answer = NextAnswer();
            bool running = Pause(answer.delay);
            if (answer.kind == ScriptedAnswer::Kind::Silent) {
                // Keeps the connection open without a word until Stop makes Pause return false.
                while (Pause(std::chrono::milliseconds(50))) {
                }
            } else if (answer.kind == ScriptedAnswer::Kind::Reset) {
                reset = true;
            } else if (running) {
                std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                                   Reason(answer.status) + "\r\n";
                for (const auto& [name, value] : answer.headers)
                    text += name + ": " + value + "\r\n";
                text += "Content-Length: " + std::to_string(answer.body.size()) +
                        "\r\nConnection: close\r\n\r\n" + answer.body;
                SSL_write(ssl, text.data(), static_cast<int>(text.size()));
                SSL_shutdown(ssl);
            }
        }
    }
    if (reset) {
        // A zero linger turns the close into a reset.
        linger abort{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
    }
    // SSL_set_fd leaves the descriptor to its owner, so this does not close it and the close below
    // is needed.
    SSL_free(ssl);
    {
        std::lock_guard lock(_mutex);
        // Removed before the close: the kernel may reuse the number at once, and Stop would then
        // shut down a descriptor that is not this one.
        _openFds.erase(std::remove(_openFds.begin(), _openFds.end(), fd), _openFds.end());
    }
    close(fd);
    ERR_clear_error();
}

}  // namespace ZembrantTest
