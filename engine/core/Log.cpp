/*
 * Passes each log line to stderr and then to the registered sinks, all under one process-wide
 * lock, so lines from different threads reach every sink in the same order. LogCapture is such a
 * sink: it stores lines in a state of its own, with a second lock, and its queries work on copies
 * of that list.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

struct SinkEntry {
    uint64_t id;
    LogSink sink;
};

struct LogState {
    // Recursive because sinks run while it is held, and a sink may itself log or add and remove
    // sinks on the same thread.
    std::recursive_mutex mutex;
    std::vector<SinkEntry> sinks;
    uint64_t nextId = 1;
    // Atomic, so switching the console on or off need not wait for a slow sink that holds the
    // mutex.
    std::atomic<bool> console{true};
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: threads may log at exit
    return *state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARNING";
        case LogLevel::Error:
            return "ERROR";
    }
    return "?";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    LogLine line{level, std::string(text)};
    std::lock_guard lock(state.mutex);
    if (state.console.load()) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.text.c_str());
    }
    // A copy, so a sink that removes itself does not disturb the walk.
    std::vector<SinkEntry> sinks = state.sinks;
    // A sink removed during this walk still receives the current line, and one added during it
    // starts with the next line.
    for (auto& entry : sinks) {
        entry.sink(line);
    }
}

uint64_t Log::AddSink(LogSink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    uint64_t id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(uint64_t id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    auto& sinks = state.sinks;
    sinks.erase(
        std::remove_if(sinks.begin(), sinks.end(), [id](const SinkEntry& e) { return e.id == id; }),
        sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) {
    State().console.store(enabled);
}
bool Log::ConsoleEnabled() {
    return State().console.load();
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : _state(new State()) {
    // The lambda holds the state pointer, not the capture object. Locks are taken in the order
    // log, then capture.
    _sinkId = Log::AddSink([state = _state](const LogLine& line) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back(line);
    });
}

LogCapture::~LogCapture() {
    // Must come before the delete: RemoveSink waits for the log's lock, so a line being written on
    // another thread is finished before the state goes away.
    Log::RemoveSink(_sinkId);
    delete _state;
}

// Returns a copy, so callers can walk it without the lock while other threads go on logging. The
// queries below build on this, each seeing one moment's list.
std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(_state->mutex);
    return _state->lines;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (auto& line : Lines())
        out.push_back(line.text);
    return out;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& line : Lines()) {
        if (line.level == level)
            out.push_back(line.text);
    }
    return out;
}

// Matches a whole line exactly, unlike ContainsSubstring.
bool LogCapture::Contains(std::string_view text) const {
    for (auto& line : Lines()) {
        if (line.text == text)
            return true;
    }
    return false;
}

bool LogCapture::ContainsSubstring(std::string_view part) const {
    for (auto& line : Lines()) {
        if (line.text.find(part) != std::string::npos)
            return true;
    }
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (auto& line : Lines())
        n += line.level == level ? 1 : 0;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_state->mutex);
    _state->lines.clear();
}

}  // namespace Engine
