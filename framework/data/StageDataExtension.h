#pragma once
// Stage rows by stage level (the row ID), built once after the tables load.
#include <cstdint>

#include "framework/data/DataContainer.h"
#include "framework/data/rows/StageData.h"

namespace Vexil::Mendro {

class StageDataExtension {
public:
    // Adds every stage row to the cache; the first row of a level wins.
    static void CachingData();
    // The stage row of that level, or null.
    static Vexil::Util::DataControl::RowPtr<StageData> GetData(int32_t stageLevel);
    // The highest stage level with a row in the stage table; 0 while the
    // table holds none.
    static int32_t LastStageLevel();
    // Throws std::logic_error: stages are never released.
    [[noreturn]] static void ReleaseData();
    // Forgets the cache, as before the first CachingData.
    static void Reset();
};

}  // namespace Vexil::Mendro
