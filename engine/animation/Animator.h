#pragma once
// Plays an animator controller on its object: one layer, whose current
// state's normalized time grows by delta / clip length each frame, moves
// along transitions when their bool and trigger conditions hold (a trigger
// is consumed by the transition it fires), calls animation events, and
// drives the state's property tracks. Stepped in the frame's animation
// phase with the scaled or the unscaled frame time.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

const char* AnimatorUpdateModeName(AnimatorUpdateMode mode);
bool TryParseEnumName(std::string_view name, AnimatorUpdateMode& mode);

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds
    bool loop = false;
    float speed = 1.0f;

    bool IsName(std::string_view stateName) const { return AnimatorHash(stateName) == nameHash; }
};

class Animator : public Component {
public:
    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Unknown parameters are reported as warnings and change nothing.
    void SetBool(std::string_view name, bool value) { SetBool(AnimatorHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(AnimatorHash(name)); }
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(AnimatorHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(AnimatorHash(name)); }
    void ResetTrigger(int id);

    // Jumps to a state. Without a time, a state that is already playing goes
    // on where it is and another starts from 0.
    void Play(std::string_view stateName, std::optional<float> normalizedTime = std::nullopt);
    // Parameters back to their defaults, the default state from time 0.
    void Rebind();

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(int layer, int stateHash) const;

    // One frame of `deltaTime` seconds (the animation phase calls it).
    void Step(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct AnimatorRegistration;

    int Parameter(int id, const char* use) const;
    bool TryTransition();
    bool Holds(const AnimatorTransition& t) const;
    void Enter(int state, float normalizedTime);
    void FireEvents(float from, float to);
    void ApplyTracks();
    void ReportMissingReceiver(const std::string& function);

    std::shared_ptr<AnimatorController> _controller;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    float _speed = 1.0f;

    std::vector<char> _values;  // per parameter: the bool, or whether the trigger is set
    int _state = -1;
    float _time = 0.0f;   // normalized time of the current state
    bool _fresh = false;  // just entered: events at the entry time are still due
    std::vector<std::string> _reported;
};

}  // namespace Engine
