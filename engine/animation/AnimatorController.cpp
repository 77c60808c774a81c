/*
 * Builds a controller from a JSON document and checks it on the way, throwing at the first error
 * with the place it was found. FromJson works in passes: parameters, then state names and timing,
 * then transitions, events and tracks, and last the any-state list and the default state. The
 * order matters because conditions and destinations are turned from names into list indices as
 * they are read, so their targets must already exist. Those indices are what the animator uses at
 * run time, so the lists must not be reordered afterwards.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/JsonValues.h"

namespace Engine {
namespace {

// An empty place is left out of the message, for errors about the document as a whole.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where.empty() ? what : where + ": " + what);
}

// The pointer leads into j, so it must not outlive the document or a change to it.
const Json* Member(const Json& j, const char* name) {
    auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

// The fallback is for an absent member only. One that is present with the wrong type, null
// included, is an error instead of being quietly replaced; BoolOr and TextOr follow the same rule.
float NumberOr(const Json& j, const char* name, float fallback, const std::string& where) {
    const Json* v = Member(j, name);
    if (v == nullptr)
        return fallback;
    if (!v->is_number())
        Fail(where, std::string("\"") + name + "\" must be a number");
    return v->get<float>();
}

bool BoolOr(const Json& j, const char* name, bool fallback, const std::string& where) {
    const Json* v = Member(j, name);
    if (v == nullptr)
        return fallback;
    if (!v->is_boolean())
        Fail(where, std::string("\"") + name + "\" must be true or false");
    return v->get<bool>();
}

std::string TextOr(const Json& j, const char* name, const std::string& fallback,
                   const std::string& where) {
    const Json* v = Member(j, name);
    if (v == nullptr)
        return fallback;
    if (!v->is_string())
        Fail(where, std::string("\"") + name + "\" must be text");
    return v->get<std::string>();
}

// Accepts the short form, where the value is the type itself, and the object form with \"type\"
// and \"default\". Other JSON kinds give an empty type and so reach the same error as a misspelled
// one.
AnimatorParameter ReadParameter(const std::string& name, const Json& definition) {
    AnimatorParameter p;
    p.name = name;
    p.hash = AnimatorHash(name);
    std::string where = "parameter '" + name + "'";
    std::string type = definition.is_string()   ? definition.get<std::string>()
                       : definition.is_object() ? TextOr(definition, "type", "", where)
                                                : "";
    if (type == "bool") {
        p.type = AnimatorParameterType::Bool;
    } else if (type == "trigger") {
        p.type = AnimatorParameterType::Trigger;
    } else {
        Fail(where, "its type must be \"bool\" or \"trigger\"");
    }
    // The short form has no place for a default and keeps false. A trigger may default to true,
    // and is then already set after a Rebind.
    if (definition.is_object())
        p.defaultValue = BoolOr(definition, "default", false, where);
    return p;
}

void ReadParameters(const Json& document, AnimatorController& c) {
    const Json* params = Member(document, "parameters");
    if (params == nullptr)
        return;
    if (!params->is_object())
        Fail("", "\"parameters\" must map names to \"bool\" or \"trigger\"");
    for (auto it = params->begin(); it != params->end(); ++it)
        c.parameters.push_back(ReadParameter(it.key(), it.value()));
}

AnimatorCondition ReadCondition(const Json& j, const AnimatorController& c,
                                const std::string& where) {
    if (!j.is_string())
        Fail(where, "a condition is a parameter name, or \"!\" and a bool's name");
    std::string text = j.get<std::string>();
    AnimatorCondition condition;
    // The empty test comes first because front() must not be called on an empty string.
    // \"!is_move\" gives wanted = false and the name \"is_move\", while \"is_move\" gives wanted =
    // true.
    condition.wanted = text.empty() || text.front() != '!';
    std::string name = condition.wanted ? text : text.substr(1);
    condition.parameter = c.FindParameter(AnimatorHash(name));
    if (condition.parameter < 0)
        Fail(where, "no parameter '" + name + "'");
    // A transition uses up its triggers when it fires; waiting for one to be unset would leave
    // nothing to use up.
    if (!condition.wanted && c.parameters[static_cast<size_t>(condition.parameter)].type ==
                                 AnimatorParameterType::Trigger)
        Fail(where, "the trigger '" + name + "' cannot be negated");
    return condition;
}

AnimatorTransition ReadTransition(const Json& j, const AnimatorController& c,
                                  const std::string& where) {
    if (!j.is_object())
        Fail(where, "a transition must be an object");
    AnimatorTransition t;
    std::string to = TextOr(j, "to", "", where);
    // Looks among all the states, including later ones in the file, because ReadStateNames has
    // already added them.
    t.destination = c.FindState(to);
    if (t.destination < 0)
        Fail(where, "no state '" + to + "' to go to");
    if (const Json* when = Member(j, "when")) {
        if (!when->is_array())
            Fail(where, "\"when\" must be a list of conditions");
        for (const auto& item : *when)
            t.conditions.push_back(ReadCondition(item, c, where));
    }
    // Presence is what counts, not the value: an exit time of 0 is a real exit time that is met as
    // soon as the state is entered.
    t.hasExitTime = Member(j, "exitTime") != nullptr;
    t.exitTime = NumberOr(j, "exitTime", 0.0f, where);
    t.canTransitionToSelf = BoolOr(j, "canTransitionToSelf", true, where);
    // With neither, Animator::Holds would be true on every step and the state could never stay
    // current.
    if (t.conditions.empty() && !t.hasExitTime)
        Fail(where, "a transition needs a condition or an exit time");
    return t;
}

AnimationEventDef ReadEvent(const Json& j, const std::string& where) {
    if (!j.is_object())
        Fail(where, "an event must be an object");
    AnimationEventDef e;
    // The fallback lies outside the valid range on purpose, so a missing time fails the same check
    // as a bad one.
    e.time = NumberOr(j, "time", -1.0f, where);
    if (e.time < 0.0f || e.time > 1.0f)
        Fail(where, "\"time\" must be a normalized time from 0 to 1");
    e.function = TextOr(j, "function", "", where);
    if (e.function.empty())
        Fail(where, "an event needs the \"function\" it calls");
    // Read as a float and then cut to an int, so 2.7 becomes 2.
    e.intParameter = static_cast<int>(NumberOr(j, "int", 0.0f, where));
    e.floatParameter = NumberOr(j, "float", 0.0f, where);
    e.stringParameter = TextOr(j, "string", "", where);
    return e;
}

// Built-in names are tried first, so a component property with one of these names cannot be
// reached from a track. Other names must be known to AnimatedProperties when the controller is
// loaded, as their kind decides how key values are read.
void ReadTrackProperty(const std::string& name, AnimationTrack& track, const std::string& where) {
    static const std::pair<const char*, TrackProperty> BUILT_IN[] = {
        {"position", TrackProperty::Position},
        {"scale", TrackProperty::Scale},
        {"rotation", TrackProperty::Rotation},
        {"active", TrackProperty::Active}};
    for (const auto& [n, p] : BUILT_IN) {
        if (name == n) {
            track.property = p;
            return;
        }
    }
    auto kind = AnimatedProperties::KindOf(name);
    if (!kind)
        Fail(where, "no component offers an animated property '" + name + "'");
    track.property = TrackProperty::Custom;
    track.customName = name;
    track.customKind = *kind;
}

// Reads the value in the form the track's property asks for, so ReadTrackProperty must have filled
// the track first. A value of the wrong type throws from the conversion, and ReadTrack adds the
// place.
void ReadKeyValue(const Json& value, const AnimationTrack& track, TrackKey& key,
                  const AnimatorController::SpriteLoader& loadSprite) {
    switch (track.property) {
        case TrackProperty::Rotation:
            // A single number is a turn about z: 90 becomes (0, 0, 90).
            key.vector =
                value.is_number() ? Vector3(0, 0, value.get<float>()) : value.get<Vector3>();
            return;
        case TrackProperty::Active:
            key.active = value.get<bool>();
            return;
        case TrackProperty::Custom:
            break;
        default:
            key.vector = value.get<Vector3>();
            return;
    }
    if (track.customKind == AnimatedValueKind::Float) {
        key.value.number = value.get<float>();
    } else if (track.customKind == AnimatedValueKind::Color) {
        key.value.color = value.get<Color>();
    } else if (value.is_null()) {
        key.value.sprite = nullptr;
    } else {
        key.value.sprite = loadSprite(value.get<std::string>());
    }
}

AnimationTrack ReadTrack(const Json& j, const std::string& where,
                         const AnimatorController::SpriteLoader& loadSprite) {
    if (!j.is_object())
        Fail(where, "a track must be an object");
    AnimationTrack track;
    track.path = TextOr(j, "path", "", where);
    ReadTrackProperty(TextOr(j, "property", "", where), track, where);
    const Json* keys = Member(j, "keys");
    // An empty list is refused because sampling reads the first and last key without checking.
    if (keys == nullptr || !keys->is_array() || keys->empty())
        Fail(where, "a track needs a list of \"keys\"");
    for (const auto& k : *keys) {
        TrackKey key;
        key.time = NumberOr(k, "time", 0.0f, where);
        const Json* value = k.is_object() ? Member(k, "value") : nullptr;
        if (value == nullptr)
            Fail(where, "every key needs a \"time\" and a \"value\"");
        // Conversion and sprite loading errors do not know which track they belong to, so they are
        // thrown again with its place.
        try {
            ReadKeyValue(*value, track, key, loadSprite);
        } catch (const std::exception& e) {
            Fail(where, e.what());
        }
        track.keys.push_back(std::move(key));
    }
    // Sampling walks the keys in rising time. A stable sort keeps keys of equal time in file
    // order, which decides the two sides of a jump.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const TrackKey& a, const TrackKey& b) { return a.time < b.time; });
    return track;
}

// First pass over the states: it adds one entry per item, or throws, without reading transitions.
// That lets a transition name a state further down the list.
void ReadStateNames(const Json& states, AnimatorController& c) {
    if (!states.is_array() || states.empty())
        Fail("", "a controller needs a list of \"states\"");
    for (size_t i = 0; i < states.size(); ++i) {
        const Json& s = states[i];
        std::string where = "state " + std::to_string(i);
        if (!s.is_object())
            Fail(where, "a state must be an object");
        AnimatorState state;
        state.name = TextOr(s, "name", "", where);
        if (state.name.empty())
            Fail(where, "a state needs a \"name\"");
        where = "state '" + state.name + "'";
        state.hash = AnimatorHash(state.name);
        // Compared by hash, as states are looked up by it alone. Two different names with the same
        // hash are refused too, since the second could never be found.
        if (c.FindState(state.hash) >= 0)
            Fail(where, "two states have this name");
        state.length = NumberOr(s, "length", 1.0f, where);
        // Animator::Step divides by the length. Written as a negated test so that NaN fails as
        // well.
        if (!(state.length > 0.0f))
            Fail(where, "\"length\" must be above 0 seconds");
        state.loop = BoolOr(s, "loop", false, where);
        state.speed = NumberOr(s, "speed", 1.0f, where);
        c.states.push_back(std::move(state));
    }
}

// Reads an optional list; an absent one leaves out unchanged. The item's place is built from the
// owner's, such as \"state 'idle', events 0\" for the first event.
template <class T, class F>
void ReadList(const Json& owner, const char* name, const std::string& where, std::vector<T>& out,
              F read) {
    const Json* list = Member(owner, name);
    if (list == nullptr)
        return;
    if (!list->is_array())
        Fail(where, std::string("\"") + name + "\" must be a list");
    for (size_t i = 0; i < list->size(); ++i)
        out.push_back(read((*list)[i], where + ", " + name + " " + std::to_string(i)));
}

void ReadStateContents(const Json& states, AnimatorController& c,
                       const AnimatorController::SpriteLoader& loadSprite) {
    for (size_t i = 0; i < states.size(); ++i) {
        const Json& s = states[i];
        // Index i means the same state in both lists because the first pass added them in order.
        // The reference stays valid since nothing is added to c.states during this pass.
        AnimatorState& state = c.states[i];
        std::string where = "state '" + state.name + "'";
        ReadList(s, "transitions", where, state.transitions,
                 [&](const Json& j, const std::string& w) { return ReadTransition(j, c, w); });
        ReadList(s, "events", where, state.events, ReadEvent);
        ReadList(s, "tracks", where, state.tracks,
                 [&](const Json& j, const std::string& w) { return ReadTrack(j, w, loadSprite); });
    }
}

}  // namespace

// Names that differ in case give different hashes. About half of the possible results are negative
// as an int, so a negative id is a normal one and must not be taken for \"not found\".
int AnimatorHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    // Bytes are taken as unsigned; a signed char above 127 would spread its sign into the upper
    // bits and change the hash of non-ASCII names.
    for (unsigned char ch : name) {
        hash ^= ch;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// The result also indexes the animator's _values, which has one entry per parameter in this order.
int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].hash == hash)
            return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].hash == hash)
            return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& document,
                                                                 const SpriteLoader& loadSprite) {
    if (!document.is_object())
        Fail("", "a controller must be a JSON object");
    auto c = std::make_shared<AnimatorController>();
    ReadParameters(document, *c);
    const Json* states = Member(document, "states");
    // A missing list is passed on as a null value, which ReadStateNames refuses by throwing. The
    // next line can therefore dereference the pointer.
    ReadStateNames(states ? *states : Json(), *c);
    ReadStateContents(*states, *c, loadSprite);
    ReadList(document, "anyState", "any state", c->anyStateTransitions,
             [&](const Json& j, const std::string& w) { return ReadTransition(j, *c, w); });
    // The fallback can use front() because an empty state list was refused above.
    std::string first = TextOr(document, "defaultState", c->states.front().name, "");
    c->defaultState = c->FindState(first);
    if (c->defaultState < 0)
        Fail("", "no state '" + first + "' to start in");
    return c;
}

}  // namespace Engine
