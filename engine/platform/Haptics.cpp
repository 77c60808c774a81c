#include "engine/platform/Haptics.h"

#include "engine/core/StaticReset.h"

namespace Engine {
namespace {

// A reset empties the registrations too, so the flag lives in what it resets.
struct HapticsState {
    bool initialized = false;
    int pops = 0;
    bool resetRegistered = false;
};

HapticsState& State() {
    static HapticsState state;
    if (!state.resetRegistered) {
        state.resetRegistered = true;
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
