#pragma once
// Casts between polymorphic classes named by std::type_info at run time.
// Templates read references whose wanted type reaches the loader only as a
// type_info (the field codecs pass typeid(T)), and a field of a base type
// (a Ref<Graphic> pointing at an Image) must still find its component.
#include <string>
#include <typeinfo>

namespace Engine {

namespace detail {
void* DynamicCastByInfo(const void* object, const std::type_info& staticType,
                        const std::type_info& wanted);
}

// What dynamic_cast<wanted*>(object) gives, for a class known only by its
// type_info; null when the object is not one, or either type is no class.
template <class Base>
void* DynamicCastTo(const Base* object, const std::type_info& wanted) {
    if (object == nullptr)
        return nullptr;
    return detail::DynamicCastByInfo(object, typeid(Base), wanted);
}

template <class Base>
bool IsInstanceOf(const Base* object, const std::type_info& wanted) {
    return DynamicCastTo(object, wanted) != nullptr;
}

// "Engine::Sprite" rather than the compiler's mangled name.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace Engine
