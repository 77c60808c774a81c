/*
 * Steps coroutines from one static list. Start resumes a routine up to its first yield and lists
 * it only if it is unfinished; StepAll later resumes those whose yielded instruction is satisfied.
 * Stopping only sets a flag, and StepAll frees the flagged routines at the end of its pass.
 */
#include "engine/task/Routine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

struct RunningRoutine {
    uint64_t id;
    Ref<Component> host;
    Routine routine;
    int64_t startFrame;
    double deadline = 0.0;
    bool stopped = false;
};

std::vector<std::unique_ptr<RunningRoutine>>& Running() {
    static std::vector<std::unique_ptr<RunningRoutine>> running;
    return running;
}
uint64_t g_nextId = 1;

// Resumes once and reads what it yielded; false when it is finished.
bool Advance(RunningRoutine& r) {
    auto h = r.routine.Handle();
    h.resume();
    // Checked before done(): a coroutine that threw also counts as done, and its failure would
    // pass unlogged.
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine failed: ") + e.what());
        } catch (...) {
            Log::Error("Routine failed.");
        }
        return false;
    }
    if (h.done())
        return false;
    // Any yield waits for a later frame, whatever the instruction. Deadlines count from here:
    // WaitForSeconds of 0.5 yielded at time 2.0 is due at 2.5.
    r.startFrame = Time::FrameCount();
    if (auto* w = std::get_if<WaitForSeconds>(&h.promise().instruction)) {
        r.deadline = Time::TimeAsDouble() + w->seconds;
    } else if (auto* wr = std::get_if<WaitForSecondsRealtime>(&h.promise().instruction)) {
        r.deadline = Time::RealtimeSinceStartup() + wr->seconds;
    }
    return true;
}

bool IsReady(RunningRoutine& r) {
    auto& instruction = r.routine.Handle().promise().instruction;
    if (Time::FrameCount() <= r.startFrame)
        return false;
    if (std::holds_alternative<WaitForSeconds>(instruction)) {
        return Time::TimeAsDouble() >= r.deadline;
    }
    if (std::holds_alternative<WaitForSecondsRealtime>(instruction)) {
        return Time::RealtimeSinceStartup() >= r.deadline;
    }
    if (auto* u = std::get_if<WaitUntilTrue>(&instruction))
        return u->predicate();
    return true;
}

}  // namespace

RoutineHandle RoutineRunner::Start(Component* host, Routine routine) {
    if (!routine.Valid())
        return {};
    auto r = std::make_unique<RunningRoutine>();
    r->id = g_nextId++;
    r->host = host;
    r->routine = std::move(routine);
    r->startFrame = Time::FrameCount();
    if (!Advance(*r))
        return {};
    RoutineHandle handle{r->id};
    // Listed only after the first segment, so a routine started inside that segment comes earlier
    // in the list despite its higher id.
    Running().push_back(std::move(r));
    return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& r : Running()) {
        // Only flagged, since the caller may be the routine itself and erasing here would destroy
        // a running frame.
        if (r->id == handle.id)
            r->stopped = true;
    }
}

void RoutineRunner::StopAll(const Component* host) {
    for (auto& r : Running()) {
        if (r->host.Get() == host || r->host.IsDestroyed())
            r->stopped = true;
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) {
    for (auto& r : Running()) {
        if (r->id == handle.id)
            return !r->stopped;
    }
    return false;
}

void RoutineRunner::StepAll() {
    auto& running = Running();
    // Routines started during this pass land beyond count and wait for the next one. The
    // unique_ptr keeps r valid when such a push reallocates the vector.
    size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine* r = running[i].get();
        if (r->stopped)
            continue;
        Component* host = r->host.Get();
        // A host found disabled here ends its routines for good; enabling it again does not resume
        // them.
        if (host == nullptr || !host->IsActiveAndEnabled()) {
            r->stopped = true;
            continue;
        }
        bool ready = false;
        try {
            ready = IsReady(*r);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine wait failed: ") + e.what());
            r->stopped = true;
        }
        if (ready && !Advance(*r))
            r->stopped = true;
    }
    running.erase(
        std::remove_if(running.begin(), running.end(), [](auto& r) { return r->stopped; }),
        running.end());
}

void RoutineRunner::Clear() {
    Running().clear();
}

size_t RoutineRunner::Count() {
    return static_cast<size_t>(
        std::count_if(Running().begin(), Running().end(), [](auto& r) { return !r->stopped; }));
}

}  // namespace Engine
