#include "engine/assets/TypeCast.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

namespace detail {

void* DynamicCastByInfo(const void* object, const std::type_info& staticType,
                        const std::type_info& wanted) {
    // The same run-time routine a dynamic_cast compiles to (Itanium C++ ABI,
    // which both of our compilers follow on Linux).
    auto* source = dynamic_cast<const abi::__class_type_info*>(&staticType);
    auto* target = dynamic_cast<const abi::__class_type_info*>(&wanted);
    if (object == nullptr || source == nullptr || target == nullptr)
        return nullptr;
    if (staticType == wanted)
        return const_cast<void*>(object);
    return abi::__dynamic_cast(object, source, target, -1);
}

}  // namespace detail

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace Engine
