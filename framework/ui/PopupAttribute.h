#pragma once
// Tells the popup manager where a popup class's template is stored. C++ has
// no class annotations, so a popup class declares its attribute once with
// VEXIL_POPUP_ATTRIBUTE; lookups are by exact class, so a derived class does
// not inherit its base's attribute.
#include <string>
#include <typeindex>
#include <typeinfo>

#include "framework/ui/EPopupLoadType.h"

namespace VexilFramework::UI {

struct PopupAttribute {
    std::string path;
    EPopupLoadType type = EPopupLoadType::RESOURCES;

    // Keeps the first attribute declared for a class.
    static const PopupAttribute& Declare(const std::type_info& popupClass,
                                         PopupAttribute attribute);
    static const PopupAttribute* Find(const std::type_info& popupClass);
};

}  // namespace VexilFramework::UI

#define VEXIL_POPUP_ATTRIBUTE_CONCAT_INNER(a, b) a##b
#define VEXIL_POPUP_ATTRIBUTE_CONCAT(a, b) VEXIL_POPUP_ATTRIBUTE_CONCAT_INNER(a, b)
#define VEXIL_POPUP_ATTRIBUTE(Type, ...)                                             \
    static const ::VexilFramework::UI::PopupAttribute& VEXIL_POPUP_ATTRIBUTE_CONCAT( \
        vexilPopupAttribute_, __COUNTER__) =                                         \
        ::VexilFramework::UI::PopupAttribute::Declare(                               \
            typeid(Type), ::VexilFramework::UI::PopupAttribute{__VA_ARGS__})
