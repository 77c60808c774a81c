#pragma once
// A one-shot chain of animation steps. A step is any function that starts a
// task, as a rule a tween with its arguments bound. Append queues a step
// together with every step joined since the previous Append; Delay queues a
// wait; Play runs the queue once, fire-and-forget, for as long as the owner's
// object stays active, and then runs the completion action. Entries are used
// up as they start; what a stopped run did not reach runs on the next Play.
//
// The sequence's state outlives the object: a run that is under way goes on
// when the DoTweenSequence that started it is gone, as fire-and-forget chains
// (`DoTweenSequence(owner).Append(...).Play()`) expect.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

namespace Quarn::Tween {

class DoTweenSequence {
public:
    using Step = std::function<Engine::Task<void>()>;

    explicit DoTweenSequence(Engine::Component* owner);
    DoTweenSequence(const DoTweenSequence&) = delete;
    DoTweenSequence& operator=(const DoTweenSequence&) = delete;
    DoTweenSequence(DoTweenSequence&&) noexcept = default;
    DoTweenSequence& operator=(DoTweenSequence&&) noexcept = default;

    DoTweenSequence& Append(Step tweenStep);
    // Runs with the next appended step; on an empty queue it starts with the
    // sequence, behind a zero-second wait.
    DoTweenSequence& Join(Step tweenStep);
    // Game time unless isRealTime (which counts unscaled frame time).
    DoTweenSequence& Delay(float seconds, bool isRealTime = false);
    DoTweenSequence& OnComplete(std::function<void()> callback);

    // Nothing when the owner's object is inactive; otherwise stops a run that
    // is under way and starts a new one.
    void Play();
    // Stops the current run after the entry it is running.
    void Kill();
    bool IsPlaying() const;

    struct Group {
        Step step;
        std::vector<Step> joined;
    };
    struct Wait {
        float seconds = 0.0f;
        bool isRealTime = false;
    };
    using Entry = std::variant<Group, Wait>;

    struct State {
        bool isPlaying = false;
        std::deque<Entry> steps;
        std::vector<Step> parallelSteps;
        Engine::Ref<Engine::Component> owner;
        std::function<void()> onComplete;
        std::shared_ptr<Engine::CancellationTokenSource> cancellationTokenSource;
        // Only the latest run may end the playing state and run the action:
        // a run stopped by a newer Play ends silently when its entry is done.
        uint64_t latestRun = 0;
    };

private:
    std::shared_ptr<State> _state;
};

}  // namespace Quarn::Tween
