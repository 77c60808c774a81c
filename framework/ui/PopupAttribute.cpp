#include "framework/ui/PopupAttribute.h"

#include <memory>
#include <unordered_map>

namespace VexilFramework::UI {

namespace {

// Declarations are made by static initialisers of the popup classes' files,
// so the table is built on first use; it is never reset, as a class's
// declaration holds for the whole run.
std::unordered_map<std::type_index, std::unique_ptr<PopupAttribute>>& Table() {
    static std::unordered_map<std::type_index, std::unique_ptr<PopupAttribute>> table;
    return table;
}

}  // namespace

const PopupAttribute& PopupAttribute::Declare(const std::type_info& popupClass,
                                              PopupAttribute attribute) {
    auto& slot = Table()[std::type_index(popupClass)];
    if (!slot)
        slot = std::make_unique<PopupAttribute>(std::move(attribute));
    return *slot;
}

const PopupAttribute* PopupAttribute::Find(const std::type_info& popupClass) {
    auto it = Table().find(std::type_index(popupClass));
    return it == Table().end() ? nullptr : it->second.get();
}

}  // namespace VexilFramework::UI
