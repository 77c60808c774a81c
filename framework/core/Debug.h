#pragma once
// The framework's log facade: lines go to the engine log only when the build
// settings enable their level for the current deployment.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace VexilFramework::Core {

namespace DebugDetail {

// Callers hand the facade any printable value, as they would hand it an object.
template <class T>
std::string ToMessageText(const T& message) {
    if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return message == nullptr ? std::string("Null") : std::string(message);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(message));
    } else if constexpr (std::is_same_v<T, bool>) {
        return message ? "True" : "False";
    } else {
        std::ostringstream out;
        out << message;
        return out.str();
    }
}

}  // namespace DebugDetail

class Debug {
public:
    template <class T>
    static void Log(const T& message) {
        WriteLog(DebugDetail::ToMessageText(message));
    }
    template <class T>
    static void LogWarning(const T& message) {
        WriteWarning(DebugDetail::ToMessageText(message));
    }
    template <class T>
    static void LogError(const T& message) {
        WriteError(DebugDetail::ToMessageText(message));
    }

    // Editor-only and formatted lines are dropped in a device build.
    template <class T>
    static void Log_Editor(const T&) {}
    template <class T>
    static void LogWarning_Editor(const T&) {}
    template <class T>
    static void LogError_Editor(const T&) {}
    template <class... Args>
    static void LogFormat(std::string_view, const Args&...) {}
    template <class... Args>
    static void LogErrorFormat(std::string_view, const Args&...) {}

private:
    static void WriteLog(std::string_view text);
    static void WriteWarning(std::string_view text);
    static void WriteError(std::string_view text);
};

}  // namespace VexilFramework::Core
