/*
 * Fills a unit profile from JSON, loading each named sprite on the way. The kind is checked before
 * anything is written, so a wrong one leaves the profile as it was; an error further on leaves the
 * fields already read in place.
 */
#include "game/units/UnitProfileScriptable.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "framework/data/EnumNames.h"

namespace Quarn::Units {
namespace {

std::shared_ptr<Engine::Sprite> ReadSprite(const Engine::Json& json, const char* field) {
    auto found = json.find(field);
    // A missing field and an explicit null both mean no sprite; any other value that is not a
    // string is an error.
    if (found == json.end() || found->is_null())
        return nullptr;
    if (!found->is_string())
        throw std::invalid_argument(std::string("\"") + field + "\" is not a sprite key");
    return Engine::Assets::Load<Engine::Sprite>(found->get<std::string>()).asset;
}

}  // namespace

void from_json(const Engine::Json& json, UnitProfileScriptable& profile) {
    std::string unit = json.value("_unit", std::string());
    auto parsed = Vexil::Util::DataControl::ParseEnumName<Vexil::Mendro::EUnit>(unit, false);
    if (!parsed)
        throw std::invalid_argument("\"_unit\" holds '" + unit + "', not a unit kind");
    profile._unit = *parsed;
    profile.thumbnail = ReadSprite(json, "thumbnail");
    profile._weaponIcon = ReadSprite(json, "_weaponIcon");
    profile._evolutionHeadIcons.clear();
    auto heads = json.find("_evolutionHeadIcons");
    // Leaving the heads out gives an empty list, as the old ones are already cleared. An explicit
    // null is not a list and throws below, unlike for the single sprites.
    if (heads == json.end())
        return;
    if (!heads->is_array())
        throw std::invalid_argument("\"_evolutionHeadIcons\" is not a list of sprite keys");
    for (const auto& head : *heads) {
        if (!head.is_string())
            throw std::invalid_argument("\"_evolutionHeadIcons\" holds " + head.dump());
        profile._evolutionHeadIcons.push_back(
            Engine::Assets::Load<Engine::Sprite>(head.get<std::string>()).asset);
    }
}

}  // namespace Quarn::Units
