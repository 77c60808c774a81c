#pragma once
// The settings asset "SkillDataContainer": every skill description, by the
// keys of their own settings files:
//   {"skillInfos": ["SkillInfo_EmergencyRations", "SkillInfo_HeadShot", ...]}
#include <memory>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "game/stage/skill/BaseSkillInfo.h"

namespace Quarn::Stage {

class SkillSlotDataContainer : public Engine::SettingsAsset {
public:
    const std::vector<std::shared_ptr<BaseSkillInfo>>& SkillInfos() const { return skillInfos; }
    void SetSkillInfos(std::vector<std::shared_ptr<BaseSkillInfo>> infos) {
        skillInfos = std::move(infos);
    }

private:
    friend void from_json(const Engine::Json& json, SkillSlotDataContainer& container);
    std::vector<std::shared_ptr<BaseSkillInfo>> skillInfos;
};

// Throws naming the key of a description that cannot be loaded.
void from_json(const Engine::Json& json, SkillSlotDataContainer& container);

}  // namespace Quarn::Stage
