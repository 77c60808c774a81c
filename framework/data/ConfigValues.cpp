/*
 * Keeps the configuration table in memory as a map from key to text. LoadConfigData has to run
 * before the getters find anything; the number getters fetch the text through GetValue and parse
 * it on each call, so a missing key is logged there and then parses as empty text.
 */
#include "framework/data/ConfigValues.h"

#include <charconv>
#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/ConfigData.h"

namespace Vexil::Mendro {
namespace {

using ConfigMap = std::unordered_map<std::string, std::string>;

std::optional<ConfigMap>& Values() {
    static std::optional<ConfigMap> configData;
    return configData;
}

std::string_view TrimSpace(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

template <typename T>
T ParseOrZero(std::string_view text) {
    text = TrimSpace(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12" gives 12 while "12abc", "1.5" read as an integer
    // and numbers out of range give zero.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        return T{};
    return value;
}

}  // namespace

void ConfigValues::LoadConfigData() {
    if (!Values()) {
        Engine::StaticReset::Register("Vexil::Mendro::ConfigValues", [] { Reset(); });
    }
    // The new map is filled apart and swapped in at the end, so an exception while reading rows
    // leaves the earlier values in place.
    ConfigMap values;
    for (const auto& row : Vexil::Util::DataControl::GetData<Mendro::ConfigData>::FindAll()) {
        // When an ID occurs twice, the later row wins.
        values[row->ID] = row->value;
    }
    Values() = std::move(values);
}

std::string ConfigValues::GetValue(std::string_view key) {
    if (Values()) {
        auto it = Values()->find(std::string(key));
        if (it != Values()->end())
            return it->second;
    }
    Engine::Log::Error("Config key not found: " + std::string(key));
    return {};
}

int ConfigValues::GetIntValue(std::string_view key) {
    return ParseOrZero<int32_t>(GetValue(key));
}

float ConfigValues::GetFloatValue(std::string_view key) {
    return ParseOrZero<float>(GetValue(key));
}

void ConfigValues::Reset() {
    Values().reset();
}

}  // namespace Vexil::Mendro
