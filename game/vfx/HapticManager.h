#pragma once
// A short haptic pop as feedback, when the player's haptics switch is on. The
// switch is read at every call, so a change in the settings counts at once.
// Before Initialize haptics are off.
#include "game/data/ISetting.h"

namespace Quarn::Haptic {

class HapticManager {
public:
    // Takes the settings record of the loaded save; without a save haptics
    // stay off (and a warning says so).
    static void Initialize();
    static void Haptic();

    // Pops asked of the device since start-up; the device delivers them once
    // start-up has initialised its haptics.
    static int PopCount();

private:
    struct State {
        Quarn::Data::ISetting* settingData = nullptr;
        int pops = 0;
        bool resetRegistered = false;
    };
    static State& Current();
};

}  // namespace Quarn::Haptic
