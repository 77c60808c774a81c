#include "engine/platform/Haptics.h"

#include "engine/core/StaticReset.h"

namespace Engine {
namespace {

struct HapticsState {
    bool initialized = false;
    int pops = 0;
};

HapticsState& State() {
    static HapticsState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        StaticReset::Register("Engine.Haptics", [] { state = HapticsState{}; });
    }
    return state;
}

}  // namespace

void Haptics::Init() {
    State().initialized = true;
}

bool Haptics::IsInitialized() {
    return State().initialized;
}

void Haptics::Pop() {
    if (State().initialized)
        ++State().pops;
}

int Haptics::PopCount() {
    return State().pops;
}

}  // namespace Engine
