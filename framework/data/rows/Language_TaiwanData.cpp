/*
 * Binds the one text column of a Taiwan language row.
 */
#include "framework/data/rows/Language_TaiwanData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<Language_TaiwanData>& Language_TaiwanData::Fields() {
    using namespace Vexil::Util::DataControl;
    // Uses the same key, "Language", as the English table, but fills a different row type.
    static const RowFields<Language_TaiwanData> fields({
        Cell("Language", &Language_TaiwanData::Language),
    });
    return fields;
}

}  // namespace Vexil::Mendro
