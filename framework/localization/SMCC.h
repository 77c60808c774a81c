#pragma once
// Reads the SIM card's ISO country code through the phone bridge. Nothing in
// the game calls it.
#include <string>

#include "engine/scene/Component.h"

namespace VexilFramework::Auth {

class SMCC : public Engine::Component {
public:
    // Leaves one more scene object in the scene on every call. A failure of
    // the bridge reaches the caller.
    static std::string GetISO();

    std::string iso;

private:
    // Not in Awake: the engine would catch and log a bridge failure there.
    void ReadSimIso();
};

}  // namespace VexilFramework::Auth
