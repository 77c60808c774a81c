/*
 * Clears the tables through the reset functions in DataLoader's registry, then the caches and
 * settings built from them, then the table key.
 */
#include "framework/data/TableReset.h"

#include "framework/data/BytesController.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/DataLoader.h"
#include "framework/data/HeroDataExtension.h"
#include "framework/data/StageDataExtension.h"
#include "framework/data/UnitAbilityExtension.h"

namespace Vexil::Util::DataControl {

void ResetAllTables() {
    for (const RowClass& rowClass : DataLoader::Registry()) {
        // A registry entry may have no reset function; calling a null pointer would be undefined.
        if (rowClass.Reset != nullptr)
            rowClass.Reset();
    }
    // These caches can hold row pointers of their own, so emptying the tables alone would leave
    // them answering with old rows.
    Mendro::HeroDataExtension::Reset();
    Mendro::StageDataExtension::Reset();
    Mendro::UnitAbilityExtension::Reset();
    Mendro::ConfigValues::Reset();
    BytesController::ResetKey();
}

}  // namespace Vexil::Util::DataControl
