#pragma once
// An animator controller asset: one layer of states (a clip length, looping,
// events at normalized times, property tracks), bool and trigger parameters,
// and transitions between states on those parameters or at an exit time.
//
// JSON:
// {
//   "parameters": {"is_move": "bool", "is_death": "trigger", "on": {"type": "bool", "default":
//   true}}, "defaultState": "idle",                      (the first state when absent) "states": [
//     {"name": "idle", "length": 1.0, "loop": true, "speed": 1.0,
//      "transitions": [{"to": "move", "when": ["is_move"]}, {"to": "x", "exitTime": 1.0}],
//      "events": [{"time": 0.5, "function": "ShowParticle", "int": 1}],
//      "tracks": [{"path": "Body", "property": "scale", "keys": [{"time": 0, "value": [1, 1]}]}]}
//   ],
//   "anyState": [{"to": "death", "when": ["is_death"], "canTransitionToSelf": false}]
// }
// A condition "p" holds while the bool p is true or the trigger p is set;
// "!p" while the bool p is false. Event and track times are normalized (0..1
// of the clip).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedProperties.h"
#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/platform/Json.h"

namespace Engine {

// The hash the animator keys parameters and states by (32-bit FNV-1a).
int AnimatorHash(std::string_view name);

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    bool wanted = true;
};

struct AnimatorTransition {
    int destination = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.0f;
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimationEventDef {
    float time = 0.0f;  // normalized
    std::string function;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

enum class TrackProperty { Position, Scale, Rotation, Active, Custom };

struct TrackKey {
    float time = 0.0f;  // normalized
    Vector3 vector;     // position, scale, rotation (Euler degrees)
    bool active = true;
    AnimatedValue value;  // custom properties
};

struct AnimationTrack {
    std::string path;  // below the animator's object; "" for the object itself
    TrackProperty property = TrackProperty::Position;
    std::string customName;
    AnimatedValueKind customKind = AnimatedValueKind::Float;
    std::vector<TrackKey> keys;
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    float length = 1.0f;  // seconds of the clip
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationEventDef> events;
    std::vector<AnimationTrack> tracks;
};

class AnimatorController : public Asset {
public:
    using SpriteLoader = std::function<std::shared_ptr<Sprite>(const std::string& key)>;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    int defaultState = 0;

    // Indices, or -1 when absent.
    int FindParameter(int hash) const;
    int FindState(int hash) const;
    int FindState(std::string_view name) const { return FindState(AnimatorHash(name)); }

    // Throws std::runtime_error naming the state and item when malformed.
    // Sprite keys of sprite tracks are loaded through `loadSprite`.
    static std::shared_ptr<AnimatorController> FromJson(const Json& document,
                                                        const SpriteLoader& loadSprite);
};

}  // namespace Engine
