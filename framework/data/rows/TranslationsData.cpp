#include "framework/data/rows/TranslationsData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<TranslationsData>& TranslationsData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<TranslationsData> fields({
        Cell("US", &TranslationsData::US),
        Cell("TW", &TranslationsData::TW),
    });
    return fields;
}

}  // namespace Vexil::Mendro
