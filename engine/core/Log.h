#pragma once
// The engine log: three levels, any number of sinks, callable from any thread.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

// A sink sees every line, on the thread that wrote it, under the log's lock.
using LogSink = std::function<void(const LogLine&)>;

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink. Sinks are called in the order added.
    static uint64_t AddSink(LogSink sink);
    static void RemoveSink(uint64_t id);

    // The console sink prints to stderr; tests silence it while capturing.
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();
};

// Collects every line written while it lives; tests assert on Lines().
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view text) const;
    bool ContainsSubstring(std::string_view part) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    struct State;
    State* _state;
    uint64_t _sinkId;
};

}  // namespace Engine
