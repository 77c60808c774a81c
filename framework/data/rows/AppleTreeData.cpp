/*
 * Binds the five JSON keys of an AppleTreeData row to its members.
 */
#include "framework/data/rows/AppleTreeData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<AppleTreeData>& AppleTreeData::Fields() {
    using namespace Vexil::Util::DataControl;
    // A member without a Cell here would keep its default value, since the reader learns of
    // columns only through this list.
    static const RowFields<AppleTreeData> fields({
        Cell("tree_name", &AppleTreeData::tree_name),
        Cell("addressableKey", &AppleTreeData::addressableKey),
        Cell("amount", &AppleTreeData::amount),
        Cell("thumbnail_path", &AppleTreeData::thumbnail_path),
        Cell("description", &AppleTreeData::description),
    });
    return fields;
}

}  // namespace Vexil::Mendro
