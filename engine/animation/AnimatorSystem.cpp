/*
 * Keeps one process-wide list of animators and steps it from a hook in the runtime's animation
 * phase. Add installs the hook when needed and appends; StepAll walks the list by index. While it
 * walks, Remove only blanks the slot, so positions hold still, and the blanks are swept out once
 * the walk ends.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct SystemState {
    std::vector<Animator*> animators;  // null where removed during a step
    uint64_t hook = 0;
    bool stepping = false;
};

SystemState& State() {
    static SystemState state;
    return state;
}

void EnsureHook() {
    auto& s = State();
    // Before the runtime is initialised the animator is still listed, and a later Add tries for
    // the hook again.
    if (s.hook != 0 || !Runtime::IsInitialized())
        return;
    s.hook = Runtime::AddPhaseHook(FramePhase::Animation, [] { AnimatorSystem::StepAll(); });
    // The runtime drops its hooks at shutdown, so only forget ours.
    StaticReset::Register("Engine.AnimatorSystem", [] { State() = SystemState(); });
}

}  // namespace

void AnimatorSystem::Add(Animator* animator) {
    EnsureHook();
    auto& list = State().animators;
    if (std::find(list.begin(), list.end(), animator) == list.end())
        list.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    auto& s = State();
    auto it = std::find(s.animators.begin(), s.animators.end(), animator);
    if (it == s.animators.end())
        return;
    if (s.stepping) {
        *it = nullptr;
    } else {
        s.animators.erase(it);
    }
}

void AnimatorSystem::StepAll() {
    auto& s = State();
    s.stepping = true;
    // Animators enabled by an event of this step wait for the next frame.
    size_t count = s.animators.size();
    // Indexing rather than iterators matters here, because an Add during a step can reallocate the
    // vector.
    for (size_t i = 0; i < count; ++i) {
        Animator* a = s.animators[i];
        if (a == nullptr)
            continue;
        bool unscaled = a->UpdateMode() == AnimatorUpdateMode::UnscaledTime;
        World::InvokeHook(a, "animation", [&] {
            a->Step(unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        });
    }
    s.stepping = false;
    // With slots [A, null, C] this leaves [A, C], in order.
    s.animators.erase(std::remove(s.animators.begin(), s.animators.end(), nullptr),
                      s.animators.end());
}

}  // namespace Engine
