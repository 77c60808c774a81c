/*
 * Derives readable names from C++ type information by demangling it and then reshaping the
 * namespace separators.
 */
#include "framework/core/SingletonTypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace VexilFramework::Util {
namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it is released with free. If demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::string DottedTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // Only a double colon becomes a point, and the extra step skips its second half.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

// ScriptableSingletonObj loads its asset by this name, so renaming such a class also changes the
// resource it looks for.
std::string ShortTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    size_t last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

}  // namespace VexilFramework::Util
