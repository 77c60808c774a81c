/*
 * Binds the JSON keys of an artifact's per-level numbers to their members.
 */
#include "framework/data/rows/ArtifactValueData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<ArtifactValueData>& ArtifactValueData::Fields() {
    using namespace Vexil::Util::DataControl;
    // The member types drive the reading: value is a float, while the other three are 32-bit
    // integers.
    static const RowFields<ArtifactValueData> fields({
        Cell("ArtifactID", &ArtifactValueData::ArtifactID),
        Cell("level", &ArtifactValueData::level),
        Cell("levelUp_need", &ArtifactValueData::levelUp_need),
        Cell("value", &ArtifactValueData::value),
    });
    return fields;
}

}  // namespace Vexil::Mendro
