#pragma once
// Physics layers by name and masks of them. The names come from the
// "Physics2DSettings" resource (see Physics2DSettings.h); a layer is a
// number from 0 to 31, a mask has one bit per layer.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

namespace Engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}    // NOLINT: masks read like the ints they are
    constexpr operator int() const { return value; }  // NOLINT

    // The layer's bit; layers outside 0..31 wrap, as the bit of (layer mod 32).
    constexpr bool Contains(int layer) const {
        return (static_cast<uint32_t>(value) >> (static_cast<uint32_t>(layer) & 31u) & 1u) != 0;
    }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or a number outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

// Data gives a mask as a number, one layer name or a list of names; an
// unknown name throws, naming it.
void from_json(const Json& json, LayerMask& mask);

}  // namespace Engine
