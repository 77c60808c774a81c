#pragma once
// Effect rows by effect; read from the effect table on every call.
#include <string>

#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

class VFXDataExtension {
public:
    // The prefab_key of the first row of that effect; "None" when there is
    // none.
    static std::string GetKey(EVFX vfx);
    // The generate_count of the first row of that effect. Throws
    // std::runtime_error naming the effect when there is none.
    static int GetDefaultGenerateCount(EVFX vfx);
};

}  // namespace Vexil::Mendro
