#pragma once
// Callbacks taking one value, each held once, called in the order they were added.
#include <algorithm>
#include <vector>

#include "framework/collections/Callback.h"
#include "framework/collections/CallbackPasses.h"

namespace VexilFramework::Util {

template <class TValue>
class CallbacksContainer {
public:
    // Change the list through the members below while it fires: they keep a running pass in
    // step, direct edits do not.
    std::vector<Callback<void(TValue)>> Callbacks;

    CallbacksContainer() = default;

    void AddCallbackTarget(const Callback<void(TValue)>& target) {
        if (std::find(Callbacks.begin(), Callbacks.end(), target) != Callbacks.end())
            return;
        Callbacks.push_back(target);
    }

    void RemoveCallbackTarget(const Callback<void(TValue)>& target) {
        auto found = std::find(Callbacks.begin(), Callbacks.end(), target);
        if (found == Callbacks.end())
            return;
        size_t position = static_cast<size_t>(found - Callbacks.begin());
        Callbacks.erase(found);
        _passes.Removed(position);
    }

    void OnFire(TValue value) {
        _passes.Run(Callbacks, [&value](const Callback<void(TValue)>& callback) {
            if (callback)
                callback(value);
        });
    }

    void Clear() {
        Callbacks.clear();
        _passes.Cleared();
    }

private:
    Detail::CallbackPasses _passes;
};

}  // namespace VexilFramework::Util
