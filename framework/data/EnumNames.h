#pragma once
// Name tables for enumerations whose values are consecutive from 0. Table
// cells, save files and asset keys spell values by name, so every such
// enumeration specialises EnumNameTable with its names in value order.
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vexil::Util::DataControl {

// Specialise with `static constexpr std::array<std::string_view, N> NAMES`
// and `static constexpr std::string_view TYPE_NAME`.
template <typename E>
struct EnumNameTable;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNameTable<E>::NAMES;
    EnumNameTable<E>::TYPE_NAME;
};

template <NamedEnum E>
constexpr std::span<const std::string_view> EnumNames() {
    return EnumNameTable<E>::NAMES;
}

template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumNameTable<E>::TYPE_NAME;
}

// The member's name, or an empty view when no member has the value.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    auto index = static_cast<std::underlying_type_t<E>>(value);
    const auto& names = EnumNameTable<E>::NAMES;
    if (index < 0 || static_cast<size_t>(index) >= names.size())
        return {};
    return names[static_cast<size_t>(index)];
}

// The member's name, or its decimal number when no member has the value.
template <NamedEnum E>
std::string EnumText(E value) {
    std::string_view name = EnumName(value);
    if (!name.empty())
        return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// Finds a member by name; an exact spelling wins over one that differs only
// in letter case.
template <NamedEnum E>
std::optional<E> ParseEnumName(std::string_view name, bool ignoreCase) {
    const auto& names = EnumNameTable<E>::NAMES;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<E>(i);
    }
    if (!ignoreCase)
        return std::nullopt;
    for (size_t i = 0; i < names.size(); ++i) {
        if (EqualsIgnoreCase(names[i], name))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

// A member name (letter case ignored) or a decimal number, which need not be
// the value of any member. Nothing else.
template <NamedEnum E>
std::optional<E> ParseEnumText(std::string_view text) {
    if (auto byName = ParseEnumName<E>(text, true))
        return byName;
    std::underlying_type_t<E> number{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return static_cast<E>(number);
}

}  // namespace Vexil::Util::DataControl
