#pragma once
// A fresh headless engine for every test: null back end, fixed frame time,
// fake wall clock, seeded random source, temporary data folder and a
// captured log. Static state registered with Engine::StaticReset is reset
// after each test.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/Paths.h"

namespace ZembrantTest {

// 2026-01-01 00:00:00 UTC, the fake clock's start.
std::chrono::system_clock::time_point FakeEpoch();

// A temporary folder removed with the object.
class TempDir {
public:
    TempDir();
    explicit TempDir(const std::filesystem::path& base);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A folder in memory when the machine has one (/dev/shm), else the system's
// temporary folder: for tests that flush to disk many times over.
std::filesystem::path MemoryTempBase();

// Draws through the SDL back end into an offscreen window, with SDL's own
// software renderer, so pictures are the same on every machine.
void UseOffscreenWindow(Engine::RuntimeConfig& config);

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Tests adjust the configuration before the engine starts.
    virtual void Configure(Engine::RuntimeConfig& config) {}
    // Where the test's data folder is made.
    virtual std::filesystem::path DataDirBase() const {
        return std::filesystem::temp_directory_path();
    }

    void Step(int frames = 1);
    // Steps until the predicate holds; false when maxFrames passed first.
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames);
    // Steps until the predicate holds while another thread (a server, the
    // HTTP worker) does its part; false when the wall-clock limit passed.
    bool StepUntilAnswered(const std::function<bool()>& predicate,
                           std::chrono::milliseconds wallLimit = std::chrono::seconds(10));
    // Ends the engine as a quit does and starts it again on the same data
    // folder, as a player closing and reopening the game.
    void Restart(const std::function<void(Engine::RuntimeConfig&)>& adjust = {});

    const std::filesystem::path& DataDir() const { return _dataDir->Path(); }
    Engine::LogCapture& Log() { return *_log; }

private:
    Engine::RuntimeConfig MakeConfig();

    std::unique_ptr<TempDir> _dataDir;
    std::unique_ptr<Engine::LogCapture> _log;
};

}  // namespace ZembrantTest
