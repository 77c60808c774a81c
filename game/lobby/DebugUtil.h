#pragma once
// Logging for developers: a line in a colour of its own (green unless one is
// given), and warnings and errors passed on unchanged.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Quarn::Lobby {

class DebugUtil {
public:
    static void Log(std::string_view message, Engine::Color color = {0.0f, 0.0f, 0.0f, 0.0f});
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // "#" and the red, green and blue as six upper-case hexadecimal digits.
    static std::string ColorToHex(Engine::Color color);
};

}  // namespace Quarn::Lobby
