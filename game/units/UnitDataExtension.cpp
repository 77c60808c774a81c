/*
 * Turns the unit rows into two lookups, profiles by unit and class and asset keys by unit, held
 * together in one optional cache. Until CachingData has run the cache is empty and both getters
 * answer as they do for a missing row, so a lookup made too early cannot be told from an absent
 * unit.
 */
#include "game/units/UnitDataExtension.h"

#include <unordered_map>

#include "engine/core/StaticReset.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/UnitData.h"

namespace Vexil::Mendro {
namespace {

using Profile = std::shared_ptr<const Quarn::Units::StandardUnitInfo>;

// The unit takes the high 32 bits and the class the low 32: unit 2 with class 1 gives 0x200000001.
// The cast to uint32_t keeps a negative class value from spreading its sign bits over the unit's
// half.
int64_t PairKey(EUnit unit, EClass unitClass) {
    return (static_cast<int64_t>(unit) << 32) | static_cast<uint32_t>(unitClass);
}

struct Caches {
    std::unordered_map<EUnit, std::string> unitAddressableKeys;
    std::unordered_map<int64_t, Profile> statusDataDictionary;
};

std::optional<Caches>& UnitCaches() {
    static std::optional<Caches> caches;
    return caches;
}

// The name stays the row's translation key: the caches are built before the
// translations are filled, and every display translates the name itself.
Profile BuildProfile(const UnitData& row) {
    return std::make_shared<const Quarn::Units::StandardUnitInfo>(
        row.EVFX, row.ESFX, row.health, row.move_speed, row.attack_damage, row.attack_range, 0.0f,
        row.attack_delay, row.attack_stay_time, row.ID, row.Name, row.Ability, row.EUnit,
        row.EClass, row.create_cost, row.ECurrency, row.buy_price, row.drop_coin);
}

}  // namespace

void UnitDataExtension::CachingData() {
    if (!UnitCaches()) {
        Engine::StaticReset::Register("Vexil::Mendro::UnitDataExtension", [] { Reset(); });
        UnitCaches().emplace();
    }
    for (const auto& row : Vexil::Util::DataControl::GetData<UnitData>::FindAll()) {
        // An entry already present is left alone, so the order of the rows decides, and a second
        // call without a Reset adds new pairs but does not refresh old ones.
        UnitCaches()->unitAddressableKeys.try_emplace(row->EUnit, row->prefab_key);
        Profile profile = BuildProfile(*row);
        UnitCaches()->statusDataDictionary.try_emplace(PairKey(row->EUnit, row->EClass), profile);
    }
}

std::shared_ptr<const Quarn::Units::StandardUnitInfo> UnitDataExtension::GetUnitData(
    EUnit unit, EClass unitClass) {
    if (unit == EUnit::None || !UnitCaches())
        return nullptr;
    auto it = UnitCaches()->statusDataDictionary.find(PairKey(unit, unitClass));
    return it == UnitCaches()->statusDataDictionary.end() ? nullptr : it->second;
}

std::optional<std::string> UnitDataExtension::GetUnitAddressableKey(EUnit unit) {
    if (!UnitCaches())
        return std::nullopt;
    auto it = UnitCaches()->unitAddressableKeys.find(unit);
    if (it == UnitCaches()->unitAddressableKeys.end())
        return std::nullopt;
    return it->second;
}

// Profiles handed out earlier live on through their shared_ptr.
void UnitDataExtension::Reset() {
    UnitCaches().reset();
}

}  // namespace Vexil::Mendro
