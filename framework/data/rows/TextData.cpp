#include "framework/data/rows/TextData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<TextData>& TextData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<TextData> fields({
        Cell("text_id", &TextData::text_id),
    });
    return fields;
}

}  // namespace Vexil::Mendro
