/*
 * Maps an event's function name to type-erased receivers and runs the matching ones on a game
 * object's components. The name selects a list of receivers, then a type test in the receiver
 * decides whether a component takes the call. Registration has to come before the dispatch that
 * needs it, because an unknown name just returns false.
 */
#include "engine/animation/AnimationEvents.h"

#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Filled at start-up and never reset, like the component registry.
std::unordered_map<std::string, std::vector<AnimationEvents::Receiver>>& Registry() {
    static std::unordered_map<std::string, std::vector<AnimationEvents::Receiver>> registry;
    return registry;
}

}  // namespace

void AnimationEvents::Add(const std::string& name, Receiver receiver) {
    Registry()[name].push_back(std::move(receiver));
}

bool AnimationEvents::Dispatch(GameObject& target, const AnimationEvent& event) {
    auto it = Registry().find(event.functionName);
    if (it == Registry().end())
        return false;
    // A receiver may add or remove components: walk a snapshot, by handle.
    std::vector<Ref<Component>> components;
    for (const auto& c : target.Components())
        components.emplace_back(c.get());
    bool received = false;
    for (const auto& ref : components) {
        Component* c = ref.Get();
        if (c == nullptr || c->IsPendingDestroy())
            continue;
        for (const auto& receiver : it->second) {
            if (!receiver.accepts(*c))
                continue;
            received = true;
            World::InvokeHook(c, event.functionName.c_str(), [&] { receiver.call(*c, event); });
            // One call per component: when a name is registered for both a base and a derived
            // class, the receiver added first wins.
            break;
        }
    }
    return received;
}

}  // namespace Engine
