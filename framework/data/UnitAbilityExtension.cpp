/*
 * Keeps a map from ability to row, filled from the ability table by CachingData and read by
 * GetAbilityData. Until CachingData has run, and again after Reset, lookups give null, so the
 * tables must be loaded and cached first.
 */
#include "framework/data/UnitAbilityExtension.h"

#include <optional>
#include <unordered_map>

#include "engine/core/StaticReset.h"
#include "framework/data/GetData.h"

namespace Vexil::Mendro {
namespace {

using AbilityMap = std::unordered_map<EAbility, Vexil::Util::DataControl::RowPtr<UnitAbilityData>>;

// The optional tells a cache that was never built from one built over an empty table.
std::optional<AbilityMap>& AbilityDict() {
    static std::optional<AbilityMap> abilityDict;
    return abilityDict;
}

}  // namespace

void UnitAbilityExtension::CachingData() {
    // Registration goes with creating the map, so repeated calls without a Reset register nothing
    // more.
    if (!AbilityDict()) {
        Engine::StaticReset::Register("Vexil::Mendro::UnitAbilityExtension", [] { Reset(); });
        AbilityDict().emplace();
    }
    for (const auto& row : Vexil::Util::DataControl::GetData<UnitAbilityData>::FindAll()) {
        // try_emplace leaves an existing entry alone: if FindAll lists two Shield rows, the first
        // stays, and so do entries from an earlier call.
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

// Independent of the cache. An ability whose builder starts reading values needs a case here, or
// it counts as 0.
size_t UnitAbilityExtension::ValueCount(EAbility ability) {
    switch (ability) {
        case EAbility::Shield:
        case EAbility::HeadShot:
        case EAbility::DoubleAttack:
            return 1;
        case EAbility::Knockback:
        case EAbility::SlowDebuff:
        case EAbility::AreaDamage:
            return 2;
        default:
            return 0;
    }
}

}  // namespace Vexil::Mendro
