/*
 * Binds the one text column of an English language row.
 */
#include "framework/data/rows/Language_EnglishData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<Language_EnglishData>& Language_EnglishData::Fields() {
    using namespace Vexil::Util::DataControl;
    // Holds only the translated text; the string ID that finds it comes from RowFields.
    static const RowFields<Language_EnglishData> fields({
        Cell("Language", &Language_EnglishData::Language),
    });
    return fields;
}

}  // namespace Vexil::Mendro
