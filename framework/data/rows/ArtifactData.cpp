/*
 * Binds the JSON keys of an artifact row, two of them enumerations, to its members.
 */
#include "framework/data/rows/ArtifactData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<ArtifactData>& ArtifactData::Fields() {
    using namespace Vexil::Util::DataControl;
    // Cell takes a member pointer, so renaming a member breaks the build here, while a misspelt
    // key text would still compile.
    static const RowFields<ArtifactData> fields({
        Cell("Icon_Path", &ArtifactData::Icon_Path),
        Cell("ERarity", &ArtifactData::ERarity),
        Cell("Name", &ArtifactData::Name),
        Cell("Desc", &ArtifactData::Desc),
        Cell("EBuff", &ArtifactData::EBuff),
        Cell("Before_Text", &ArtifactData::Before_Text),
        Cell("After_Text", &ArtifactData::After_Text),
    });
    return fields;
}

}  // namespace Vexil::Mendro
