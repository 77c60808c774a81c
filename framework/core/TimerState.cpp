/*
 * Turns a TimerState into JSON and back through the to_json and from_json hooks that the JSON
 * library finds by argument lookup. Writing sends the floats through FloatJson so that the file
 * stays readable. Reading first resets the state, then lets ReadKey fill in one field per key, and
 * any value that does not fit ends the read with an exception.
 */
#include "framework/core/TimerState.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace VexilFramework::Util {
namespace {

// A float is written as its shortest single-precision text (0.1, not
// 0.100000001490116), still with a decimal point (5.0).
Engine::Json FloatJson(float value) {
    // One byte is held back because to_chars writes no terminator and strtod needs one.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

template <class V>
void ReadKey(const Engine::Json& json, const char* key, V& field) {
    auto it = json.find(key);
    // An absent or null key leaves the field untouched, so the caller must have set the default
    // beforehand.
    if (it == json.end() || it->is_null())
        return;
    // A number the field cannot hold is refused like a value of the wrong
    // kind, never cast into something else.
    if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        if (it->is_number()) {
            auto value = it->template get<double>();
            // Negating the whole test makes NaN fail as well. A SaveInterval of 3000000000 exceeds
            // the int maximum of 2147483647 and throws.
            if (!(value >= static_cast<double>(std::numeric_limits<V>::lowest()) &&
                  value <= static_cast<double>(std::numeric_limits<V>::max())))
                throw std::invalid_argument(std::string(key) + " " + it->dump() +
                                            " is out of range");
        }
    }
    it->get_to(field);
}

}  // namespace

void to_json(Engine::Json& json, const TimerState& state) {
    json = Engine::Json::object();
    json["TimerId"] = state.TimerId;
    json["StartTime"] = Core::FormatIsoUtc(state.StartTime);
    json["UseRealtime"] = state.UseRealtime;
    json["TotalSeconds"] = FloatJson(state.TotalSeconds);
    json["SaveInterval"] = state.SaveInterval;
    json["Version"] = state.Version;
    json["ElapsedSeconds"] = FloatJson(state.ElapsedSeconds);
    json["IsRunning"] = state.IsRunning;
    json["DurationSeconds"] = FloatJson(state.DurationSeconds);
}

void from_json(const Engine::Json& json, TimerState& state) {
    if (!json.is_object())
        throw std::invalid_argument("a timer state is " + json.dump() + ", not an object");
    // A reused state must not keep old values for keys the JSON lacks. A throw further down leaves
    // the state partly filled.
    state = TimerState();
    ReadKey(json, "TimerId", state.TimerId);
    std::string start;
    ReadKey(json, "StartTime", start);
    if (!start.empty()) {
        auto parsed = Core::ParseIsoUtc(start);
        if (!parsed)
            throw std::invalid_argument("StartTime '" + start + "' is not a date and time");
        state.StartTime = *parsed;
    }
    ReadKey(json, "UseRealtime", state.UseRealtime);
    ReadKey(json, "TotalSeconds", state.TotalSeconds);
    ReadKey(json, "SaveInterval", state.SaveInterval);
    ReadKey(json, "Version", state.Version);
    ReadKey(json, "ElapsedSeconds", state.ElapsedSeconds);
    ReadKey(json, "IsRunning", state.IsRunning);
    ReadKey(json, "DurationSeconds", state.DurationSeconds);
}

}  // namespace VexilFramework::Util
