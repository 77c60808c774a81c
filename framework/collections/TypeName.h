#pragma once
// Readable type names for error texts that name a container's type.
#include <string>
#include <typeinfo>

namespace VexilFramework::Util {

// The demangled name of a type, or the compiler's own name when it cannot be demangled.
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace VexilFramework::Util
