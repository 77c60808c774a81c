/*
 * Drives the game frame by frame around one process-wide state that holds the configuration, the
 * back end and the phase hooks. Initialize must succeed before Step or Run, since both use the
 * back end directly. Run decides how many frames are due and calls Step for each, and Step passes
 * control through events, hooks, the world and the schedulers in a fixed order. Shutdown takes all
 * this down again, after which Initialize may start a new run.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <random>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/task/Routine.h"
#include "engine/task/Scheduler.h"

namespace Engine {
namespace {

struct Hook {
    uint64_t id;
    FramePhase phase;
    std::function<void()> fn;
};

struct RuntimeState {
    bool initialized = false;
    RuntimeConfig config;
    std::unique_ptr<Backend> backend;
    std::vector<Hook> hooks;
    uint64_t nextHookId = 1;
    // Advances on each Step whatever the back end; RealNow reads it only when the run is headless
    // and asks for simulated time.
    double simulatedRealtime = 0.0;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

void RunHooks(FramePhase phase) {
    // Because the pass works on a copy, a hook removed during it still runs if its turn is yet to
    // come, and an added one waits for the next pass. The functions are copied too, so state a
    // hook changes must not live in a by-value capture.
    auto hooks = State().hooks;  // a hook may add or remove hooks
    for (auto& h : hooks) {
        if (h.phase != phase)
            continue;
        try {
            h.fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Engine phase hook failed: ") + e.what());
        }
    }
}

double RealNow() {
    auto& s = State();
    if (s.config.headless && s.config.simulatedRealtime)
        return s.simulatedRealtime;
    return s.backend ? s.backend->RealTime() : 0.0;
}

void HandleEvents() {
    std::vector<PlatformEvent> events;
    State().backend->PollEvents(events);
    // Clears the last frame's presses and releases, so it must come before the new events are
    // applied or it would wipe them.
    Input::BeginFrame();
    for (auto& e : events) {
        using T = PlatformEvent::Type;
        switch (e.type) {
            case T::Quit:
                Application::Quit();
                break;
            case T::Pause:
                // Touches are cancelled first, so components told of the pause already see them as
                // cancelled.
                Input::CancelTouches();
                Runtime::DeliverPause(true);
                break;
            case T::Resume:
                Runtime::DeliverPause(false);
                break;
            case T::FocusLost:
                Input::CancelTouches();
                Runtime::DeliverFocus(false);
                break;
            case T::FocusGained:
                Runtime::DeliverFocus(true);
                break;
            default:
                Input::Apply(e);
                break;
        }
    }
}

}  // namespace

bool Runtime::Initialize(const RuntimeConfig& config, std::string& error) {
    auto& s = State();
    if (s.initialized)
        Shutdown();
    s.config = config;
    s.simulatedRealtime = 0.0;
    s.backend = config.headless ? CreateNullBackend() : CreateSdlBackend();
    // A failed start drops the back end and leaves initialized false, so the caller need not call
    // Shutdown and may try again.
    if (!s.backend->Initialize(config.backend, error)) {
        s.backend.reset();
        return false;
    }
    std::filesystem::path dataDir = config.dataDir.empty() ? DefaultDataPath() : config.dataDir;
    if (!dataDir.empty() && !Files::EnsureDirectory(dataDir)) {
        error = "cannot create the data folder " + dataDir.string();
        s.backend->Shutdown();
        s.backend.reset();
        return false;
    }
    Time::Reset();
    Input::Reset();
    Application::Reset();
    Application::Configure(config.version, dataDir,
                           config.language.value_or(DetectSystemLanguage()), config.headless);
    // A given seed makes the random sequence repeatable; without one, a value from random_device
    // is used.
    Random::InitState(config.seed.value_or(static_cast<uint64_t>(std::random_device{}())));
    Resources::SetRoots(config.resourceRoots);
    PlayerPrefs::Open(dataDir / "prefs.json");
    s.initialized = true;
    return true;
}

bool Runtime::IsInitialized() {
    return State().initialized;
}

void Runtime::Step(bool draw) {
    auto& s = State();
    float frame = Application::FrameLength();
    // Advanced before RealNow is read, so the simulated clock already includes this frame.
    s.simulatedRealtime += frame;
    Time::BeginFrame(frame, RealNow());
    HandleEvents();
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::Physics);
    World::RunUpdate();
    Scheduler::RunContinuations();
    RoutineRunner::StepAll();
    RunHooks(FramePhase::Animation);
    World::RunLateUpdate();
    // An undrawn frame skips just the Draw hooks, so those must not change game state.
    if (draw) {
        s.backend->BeginDraw();
        RunHooks(FramePhase::Draw);
        s.backend->EndDraw();
    }
    RunHooks(FramePhase::EndOfFrame);
    World::ProcessDestroyed();
}

int64_t Runtime::Run(int64_t maxFrames) {
    auto& s = State();
    int64_t frames = 0;
    double start = s.backend->RealTime();
    while (!Application::QuitRequested() && (maxFrames == 0 || frames < maxFrames)) {
        if (!s.backend->Paces()) {
            Step(true);
            ++frames;
            continue;
        }
        // Frames due by the wall clock; when far behind, skip drawing for up
        // to four catch-up frames and drop the rest of the debt.
        double frameLength = Application::FrameLength();
        double now = s.backend->RealTime();
        // Counts frames that should have begun by now, less those already run; the + 1 makes the
        // first due at once. With 0.02 s frames, 0.05 s elapsed and 1 frame run, it is 2 + 1 - 1 =
        // 2.
        int64_t due = static_cast<int64_t>((now - start) / frameLength) + 1 - frames;
        if (due <= 0) {
            s.backend->SleepUntil(start + static_cast<double>(frames) * frameLength);
            continue;
        }
        if (due > 5) {
            // Moves the start so that the clock agrees with five due frames: (frames + 4) + 1 -
            // frames = 5. Without this the dropped debt would return on the next pass.
            start = now - static_cast<double>(frames + 4) * frameLength;
            due = 5;
        }
        for (int64_t i = 0; i < due && !Application::QuitRequested(); ++i) {
            if (maxFrames != 0 && frames >= maxFrames)
                break;
            Step(i == due - 1);
            ++frames;
        }
    }
    return frames;
}

void Runtime::Shutdown() {
    auto& s = State();
    if (!s.initialized)
        return;
    // Sent while the objects still exist, so that they can respond to it.
    DeliverQuit();
    World::Clear();
    Scheduler::CancelAll();
    RoutineRunner::Clear();
    PlayerPrefs::Close();
    StaticReset::ResetAll();
    // The resets run registered callbacks, so the world and the scheduler are cleared again in
    // case those left objects or tasks behind.
    World::Clear();
    Scheduler::CancelAll();
    s.hooks.clear();
    if (s.backend)
        s.backend->Shutdown();
    s.backend.reset();
    s.initialized = false;
    Time::Reset();
    Application::Reset();
}

Backend& Runtime::GetBackend() {
    if (!State().backend)
        throw std::logic_error("the runtime is not initialised");
    return *State().backend;
}

const RuntimeConfig& Runtime::Config() {
    return State().config;
}

uint64_t Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    auto& s = State();
    // The counter is not reset by Shutdown, so an id kept from an earlier run can't remove a newer
    // hook.
    uint64_t id = s.nextHookId++;
    s.hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Runtime::RemovePhaseHook(uint64_t id) {
    auto& hooks = State().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](auto& h) { return h.id == id; }),
                hooks.end());
}

void Runtime::DeliverPause(bool paused) {
    // The flag is set before the broadcast, so a component that asks during its callback sees the
    // new state.
    Application::SetPaused(paused);
    World::Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::DeliverFocus(bool focused) {
    Application::SetFocused(focused);
    World::Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::DeliverQuit() {
    // Shutdown also calls this, so the check keeps components from getting the quit event twice.
    if (Application::IsQuitting())
        return;
    Application::SetQuitting(true);
    World::Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

int Screen::Width() {
    // GetBackend throws without a back end, so a fixed size stands in until the runtime is
    // initialised.
    return Runtime::IsInitialized() ? static_cast<int>(Runtime::GetBackend().ScreenSize().x) : 540;
}

int Screen::Height() {
    return Runtime::IsInitialized() ? static_cast<int>(Runtime::GetBackend().ScreenSize().y) : 960;
}

}  // namespace Engine
