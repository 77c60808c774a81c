/*
 * Passes a text on to the engine log at one of three levels, after asking VexilBuildSetting
 * whether that level is enabled.
 */
#include "framework/core/Debug.h"

#include "engine/core/Log.h"
#include "framework/core/VexilBuildSetting.h"

namespace VexilFramework::Core {

using ELogLevel = VexilBuildSetting::ELogLevel;

// The Log template has already turned the message into text, so a disabled level still pays for
// that conversion.
void Debug::WriteLog(std::string_view text) {
    if (VexilBuildSetting::IsValidLogLevel(ELogLevel::LOG))
        Engine::Log::Info(text);
}

void Debug::WriteWarning(std::string_view text) {
    if (VexilBuildSetting::IsValidLogLevel(ELogLevel::WARNING))
        Engine::Log::Warning(text);
}

void Debug::WriteError(std::string_view text) {
    if (VexilBuildSetting::IsValidLogLevel(ELogLevel::ERROR))
        Engine::Log::Error(text);
}

}  // namespace VexilFramework::Core
