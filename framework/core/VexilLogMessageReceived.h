#pragma once
// Reports each distinct error of the engine log once to a callback; repeats
// become an information line instead. The engine raises its log event on
// whatever thread writes, so everything shared here is guarded.
#include <functional>
#include <string>

#include "engine/core/Log.h"

namespace VexilFramework::Core {

class VexilLogMessageReceived {
public:
    using CallBack =
        std::function<void(const std::string& logString, const std::string& stackTrace)>;

    // Replaces the callback and subscribes once more to the engine's log event.
    static void Init(CallBack callBack);
    static void HandleErrorLog(const std::string& logString, const std::string& stackTrace,
                               Engine::LogLevel type);
    static bool IsDuplicateLog(const std::string& logString, const std::string& stackTrace);
    static std::string GenerateHash(const std::string& logString, const std::string& stackTrace);
};

}  // namespace VexilFramework::Core
