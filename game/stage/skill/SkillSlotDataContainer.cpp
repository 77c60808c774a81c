/*
 * Turns a JSON list of keys into loaded skill descriptions, kept in the list's order.
 */
#include "game/stage/skill/SkillSlotDataContainer.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"

namespace Quarn::Stage {

void from_json(const Engine::Json& json, SkillSlotDataContainer& container) {
    auto infos = json.find("skillInfos");
    if (infos == json.end() || !infos->is_array())
        throw std::invalid_argument("\"skillInfos\" is not a list of skill description keys");
    container.skillInfos.clear();
    for (const auto& key : *infos) {
        if (!key.is_string())
            throw std::invalid_argument("\"skillInfos\" holds " + key.dump());
        // Each key is loaded as it is read, so a load that throws leaves the container with just
        // the descriptions before it.
        container.skillInfos.push_back(
            Engine::Assets::Load<BaseSkillInfo>(key.get<std::string>()).asset);
    }
}

}  // namespace Quarn::Stage
