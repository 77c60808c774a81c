/*
 * Runs the playback of one animator: parameter values, the current state, its normalized time and
 * the effects of moving that time forward. Step does the frame's work in a fixed order: take at
 * most one transition, advance the time, call the events that were passed, then write the property
 * tracks. States and parameters are held as indices into the controller, so the values list must
 * match the controller's parameter order, which Rebind sets up. Event receivers and tracks can run
 * code that destroys, disables or redirects the animator, so those loops check it again after
 * their calls.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Engine {

// A struct rather than a free function, because the header names it as a friend and the field
// pointers are to private members.
struct AnimatorRegistration {
    static bool Run() {
        ComponentRegistration<Animator> r("Animator");
        r.Field("controller", &Animator::_controller)
            .Field("updateMode", &Animator::_updateMode)
            .Field("speed", &Animator::_speed);
        return true;
    }
};

namespace {

const bool REGISTERED = AnimatorRegistration::Run();

// Indexed by the enum's numeric value, so the order here must follow AnimatorUpdateMode.
constexpr const char* UPDATE_MODE_NAMES[] = {"Normal", "AnimatePhysics", "UnscaledTime"};
// A looping state crosses at most this many loops in one frame; a tiny clip
// under a long frame would otherwise call its events without end.
constexpr int MAX_LOOPS_PER_STEP = 64;

struct DueEvent {
    float at;
    const AnimationEventDef* definition;
};

// Track keys around a normalized position: the segment and the blend in it.
template <class F>
void Sample(const AnimationTrack& track, float p, F&& use) {
    const auto& keys = track.keys;
    // Before the first key the first value is held, and after the last key the last one; nothing
    // is extrapolated.
    if (p <= keys.front().time || keys.size() == 1) {
        use(keys.front(), keys.front(), 0.0f);
        return;
    }
    if (p >= keys.back().time) {
        use(keys.back(), keys.back(), 0.0f);
        return;
    }
    // The returns above leave p between the first and last key times, so the search stops inside
    // the list. For keys at 0.2 and 0.6, p = 0.3 gives a blend of 0.1 / 0.4 = 0.25. Two keys at
    // the same time make a jump: the first ends the segment before it and the second starts the
    // one after.
    size_t i = 1;
    while (keys[i].time < p)
        ++i;
    const TrackKey& a = keys[i - 1];
    const TrackKey& b = keys[i];
    float span = b.time - a.time;
    use(a, b, span > 0.0f ? (p - a.time) / span : 1.0f);
}

// Only numbers and colors are blended. Other kinds keep the earlier key's value through the
// segment.
AnimatedValue Blend(const TrackKey& a, const TrackKey& b, float t, AnimatedValueKind kind) {
    AnimatedValue v = a.value;
    if (kind == AnimatedValueKind::Float)
        v.number = Mathf::LerpUnclamped(a.value.number, b.value.number, t);
    else if (kind == AnimatedValueKind::Color)
        v.color = Color::LerpUnclamped(a.value.color, b.value.color, t);
    return v;
}

void ApplyTrack(const AnimationTrack& track, GameObject& target, float p) {
    Sample(track, p, [&](const TrackKey& a, const TrackKey& b, float t) {
        Transform* tf = target.GetTransform();
        switch (track.property) {
            case TrackProperty::Position:
                tf->SetLocalPosition(Vector3::LerpUnclamped(a.vector, b.vector, t));
                break;
            case TrackProperty::Scale:
                tf->SetLocalScale(Vector3::LerpUnclamped(a.vector, b.vector, t));
                break;
            case TrackProperty::Rotation:
                // Angles are blended per axis as plain numbers, not along the shortest turn: from
                // 0 to 350 the halfway value is 175.
                tf->SetLocalEulerAngles(Vector3::LerpUnclamped(a.vector, b.vector, t));
                break;
            case TrackProperty::Active:
                // The earlier key decides, without blending. SetActive is called only on a change,
                // since this runs on each step.
                if (target.ActiveSelf() != a.active)
                    target.SetActive(a.active);
                break;
            case TrackProperty::Custom:
                AnimatedProperties::Apply(target, track.customName,
                                          Blend(a, b, t, track.customKind));
                break;
        }
    });
}

}  // namespace

const char* AnimatorUpdateModeName(AnimatorUpdateMode mode) {
    // A negative value becomes a very large size_t here, so one comparison covers both ends of the
    // range.
    auto i = static_cast<size_t>(mode);
    return i < std::size(UPDATE_MODE_NAMES) ? UPDATE_MODE_NAMES[i] : "Unknown";
}

// The match is exact, including case; on failure the mode keeps the value it had.
bool TryParseEnumName(std::string_view name, AnimatorUpdateMode& mode) {
    for (size_t i = 0; i < std::size(UPDATE_MODE_NAMES); ++i) {
        if (name == UPDATE_MODE_NAMES[i]) {
            mode = static_cast<AnimatorUpdateMode>(i);
            return true;
        }
    }
    return false;
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    Rebind();
}

// Gives the index shared by the controller's parameters and _values, or -1. Only an unknown id is
// logged; having no controller, or values not filled by Rebind yet, is silent, and a set made then
// is dropped.
int Animator::Parameter(int id, const char* use) const {
    int index = _controller ? _controller->FindParameter(id) : -1;
    if (index < 0 && _controller) {
        Log::Warning("Animator '" + GetTransform()->HierarchyPath() + "': " + use +
                     " of a parameter that does not exist (hash " + std::to_string(id) + ")");
    }
    if (index >= 0 && static_cast<size_t>(index) >= _values.size())
        return -1;  // not bound yet
    return index;
}

void Animator::SetBool(int id, bool value) {
    int i = Parameter(id, "SetBool");
    if (i >= 0)
        _values[static_cast<size_t>(i)] = value;
}

bool Animator::GetBool(int id) const {
    int i = Parameter(id, "GetBool");
    return i >= 0 && _values[static_cast<size_t>(i)] != 0;
}

void Animator::SetTrigger(int id) {
    int i = Parameter(id, "SetTrigger");
    if (i >= 0)
        _values[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(int id) {
    int i = Parameter(id, "ResetTrigger");
    if (i >= 0)
        _values[static_cast<size_t>(i)] = 0;
}

void Animator::Play(std::string_view stateName, std::optional<float> normalizedTime) {
    if (!_controller)
        return;
    // Binding has to come before the jump. Entering a state directly would leave _values empty
    // while _state looks valid, and Step would then test conditions against missing values.
    if (_state < 0)
        Rebind();
    int state = _controller->FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator '" + GetTransform()->HierarchyPath() + "': no state '" +
                     std::string(stateName) + "' to play");
        return;
    }
    if (state == _state && !normalizedTime)
        return;
    Enter(state, normalizedTime.value_or(0.0f));
}

// Fills _values in the order of the controller's parameters, so one index serves both lists.
// Without a controller the state stays -1, which the other methods read as not bound.
void Animator::Rebind() {
    _values.clear();
    _state = -1;
    if (!_controller)
        return;
    for (const auto& p : _controller->parameters)
        _values.push_back(p.defaultValue ? 1 : 0);
    Enter(_controller->defaultState, 0.0f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!_controller || _state < 0 || layer != 0)
        return info;
    const AnimatorState& s = _controller->states[static_cast<size_t>(_state)];
    info.name = s.name;
    info.nameHash = s.hash;
    // Not wrapped for loops: 2.25 means a quarter of the way through the third pass.
    info.normalizedTime = _time;
    info.length = s.length;
    info.loop = s.loop;
    info.speed = s.speed;
    return info;
}

bool Animator::HasState(int layer, int stateHash) const {
    return layer == 0 && _controller && _controller->FindState(stateHash) >= 0;
}

void Animator::Step(float deltaTime) {
    if (!_controller)
        return;
    if (_state < 0)
        Rebind();
    // Transitions are tested on the time reached by the previous step, and a state entered here
    // gets this frame's whole delta.
    TryTransition();
    const AnimatorState& state = _controller->states[static_cast<size_t>(_state)];
    float from = _time;
    // With a 2 second clip, both speeds at 1 and a delta of 0.1, the time grows by 0.05.
    _time += deltaTime * _speed * state.speed / state.length;
    int entered = _state;
    Ref<Animator> self(this);
    FireEvents(from, _time);
    // An event may have moved the animator elsewhere or ended it.
    if (self && _state == entered)
        ApplyTracks();
}

bool Animator::Holds(const AnimatorTransition& t) const {
    // The time compared is the unwrapped one, so in a looping state an exit time of 1 stays met
    // after the first pass.
    if (t.hasExitTime && _time < t.exitTime)
        return false;
    for (const auto& c : t.conditions) {
        if ((_values[static_cast<size_t>(c.parameter)] != 0) != c.wanted)
            return false;
    }
    return true;
}

bool Animator::TryTransition() {
    const AnimatorTransition* fired = nullptr;
    // Any-state transitions go before the state's own, and within a list the first that holds
    // wins. With canTransitionToSelf on, a bool that stays true would restart its destination on
    // each step.
    for (const auto& t : _controller->anyStateTransitions) {
        if ((t.destination != _state || t.canTransitionToSelf) && Holds(t)) {
            fired = &t;
            break;
        }
    }
    if (fired == nullptr) {
        for (const auto& t : _controller->states[static_cast<size_t>(_state)].transitions) {
            if (Holds(t)) {
                fired = &t;
                break;
            }
        }
    }
    if (fired == nullptr)
        return false;
    // Only the winner's triggers are cleared. A trigger tested by a transition that lost stays set
    // for later steps.
    for (const auto& c : fired->conditions) {
        if (_controller->parameters[static_cast<size_t>(c.parameter)].type ==
            AnimatorParameterType::Trigger)
            _values[static_cast<size_t>(c.parameter)] = 0;
    }
    Enter(fired->destination, 0.0f);
    return true;
}

// Calls no events and writes no tracks itself; both wait for the FireEvents and ApplyTracks of a
// step. Entering the current state again also restarts it.
void Animator::Enter(int state, float normalizedTime) {
    _state = state;
    _time = normalizedTime;
    _fresh = true;
}

void Animator::FireEvents(float from, float to) {
    const AnimatorState& state = _controller->states[static_cast<size_t>(_state)];
    bool fresh = _fresh;
    // Cleared before the early return, so the entry allowance is used up even in a state without
    // events.
    _fresh = false;
    if (state.events.empty() || to < from)
        return;
    std::vector<DueEvent> due;
    // Event times are shifted by whole loops to compare with the unwrapped time. Going from 0.9 to
    // 2.1 visits loops 0, 1 and 2, so an event at 0.5 gives 0.5, 1.5 and 2.5, and only 1.5 is due.
    // Loops past the cap are dropped, not postponed, since the next step starts from the new time.
    int first = state.loop ? static_cast<int>(std::floor(from)) : 0;
    int last =
        state.loop ? std::min(static_cast<int>(std::floor(to)), first + MAX_LOOPS_PER_STEP) : 0;
    for (int loop = first; loop <= last; ++loop) {
        for (const auto& e : state.events) {
            float at = static_cast<float>(loop) + e.time;
            // The start is excluded because the previous step already included it as its end; a
            // fresh state has no such step.
            if ((fresh ? from <= at : from < at) && at <= to)
                due.push_back({at, &e});
        }
    }
    // The controller keeps events in file order, so they are sorted here; events due at the same
    // time keep that order.
    std::stable_sort(due.begin(), due.end(),
                     [](const DueEvent& a, const DueEvent& b) { return a.at < b.at; });
    Ref<Animator> self(this);
    int entered = _state;
    for (const auto& d : due) {
        AnimationEvent event{d.definition->function, d.definition->intParameter,
                             d.definition->floatParameter, d.definition->stringParameter};
        if (!AnimationEvents::Dispatch(*GetGameObject(), event))
            ReportMissingReceiver(event.functionName);
        if (!self || _state != entered || !IsActiveAndEnabled())
            return;
    }
}

void Animator::ApplyTracks() {
    const AnimatorState& state = _controller->states[static_cast<size_t>(_state)];
    if (state.tracks.empty())
        return;
    // A looping time of 2.25 samples at 0.25, and -0.25 at 0.75, so negative speeds wrap too. A
    // state that does not loop holds its end pose.
    float p = state.loop ? _time - std::floor(_time) : Mathf::Clamp01(_time);
    Ref<Animator> self(this);
    for (const auto& track : state.tracks) {
        Transform* target = track.path.empty() ? GetTransform() : GetTransform()->Find(track.path);
        // A path that finds no object is skipped without a message.
        if (target != nullptr)
            ApplyTrack(track, *target->GetGameObject(), p);
        // A track may switch off the animator's own object, after which the remaining tracks must
        // not be written.
        if (!self || !IsActiveAndEnabled())
            return;
    }
}

// Logs a function name once per animator, so a looping clip does not repeat the error on each
// pass. Rebind does not clear the list.
void Animator::ReportMissingReceiver(const std::string& function) {
    if (std::find(_reported.begin(), _reported.end(), function) != _reported.end())
        return;
    _reported.push_back(function);
    Log::Error("Animator '" + GetTransform()->HierarchyPath() + "': the animation event '" +
               function + "' has no receiver");
}

void Animator::OnEnable() {
    // Enabling again starts over: parameters set earlier return to their defaults.
    Rebind();
    AnimatorSystem::Add(this);
}

void Animator::OnDisable() {
    AnimatorSystem::Remove(this);
}

}  // namespace Engine
