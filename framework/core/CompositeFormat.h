#pragma once
// Composite format strings as the game's texts use them: "{0}", "{1,5}",
// "{0:D2}", "{0:N0}", "{{" and "}}". Arguments are numbers, texts, booleans
// or nothing, turned to text the way the game prints them.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace VexilFramework::Util {

// A malformed format, or one that names an argument that is not there.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using FormatArg = std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string>;

// Floats keep their shortest single-precision text (0.1f prints as 0.1).
double FloatArgValue(float value);

template <class T>
FormatArg ToFormatArg(const T& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, FormatArg>) {
        return value;
    } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return std::monostate{};
    } else if constexpr (std::is_same_v<V, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_integral_v<V>) {
        return static_cast<uint64_t>(value);
    } else if constexpr (std::is_same_v<V, float>) {
        return FloatArgValue(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return static_cast<double>(value);
    } else {
        return std::string(std::string_view(value));
    }
}

// Throws FormatError like the composite format of the original texts does.
std::string CompositeFormat(std::string_view format, std::span<const FormatArg> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    const std::vector<FormatArg> list{ToFormatArg(arguments)...};
    return CompositeFormat(format, list);
}

// The plain text of one argument, as "{0}" prints it.
std::string FormatArgText(const FormatArg& argument);

}  // namespace VexilFramework::Util
