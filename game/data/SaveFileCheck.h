#pragma once
// Whether a parsed save file holds only values the game can take: every known
// key with its JSON type, numbers whole and within 32 bits, the login time a
// real date. Missing keys and unknown keys are fine; they have their rules.
#include <optional>
#include <string>

#include "engine/platform/Json.h"

namespace Quarn::Data::SaveFileCheck {

// What is wrong, or nothing.
std::optional<std::string> Check(const Engine::Json& document);

}  // namespace Quarn::Data::SaveFileCheck
