/*
 * Keeps shared pointers to the hero rows that FindAll yields in a hash map for GetUnitData. The
 * optional around the map is empty before the first CachingData and after Reset, and lookups then
 * give null. Reloading the table does not alter rows already cached; that takes a Reset and
 * another CachingData.
 */
#include "framework/data/HeroDataExtension.h"

#include <optional>
#include <unordered_map>

#include "engine/core/StaticReset.h"
#include "framework/data/GetData.h"

namespace Vexil::Mendro {
namespace {

using HeroMap = std::unordered_map<int32_t, Vexil::Util::DataControl::RowPtr<HeroData>>;

std::optional<HeroMap>& HeroDataDict() {
    static std::optional<HeroMap> heroDataDict;
    return heroDataDict;
}

}  // namespace

void HeroDataExtension::CachingData() {
    if (!HeroDataDict()) {
        // Reset empties the optional, so the next CachingData passes here and registers again.
        Engine::StaticReset::Register("Vexil::Mendro::HeroDataExtension", [] { Reset(); });
        HeroDataDict().emplace();
    }
    // With a grouped hero table FindAll logs an error and yields nothing, which adds no rows to
    // the cache.
    for (const auto& row : Vexil::Util::DataControl::GetData<HeroData>::FindAll()) {
        HeroDataDict()->try_emplace(row->ID, row);
    }
}

Vexil::Util::DataControl::RowPtr<HeroData> HeroDataExtension::GetUnitData(int32_t id) {
    if (!HeroDataDict())
        return nullptr;
    auto it = HeroDataDict()->find(id);
    return it == HeroDataDict()->end() ? nullptr : it->second;
}

void HeroDataExtension::Reset() {
    HeroDataDict().reset();
}

}  // namespace Vexil::Mendro
