#pragma once
// Objects of an interface type, each held once, to which the caller applies an action in the
// order they were added. The container refers to the objects and does not own them.
#include <algorithm>
#include <vector>

#include "framework/collections/CallbackPasses.h"

namespace VexilFramework::Util {

template <class Interface>
class CallbacksInterfaceContainer {
public:
    // Change the list through the members below while ForEach runs: they keep the running pass
    // in step, direct edits do not.
    std::vector<Interface*> Callbacks;

    CallbacksInterfaceContainer() = default;

    void AddCallbackTarget(Interface* target) {
        if (std::find(Callbacks.begin(), Callbacks.end(), target) != Callbacks.end())
            return;
        Callbacks.push_back(target);
    }

    void RemoveCallbackTarget(Interface* target) {
        auto found = std::find(Callbacks.begin(), Callbacks.end(), target);
        if (found == Callbacks.end())
            return;
        size_t position = static_cast<size_t>(found - Callbacks.begin());
        Callbacks.erase(found);
        _passes.Removed(position);
    }

    // Null entries are handed to the action too.
    template <class Action>
    void ForEach(Action&& action) {
        _passes.Run(Callbacks, [&action](Interface* target) { action(target); });
    }

    void Clear() {
        Callbacks.clear();
        _passes.Cleared();
    }

private:
    Detail::CallbackPasses _passes;
};

}  // namespace VexilFramework::Util
