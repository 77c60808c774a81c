#pragma once
// One skill's effect: the value and time of its description and the
// handlers that carry the effect out when the skill is chosen.
#include <functional>

#include "engine/core/Event.h"

namespace Engine {
class Sprite;
}

namespace Quarn::Stage {

using ApplySkillHandler = Engine::Event<void(float value, float time)>;

class ITactics {
public:
    virtual ~ITactics() = default;
    virtual Engine::EventToken AddOnApplySkill(std::function<void(float, float)> handler) = 0;
    virtual void RemoveOnApplySkill(Engine::EventToken token) = 0;
    // Raises the handlers with the skill's value and time.
    virtual void ApplySkill() = 0;
    virtual void AddValues(float values, float time) = 0;
};

class Tactics : public ITactics {
public:
    Engine::EventToken AddOnApplySkill(std::function<void(float, float)> handler) override {
        return OnApplySkill.Add(std::move(handler));
    }
    void RemoveOnApplySkill(Engine::EventToken token) override { OnApplySkill.Remove(token); }
    void ApplySkill() override { OnApplySkill.Invoke(Value, Time); }
    void AddValues(float values, float time) override {
        Value = values;
        Time = time;
    }

    // Never filled: the description carries the picture.
    const Engine::Sprite* Thumbnail = nullptr;
    float Value = 0.0f;
    float Time = 0.0f;
    ApplySkillHandler OnApplySkill;
};

}  // namespace Quarn::Stage
