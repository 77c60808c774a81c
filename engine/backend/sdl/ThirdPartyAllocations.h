#pragma once
// SDL's video and audio drivers keep allocations for the life of the
// process (some in modules they unload again), which the leak checker of the
// sanitizer build would report as ours. Set-up code of the SDL back end runs
// inside this scope so those allocations are not counted.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
namespace Engine {
struct ThirdPartyAllocations {
    ThirdPartyAllocations() { __lsan_disable(); }
    ~ThirdPartyAllocations() { __lsan_enable(); }
    ThirdPartyAllocations(const ThirdPartyAllocations&) = delete;
    ThirdPartyAllocations& operator=(const ThirdPartyAllocations&) = delete;
};
}  // namespace Engine
#else
namespace Engine {
struct ThirdPartyAllocations {
    // User-provided, so a scope object is not an unused variable.
    ThirdPartyAllocations() {}
    ~ThirdPartyAllocations() {}
    ThirdPartyAllocations(const ThirdPartyAllocations&) = delete;
    ThirdPartyAllocations& operator=(const ThirdPartyAllocations&) = delete;
};
}  // namespace Engine
#endif
