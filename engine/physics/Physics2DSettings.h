#pragma once
// The physics layers and which of them make contacts with which. Read once
// from the built-in resource "Physics2DSettings":
//   {"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", ...],
//    "ignoreCollisions": [["UI", "Agent"], ...]}
// "layers" names layers 0 upward ("" leaves one unnamed); every pair of
// layers collides unless "ignoreCollisions" lists it. Without the resource
// the five built-in layers stand and everything collides.
#include <array>
#include <cstdint>
#include <string>

#include "engine/assets/SettingsAsset.h"
#include "engine/platform/Json.h"

namespace Engine {

class Physics2DSettings : public SettingsAsset {
public:
    static constexpr int LAYER_COUNT = 32;

    Physics2DSettings();

    std::array<std::string, LAYER_COUNT> layerNames;
    // Bit b of collisionMatrix[a] is set when layers a and b make contacts;
    // the matrix is kept symmetric.
    std::array<uint32_t, LAYER_COUNT> collisionMatrix{};

    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collide);

    // The settings in force: the resource, read at first use, or the defaults.
    static Physics2DSettings& Current();
};

// Throws with the reason for a malformed file: a name used twice, a list of
// more than 32 layers, a pair naming an unknown layer.
void from_json(const Json& json, Physics2DSettings& settings);

}  // namespace Engine
