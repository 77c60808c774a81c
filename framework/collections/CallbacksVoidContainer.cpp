/*
 * Appends, removes and fires argument-less callbacks, telling _passes about each removal or
 * clearing so that an OnFire already running stays aligned with the list.
 */
#include "framework/collections/CallbacksVoidContainer.h"

#include <algorithm>

namespace VexilFramework::Util {

void CallbacksVoidContainer::AddCallbackTarget(const Callback<void()>& target) {
    Callbacks.push_back(target);
}

void CallbacksVoidContainer::RemoveCallbackTarget(const Callback<void()>& target) {
    // With A, B, A held, removing A leaves B, A.
    auto found = std::find(Callbacks.begin(), Callbacks.end(), target);
    if (found == Callbacks.end())
        return;
    // Taken before the erase, which invalidates found.
    size_t position = static_cast<size_t>(found - Callbacks.begin());
    Callbacks.erase(found);
    _passes.Removed(position);
}

void CallbacksVoidContainer::OnFire() {
    _passes.Run(Callbacks, [](const Callback<void()>& callback) {
        if (callback)
            callback();
    });
}

void CallbacksVoidContainer::Clear() {
    Callbacks.clear();
    _passes.Cleared();
}

}  // namespace VexilFramework::Util
