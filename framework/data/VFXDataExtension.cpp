/*
 * Looks up effect rows by scanning the whole effect table, with no cache to build or reset.
 */
#include "framework/data/VFXDataExtension.h"

#include <stdexcept>

#include "framework/data/GetData.h"
#include "framework/data/rows/VFXData.h"

namespace Vexil::Mendro {
namespace {

// The order of FindAll decides between rows that share an effect; null means no match.
Vexil::Util::DataControl::RowPtr<VFXData> FirstRowOf(EVFX vfx) {
    for (const auto& row : Vexil::Util::DataControl::GetData<VFXData>::FindAll()) {
        if (row->EVFX == vfx)
            return row;
    }
    return nullptr;
}

}  // namespace

std::string VFXDataExtension::GetKey(EVFX vfx) {
    auto row = FirstRowOf(vfx);
    // A missing effect yields a text here, whereas GetDefaultGenerateCount throws, so callers must
    // compare with "None".
    return row ? row->prefab_key : "None";
}

int VFXDataExtension::GetDefaultGenerateCount(EVFX vfx) {
    auto row = FirstRowOf(vfx);
    if (!row) {
        throw std::runtime_error("시트에 등록된 " + Vexil::Util::DataControl::EnumText(vfx) +
                                 " 데이터가 없습니다");
    }
    return row->generate_count;
}

}  // namespace Vexil::Mendro
