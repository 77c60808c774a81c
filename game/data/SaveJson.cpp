/*
 * Reads single values out of parsed JSON and gives the caller's fallback when the key is missing
 * or the type is wrong. The typed readers go through Get, which answers null both for an absent
 * key and for a value that is no object. A malformed list element therefore reads as fallbacks
 * instead of throwing.
 */
#include "game/data/SaveJson.h"

#include <limits>

namespace Quarn::Data::SaveJson {
namespace {

const Engine::Json* Get(const Engine::Json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

// A key that holds null counts as present.
bool Has(const Engine::Json& object, std::string_view key) {
    return Get(object, key) != nullptr;
}

bool IsInt(const Engine::Json& value) {
    // Unsigned values are tested first because is_number_integer is true for them as well, and one
    // beyond the int64 range would turn negative there. 2147483648 is refused here, while
    // -2147483648 passes below.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (value.is_number_integer()) {
        int64_t v = value.get<int64_t>();
        return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
    }
    return false;
}

int ReadInt(const Engine::Json& object, std::string_view key, int fallback) {
    const Engine::Json* value = Get(object, key);
    return value && IsInt(*value) ? static_cast<int>(value->get<int64_t>()) : fallback;
}

bool ReadBool(const Engine::Json& object, std::string_view key, bool fallback) {
    const Engine::Json* value = Get(object, key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string ReadText(const Engine::Json& object, std::string_view key,
                     const std::string& fallback) {
    const Engine::Json* value = Get(object, key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

const Engine::Json& ReadArray(const Engine::Json& object, std::string_view key) {
    // Static, so the reference handed back for a missing key stays valid; a found array lives only
    // as long as the object passed in.
    static const Engine::Json empty = Engine::Json::array();
    const Engine::Json* value = Get(object, key);
    return value && value->is_array() ? *value : empty;
}

}  // namespace Quarn::Data::SaveJson
