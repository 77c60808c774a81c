#pragma once
// Unit-evolution rows by ID.
#include "framework/data/DataContainer.h"
#include "framework/data/rows/UnitEvolutionData.h"

namespace Quarn::Data {

class UnitUpgradeDataExtension {
public:
    static void CachingData();
    // The row with the ID, or null.
    static Vexil::Util::DataControl::RowPtr<Vexil::Mendro::UnitEvolutionData> GetUpgradeUnitData(
        int unitID);
    static void ReleaseData() {}
};

}  // namespace Quarn::Data
