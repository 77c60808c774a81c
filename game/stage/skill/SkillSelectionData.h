#pragma once
// The skill descriptions, filled from the Tactics table at start-up, and
// the skills taken in the current run.
#include <memory>
#include <vector>

#include "engine/task/Task.h"
#include "game/stage/skill/BaseSkillInfo.h"
#include "game/stage/skill/SkillSlotDataContainer.h"

namespace Quarn::Stage {

class SkillSelectionData {
public:
    static constexpr const char* ADDRESSABLE_SKILL_CONTAINER = "SkillDataContainer";

    // Loads the container and, row by row of the Tactics table, the
    // thumbnail of every description with that row's id, one after another.
    // A missing container or thumbnail throws naming its key.
    Engine::Task<void> Init();
    // A container made elsewhere (tests).
    void SetContainer(std::shared_ptr<SkillSlotDataContainer> container);

    const std::vector<std::shared_ptr<BaseSkillInfo>>& SkillInfos() const;
    bool IsTaken(const BaseSkillInfo* info) const;

    std::vector<std::shared_ptr<BaseSkillInfo>> EquipSkillList;

private:
    // What start-up loads here stays loaded for the game's life.
    std::shared_ptr<SkillSlotDataContainer> _dataContainer;
};

}  // namespace Quarn::Stage
