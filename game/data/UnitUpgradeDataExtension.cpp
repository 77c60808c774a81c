/*
 * Keeps the unit evolution rows in a map by ID, so that a lookup need not search the table.
 * CachingData fills it and has to run after the tables are loaded; until then every lookup gives
 * null.
 */
#include "game/data/UnitUpgradeDataExtension.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "framework/data/GetData.h"
#include "framework/data/InsertionOrderedMap.h"

namespace Quarn::Data {
namespace {

using Vexil::Mendro::UnitEvolutionData;
namespace DataControl = Vexil::Util::DataControl;
using EvolutionDict = DataControl::InsertionOrderedMap<int, DataControl::RowPtr<UnitEvolutionData>>;

EvolutionDict& Evolutions() {
    static std::unique_ptr<EvolutionDict> campUpgradeData;
    if (!campUpgradeData) {
        campUpgradeData = std::make_unique<EvolutionDict>();
        // After a reset the next access creates an empty map, so CachingData must run again before
        // rows are found.
        Engine::StaticReset::Register("Quarn::Data::UnitUpgradeDataExtension",
                                      [] { campUpgradeData.reset(); });
    }
    return *campUpgradeData;
}

}  // namespace

void UnitUpgradeDataExtension::CachingData() {
    EvolutionDict& evolutions = Evolutions();
    // Emptied first, so a repeated load keeps no rows of the earlier one.
    evolutions.Clear();
    for (const auto& row : DataControl::GetData<UnitEvolutionData>::FindAll())
        evolutions.TryAdd(row->ID, row);
}

DataControl::RowPtr<UnitEvolutionData> UnitUpgradeDataExtension::GetUpgradeUnitData(int unitID) {
    // The argument is matched against the evolution row's own ID; an unknown one gives null, which
    // callers must expect.
    const auto* row = Evolutions().Find(unitID);
    return row ? *row : nullptr;
}

}  // namespace Quarn::Data
