#pragma once
// Short messages that pop up, rise and fade without blocking input. The first
// Show creates the toast canvas; a failed creation is logged and the next
// Show tries again.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"

namespace Quarn::SimpleToastMessage {

class SimpleToastMessageCanvas;

class SimpleToastManager {
public:
    static constexpr const char* ADDRESSABLE_KEY = "SimpleToastMessage";

    // Returns at once; the toast appears on the main loop.
    static void Show(const std::string& message, Engine::Vector2 position);

    static SimpleToastMessageCanvas* Canvas();
    static bool IsCreated();

private:
    static Engine::Task<void> ShowAsync(std::string message, Engine::Vector2 position);
    static Engine::Task<void> Init();
    static void _Show_ToastMessage(const std::string& message, Engine::Vector2 position);
};

}  // namespace Quarn::SimpleToastMessage
