/*
 * Maps property names to a value kind and a list of setters, one for each registration. Add fills
 * the map, KindOf tells a caller which field of AnimatedValue to fill, and Apply tries the setters
 * on an object's components.
 */
#include "engine/animation/AnimatedProperties.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

struct Property {
    AnimatedValueKind kind;
    std::vector<AnimatedProperties::Setter> setters;
};

// Filled by registrations at start-up and never reset, like the component registry.
std::unordered_map<std::string, Property>& Registry() {
    static std::unordered_map<std::string, Property> registry;
    return registry;
}

}  // namespace

void AnimatedProperties::Add(const std::string& name, AnimatedValueKind kind, Setter setter) {
    auto [it, added] = Registry().try_emplace(name, Property{kind, {}});
    // Mixed kinds under one name would make some setters read a field the caller never filled.
    if (!added && it->second.kind != kind) {
        Log::Error("Animated property '" + name + "' is already registered with another kind");
        return;
    }
    it->second.setters.push_back(std::move(setter));
}

std::optional<AnimatedValueKind> AnimatedProperties::KindOf(std::string_view name) {
    auto it = Registry().find(std::string(name));
    if (it == Registry().end())
        return std::nullopt;
    return it->second.kind;
}

bool AnimatedProperties::Apply(GameObject& target, std::string_view name,
                               const AnimatedValue& value) {
    auto it = Registry().find(std::string(name));
    if (it == Registry().end())
        return false;
    // Components form the outer loop, so their order on the object decides which is set;
    // registration order matters only within one component.
    for (const auto& c : target.Components()) {
        for (const auto& set : it->second.setters) {
            if (set(*c, value))
                return true;
        }
    }
    return false;
}

}  // namespace Engine
