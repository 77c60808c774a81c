/*
 * Spells a key by the first way its type allows, chosen at compile time: as a number, by string
 * conversion, through a stream, or else as "?".
 */
#pragma once
// The text form of a key in error messages.
#include <concepts>
#include <sstream>
#include <string>

namespace VexilFramework::Util::Detail {

template <class TKey>
std::string KeyText(const TKey& key) {
    if constexpr (std::is_arithmetic_v<TKey>) {
        return std::to_string(key);
    } else if constexpr (std::convertible_to<const TKey&, std::string>) {
        return std::string(key);
    } else if constexpr (requires(std::ostream & out) { out << key; }) {
        std::ostringstream out;
        out << key;
        return out.str();
    } else {
        return "?";
    }
}

}  // namespace VexilFramework::Util::Detail
