#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace Engine::Files {
namespace {

std::mutex g_hookMutex;
FailureHook g_failureHook;

bool InjectedFailure(std::string_view stage, const fs::path& target) {
    FailureHook hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_failureHook;
    }
    return hook && hook(stage, target);
}

// Closes on every path out of WriteAtomic, and removes the temporary file
// unless the rename made it the target.
class TempFile {
public:
    explicit TempFile(const fs::path& target) : _target(target) {}
    ~TempFile() {
        Close();
        if (!_path.empty())
            ::unlink(_path.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool Open();
    bool Write(std::string_view data);
    bool Sync() { return ::fsync(_fd) == 0; }
    bool Close();
    bool RenameOverTarget();

private:
    fs::path _target;
    fs::path _path;
    int _fd = -1;
};

// Unique per process and call, so two writers of one target never share a
// temporary file; O_EXCL refuses a stale one left by a crash.
bool TempFile::Open() {
    static std::atomic<uint64_t> counter{0};
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path candidate = _target;
        candidate += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
        int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            _fd = fd;
            _path = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// The whole text, however many writes the system takes for it.
bool WriteAll(int fd, std::string_view data) {
    const char* next = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, next, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        next += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool TempFile::Write(std::string_view data) {
    return WriteAll(_fd, data);
}

bool TempFile::Close() {
    if (_fd < 0)
        return true;
    int rc = ::close(_fd);
    _fd = -1;
    return rc == 0;
}

bool TempFile::RenameOverTarget() {
    if (::rename(_path.c_str(), _target.c_str()) != 0)
        return false;
    _path.clear();
    return true;
}

fs::path DirectoryOf(const fs::path& path) {
    fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

void ReportFailure(std::string_view stage, const fs::path& target) {
    int error = errno;
    Log::Warning("Files: writing " + target.string() + " failed at " + std::string(stage) + ": " +
                 std::strerror(error));
}

// One step of the write. A test hook may make the step fail before it runs,
// as a full disk or a lost device would.
template <typename Step>
bool Stage(std::string_view stage, const fs::path& target, Step step) {
    bool ok = true;
    if (InjectedFailure(stage, target)) {
        errno = EIO;
        ok = false;
    } else {
        ok = step();
    }
    if (!ok)
        ReportFailure(stage, target);
    return ok;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadBytes(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::vector<uint8_t> data;
    uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        data.insert(data.end(), buffer, buffer + n);
    }
    ::close(fd);
    return data;
}

std::optional<std::string> ReadText(const fs::path& path) {
    auto bytes = ReadBytes(path);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool WriteAtomic(const fs::path& path, std::string_view data, bool durable) {
    TempFile temp(path);
    if (!Stage("open", path, [&] { return temp.Open(); }))
        return false;
    if (!Stage("write", path, [&] { return temp.Write(data); }))
        return false;
    if (durable && !Stage("sync", path, [&] { return temp.Sync(); }))
        return false;
    if (!temp.Close()) {
        ReportFailure("close", path);
        return false;
    }
    if (!Stage("rename", path, [&] { return temp.RenameOverTarget(); }))
        return false;
    if (durable && !SyncDirectory(DirectoryOf(path))) {
        // The new contents are in place; only their survival of a power cut is in doubt.
        ReportFailure("directory sync", path);
    }
    return true;
}

bool WriteAtomic(const fs::path& path, const std::vector<uint8_t>& data, bool durable) {
    return WriteAtomic(
        path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), durable);
}

bool AppendFile::Open(const fs::path& path) {
    Close();
    _path = path;
    return Stage("open", path, [&] {
        _fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        return _fd >= 0;
    });
}

bool AppendFile::Append(std::string_view data) {
    if (_fd < 0)
        return false;
    return Stage("append", _path, [&] { return WriteAll(_fd, data); });
}

bool AppendFile::Sync() {
    if (_fd < 0)
        return false;
    return Stage("append sync", _path, [&] { return ::fdatasync(_fd) == 0; });
}

void AppendFile::Close() {
    if (_fd >= 0)
        ::close(_fd);
    _fd = -1;
}

bool SyncDirectory(const fs::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool EnsureDirectory(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

void SetFailureHookForTests(FailureHook hook) {
    std::lock_guard lock(g_hookMutex);
    g_failureHook = std::move(hook);
}

}  // namespace Engine::Files
