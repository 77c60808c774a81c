#include "framework/data/rows/TierUnlockData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<TierUnlockData>& TierUnlockData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<TierUnlockData> fields({
        Cell("unlock_tier", &TierUnlockData::unlock_tier),
        Cell("EUnlockType", &TierUnlockData::EUnlockType),
        Cell("Reward_Value", &TierUnlockData::Reward_Value, StringToFloatArrayConverter{}),
    });
    return fields;
}

}  // namespace Vexil::Mendro
