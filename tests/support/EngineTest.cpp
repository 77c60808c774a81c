/*
 * Builds a runnable engine around each test, drives it frame by frame and takes it down again.
 * SetUp makes the data folder and log capture and fakes the clock before it initialises the
 * runtime; TearDown shuts the runtime down before it removes any of these. Restart repeats only
 * the shutdown, reset and initialise steps, so the folder and the captured log carry over.
 */
#include "support/EngineTest.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/core/StaticReset.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"

namespace ZembrantTest {

std::chrono::system_clock::time_point FakeEpoch() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600));
}

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& base) {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The counter keeps folders of one process apart, the random number those of processes running
    // side by side.
    auto name = "zembrant-test-" + std::to_string(rd()) + "-" + std::to_string(counter++);
    _path = base / name;
    std::filesystem::create_directories(_path);
}

std::filesystem::path MemoryTempBase() {
    static const std::filesystem::path base = [] {
        std::error_code error;
        std::filesystem::path shm = "/dev/shm";
        // The folder can exist without being writable, hence both checks. The result is kept in a
        // static, so the probe runs once.
        bool usable = std::filesystem::is_directory(shm, error) && access(shm.c_str(), W_OK) == 0;
        return usable ? shm : std::filesystem::temp_directory_path();
    }();
    return base;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code overload reports failure without throwing; an exception leaving a destructor
    // would end the process.
    std::filesystem::remove_all(_path, ec);
}

void UseOffscreenWindow(Engine::RuntimeConfig& config) {
    // The last argument, 0, leaves a value that is already in the environment as it is.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    config.headless = false;
}

void EngineTest::SetUp() {
    // DataDirBase is virtual, so it is called here and not in a constructor, where a derived
    // override would not yet apply.
    _dataDir = std::make_unique<TempDir>(DataDirBase());
    _log = std::make_unique<Engine::LogCapture>();
    Engine::Log::SetConsoleEnabled(false);
    Engine::Clock::SetFake(FakeEpoch(), 0);
    Engine::RuntimeConfig config = MakeConfig();
    std::string error;
    ASSERT_TRUE(Engine::Runtime::Initialize(config, error)) << error;
}

Engine::RuntimeConfig EngineTest::MakeConfig() {
    Engine::RuntimeConfig config;
    config.headless = true;
    config.dataDir = _dataDir->Path();
    config.seed = 12345;
    config.language = Engine::SystemLanguage::English;
    config.contentRoots = {BinaryDir() / "content", SourceDir() / "content"};
    config.resourceRoots = {BinaryDir() / "content" / "resources",
                            SourceDir() / "content" / "resources"};
    // Runs after the defaults so that a test can override them. It runs again on a Restart, whose
    // own adjust function comes later still and wins.
    Configure(config);
    return config;
}

void EngineTest::Restart(const std::function<void(Engine::RuntimeConfig&)>& adjust) {
    Engine::Runtime::Shutdown();
    Engine::StaticReset::ResetAll();
    Engine::RuntimeConfig config = MakeConfig();
    if (adjust)
        adjust(config);
    std::string error;
    ASSERT_TRUE(Engine::Runtime::Initialize(config, error)) << error;
}

void EngineTest::TearDown() {
    Engine::Runtime::Shutdown();
    Engine::StaticReset::ResetAll();
    Engine::Files::SetFailureHookForTests(nullptr);
    Engine::Http::SetTransportForTests(nullptr);
    Engine::Clock::UseSystem();
    _log.reset();
    Engine::Log::SetConsoleEnabled(true);
    _dataDir.reset();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        Engine::Runtime::Step();
}

bool EngineTest::StepUntilAnswered(const std::function<bool()>& predicate,
                                   std::chrono::milliseconds wallLimit) {
    // The limit needs the real steady clock, since the engine's clock is faked and cannot tell how
    // long another thread has taken.
    auto deadline = std::chrono::steady_clock::now() + wallLimit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return predicate();
        Engine::Runtime::Step();
        // Leaves the other thread its turn without racing the frames ahead.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

bool EngineTest::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
    // Checks before each frame and once after the last, so maxFrames of 3 means up to three steps
    // and four checks, and 0 means a single check.
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate())
            return true;
        Engine::Runtime::Step();
    }
    return predicate();
}

}  // namespace ZembrantTest
