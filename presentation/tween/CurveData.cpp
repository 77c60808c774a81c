/*
 * Reads a CurveData from JSON, accepting the type as a number or a name and leaving the curve to
 * AnimationCurve's own conversion.
 */
#include "presentation/tween/CurveData.h"

#include <stdexcept>
#include <string>

namespace Quarn::Tween {
namespace {

ETweenCurveType ReadType(const Engine::Json& value) {
    if (value.is_number_integer())
        return static_cast<ETweenCurveType>(value.get<int32_t>());
    ETweenCurveType type{};
    // An unknown name, or a value such as 1.5 or true, falls through to the throw, which quotes
    // it.
    if (value.is_string() && TryParseEnumName(value.get<std::string>(), type))
        return type;
    throw std::runtime_error("'" + value.dump() + "' is not a curve name");
}

}  // namespace

void from_json(const Engine::Json& j, CurveData& data) {
    if (!j.is_object() || !j.contains("type") || !j.contains("curve"))
        throw std::runtime_error("a curve entry needs a \"type\" and a \"curve\": " + j.dump());
    data._type = ReadType(j.at("type"));
    data._animationCurve = j.at("curve").get<Engine::AnimationCurve>();
}

}  // namespace Quarn::Tween
