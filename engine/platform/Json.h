#pragma once
// The one JSON type of the project: keeps object keys in insertion order,
// which stored files rely on.
#include <nlohmann/json.hpp>

namespace Engine {
using Json = nlohmann::ordered_json;
}
