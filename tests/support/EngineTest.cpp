#include "support/EngineTest.h"

#include <atomic>
#include <cstdlib>
#include <random>

#include "engine/core/StaticReset.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"

namespace ZembrantTest {

std::chrono::system_clock::time_point FakeEpoch() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600));
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto name = "zembrant-test-" + std::to_string(rd()) + "-" + std::to_string(counter++);
    _path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

void UseOffscreenWindow(Engine::RuntimeConfig& config) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    config.headless = false;
}

std::filesystem::path SourceDir() {
    return ZEMBRANT_SOURCE_DIR;
}
std::filesystem::path BinaryDir() {
    return ZEMBRANT_BINARY_DIR;
}
std::filesystem::path FixturesDir() {
    return ZEMBRANT_FIXTURES_DIR;
}

void EngineTest::SetUp() {
    _dataDir = std::make_unique<TempDir>();
    _log = std::make_unique<Engine::LogCapture>();
    Engine::Log::SetConsoleEnabled(false);
    Engine::Clock::SetFake(FakeEpoch(), 0);
    Engine::RuntimeConfig config;
    config.headless = true;
    config.dataDir = _dataDir->Path();
    config.seed = 12345;
    config.language = Engine::SystemLanguage::English;
    config.contentRoots = {BinaryDir() / "content", SourceDir() / "content"};
    config.resourceRoots = {BinaryDir() / "content" / "resources",
                            SourceDir() / "content" / "resources"};
    Configure(config);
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

bool EngineTest::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate())
            return true;
        Engine::Runtime::Step();
    }
    return predicate();
}

}  // namespace ZembrantTest
