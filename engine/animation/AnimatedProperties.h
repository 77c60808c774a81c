#pragma once
// Properties that animator tracks may drive beyond the transform: a
// component registers a setter under a property name ("color", "sprite",
// "fillAmount"...) once, and a track of that name sets it on the first
// component of its object that has it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class AnimatedValueKind { Float, Color, Sprite };

struct AnimatedValue {
    float number = 0.0f;
    Color color;
    std::shared_ptr<Sprite> sprite;
};

class AnimatedProperties {
public:
    using Setter = std::function<bool(Component&, const AnimatedValue&)>;

    template <class T, class F>
    static void RegisterFloat(const std::string& name, F set) {
        Add(name, AnimatedValueKind::Float,
            Adapt<T>([set](T& t, const AnimatedValue& v) { set(t, v.number); }));
    }
    template <class T, class F>
    static void RegisterColor(const std::string& name, F set) {
        Add(name, AnimatedValueKind::Color,
            Adapt<T>([set](T& t, const AnimatedValue& v) { set(t, v.color); }));
    }
    template <class T, class F>
    static void RegisterSprite(const std::string& name, F set) {
        Add(name, AnimatedValueKind::Sprite,
            Adapt<T>([set](T& t, const AnimatedValue& v) { set(t, v.sprite); }));
    }

    // The kind of a registered property name; empty when none is registered.
    static std::optional<AnimatedValueKind> KindOf(std::string_view name);
    // Sets the property on the first component of the object that has it.
    static bool Apply(GameObject& target, std::string_view name, const AnimatedValue& value);

private:
    template <class T, class F>
    static Setter Adapt(F apply) {
        return [apply](Component& c, const AnimatedValue& v) {
            T* t = dynamic_cast<T*>(&c);
            if (t == nullptr)
                return false;
            apply(*t, v);
            return true;
        };
    }
    // A name keeps the kind it was first registered with.
    static void Add(const std::string& name, AnimatedValueKind kind, Setter setter);
};

}  // namespace Engine
