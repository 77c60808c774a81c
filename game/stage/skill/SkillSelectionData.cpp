/*
 * Loads the container of skill descriptions and fills them from the Tactics table by matching ids,
 * then answers which skills exist and which are taken. Init has to finish before the descriptions
 * hold table values.
 */
#include "game/stage/skill/SkillSelectionData.h"

#include "framework/data/GetData.h"
#include "framework/data/rows/TacticsData.h"
#include "presentation/assets/AddressableUtil.h"

namespace Quarn::Stage {

using Quarn::Util::AddressableUtil;

Engine::Task<void> SkillSelectionData::Init() {
    EquipSkillList.clear();
    auto container = co_await AddressableUtil<SkillSlotDataContainer>::AsyncLoadAddressable(
        ADDRESSABLE_SKILL_CONTAINER);
    _dataContainer = container.first;
    using Vexil::Util::DataControl::GetData;
    for (const auto& row : GetData<Vexil::Mendro::TacticsData>::FindAll()) {
        // There is no break after a match, so two descriptions with id 10 would both be filled
        // from row 10. One whose id has no row keeps its file values.
        for (const auto& info : _dataContainer->SkillInfos()) {
            if (!info || info->Skill_ID() != row->ID)
                continue;
            auto sprite =
                co_await AddressableUtil<Engine::Sprite>::AsyncLoadAddressable(row->thumbnail_path);
            info->Init(row->skill_type, row->name, sprite.first, row->description, row->value_desc,
                       row->value_desc_tail, row->is_calculated, row->value, row->time,
                       row->cool_time);
        }
    }
}

void SkillSelectionData::SetContainer(std::shared_ptr<SkillSlotDataContainer> container) {
    _dataContainer = std::move(container);
}

const std::vector<std::shared_ptr<BaseSkillInfo>>& SkillSelectionData::SkillInfos() const {
    // The static empty list gives the returned reference something lasting to point to before a
    // container is set.
    static const std::vector<std::shared_ptr<BaseSkillInfo>> none;
    return _dataContainer ? _dataContainer->SkillInfos() : none;
}

bool SkillSelectionData::IsTaken(const BaseSkillInfo* info) const {
    for (const auto& taken : EquipSkillList) {
        // Compares the object, not the id: a separate description with the same id counts as not
        // taken.
        if (taken.get() == info)
            return true;
    }
    return false;
}

}  // namespace Quarn::Stage
