#include "framework/data/UnitAbilityExtension.h"

#include <optional>
#include <unordered_map>

#include "engine/core/StaticReset.h"
#include "framework/data/GetData.h"

namespace Vexil::Mendro {
namespace {

using AbilityMap = std::unordered_map<EAbility, Vexil::Util::DataControl::RowPtr<UnitAbilityData>>;

std::optional<AbilityMap>& AbilityDict() {
    static std::optional<AbilityMap> abilityDict;
    return abilityDict;
}

}  // namespace

void UnitAbilityExtension::CachingData() {
    if (!AbilityDict()) {
        Engine::StaticReset::Register("Vexil::Mendro::UnitAbilityExtension", [] { Reset(); });
        AbilityDict().emplace();
    }
    for (const auto& row : Vexil::Util::DataControl::GetData<UnitAbilityData>::FindAll()) {
        AbilityDict()->try_emplace(row->EAbility, row);
    }
}

Vexil::Util::DataControl::RowPtr<UnitAbilityData> UnitAbilityExtension::GetAbilityData(
    EAbility ability) {
    if (!AbilityDict())
        return nullptr;
    auto it = AbilityDict()->find(ability);
    return it == AbilityDict()->end() ? nullptr : it->second;
}

void UnitAbilityExtension::Reset() {
    AbilityDict().reset();
}

}  // namespace Vexil::Mendro
