#pragma once
// Callbacks without arguments, called in the order they were added, once per occurrence.
#include <vector>

#include "framework/collections/Callback.h"
#include "framework/collections/CallbackPasses.h"

namespace VexilFramework::Util {

class CallbacksVoidContainer {
public:
    // Change the list through the members below while it fires: they keep a running pass in
    // step, direct edits do not.
    std::vector<Callback<void()>> Callbacks;

    CallbacksVoidContainer() = default;

    // Adds also a callback that is already held (or null); it is then called once per entry.
    void AddCallbackTarget(const Callback<void()>& target);
    void RemoveCallbackTarget(const Callback<void()>& target);
    void OnFire();
    void Clear();

private:
    Detail::CallbackPasses _passes;
};

}  // namespace VexilFramework::Util
