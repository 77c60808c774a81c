#pragma once
// Animation events call a method by name on the components of the
// animator's object. Components make a method callable once, at start-up:
//   AnimationEvents::Register<UnitAnimationKeyFrameEvent>("ShowParticle",
//       &UnitAnimationKeyFrameEvent::ShowParticle);
// A method takes nothing, an int, a float, a string or the whole event.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {

struct AnimationEvent {
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

class AnimationEvents {
public:
    struct Receiver {
        std::function<bool(const Component&)> accepts;
        std::function<void(Component&, const AnimationEvent&)> call;
    };

    template <class T>
    static void Register(const std::string& name, void (T::*method)()) {
        Add(name, Adapt<T>([method](T& t, const AnimationEvent&) { (t.*method)(); }));
    }
    template <class T>
    static void Register(const std::string& name, void (T::*method)(int)) {
        Add(name,
            Adapt<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e.intParameter); }));
    }
    template <class T>
    static void Register(const std::string& name, void (T::*method)(float)) {
        Add(name,
            Adapt<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e.floatParameter); }));
    }
    template <class T>
    static void Register(const std::string& name, void (T::*method)(const std::string&)) {
        Add(name,
            Adapt<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e.stringParameter); }));
    }
    template <class T>
    static void Register(const std::string& name, void (T::*method)(const AnimationEvent&)) {
        Add(name, Adapt<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e); }));
    }

    // Calls the method on every component of the object that has it (disabled
    // ones too, as messages reach them);
    // false when none does. A method that throws is logged.
    static bool Dispatch(GameObject& target, const AnimationEvent& event);

private:
    template <class T, class F>
    static Receiver Adapt(F call) {
        return Receiver{
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
            [call](Component& c, const AnimationEvent& e) { call(dynamic_cast<T&>(c), e); }};
    }
    static void Add(const std::string& name, Receiver receiver);
};

}  // namespace Engine
