#pragma once
// A colour of four bytes, as text colours and the game's fixed palettes are
// written. The engine draws with float colours; ToColor divides each byte by
// 255.
#include <cstdint>

#include "engine/core/Math.h"

namespace Quarn::Util {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}

    Engine::Color ToColor() const { return Engine::Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace Quarn::Util
