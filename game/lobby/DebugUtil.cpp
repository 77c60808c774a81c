/*
 * Builds the colour tag for plain log lines and hands all three kinds of message to the engine's
 * log.
 */
#include "game/lobby/DebugUtil.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace Quarn::Lobby {

void DebugUtil::Log(std::string_view message, Engine::Color color) {
    // All four channels near zero, as in the default argument, count as no colour given. Opaque
    // black still works, since its alpha of 1 makes the sum 1.
    const float squared =
        color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
    if (squared < 1e-10f)
        color = {0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Log::Info("<color=" + ColorToHex(color) + ">" + std::string(message) + "</color>");
}

void DebugUtil::LogWarning(std::string_view message) {
    Engine::Log::Warning(message);
}

void DebugUtil::LogError(std::string_view message) {
    Engine::Log::Error(message);
}

std::string DebugUtil::ColorToHex(Engine::Color color) {
    auto channel = [](float value) {
        // Clamping keeps each channel within two hex digits: 1.5 becomes FF, and 0.5 gives 127.5,
        // rounded to 128, or 80. Alpha is not written.
        float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
        return static_cast<int>(std::lround(clamped * 255.0f));
    };
    // Exactly "#", six digits and the closing null.
    char text[8];
    std::snprintf(text, sizeof(text), "#%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b));
    return text;
}

}  // namespace Quarn::Lobby
