#pragma once
// Hero rows by ID, built once after the tables load.
#include <cstdint>

#include "framework/data/DataContainer.h"
#include "framework/data/rows/HeroData.h"

namespace Vexil::Mendro {

class HeroDataExtension {
public:
    // Adds every hero row to the cache; the first row of an ID wins.
    static void CachingData();
    // The hero row with that ID, or null.
    static Vexil::Util::DataControl::RowPtr<HeroData> GetUnitData(int32_t id);
    static void ReleaseData() {}
    // Forgets the cache, as before the first CachingData.
    static void Reset();
};

}  // namespace Vexil::Mendro
