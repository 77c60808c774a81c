#pragma once
// Reading the save file's values. The loader checks every value's type before
// a record reads it; these readers still fall back rather than throw, so a
// record never fails half-way through a load.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

namespace Quarn::Data::SaveJson {

bool Has(const Engine::Json& object, std::string_view key);
// A whole number that fits 32 bits.
bool IsInt(const Engine::Json& value);
int ReadInt(const Engine::Json& object, std::string_view key, int fallback);
bool ReadBool(const Engine::Json& object, std::string_view key, bool fallback);
std::string ReadText(const Engine::Json& object, std::string_view key, const std::string& fallback);
// The array under the key, or an empty one.
const Engine::Json& ReadArray(const Engine::Json& object, std::string_view key);

}  // namespace Quarn::Data::SaveJson
