#include "game/units/SkillBookItem.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(SkillBookItem, "SkillBookItem", SkillBookItem::RegisterFields(r));

void SkillBookItem::RegisterFields(Engine::ComponentRegistration<SkillBookItem>& r) {
    r.Field("_itemType", &SkillBookItem::_itemType);
}

const char* EItemName(EItem item) {
    switch (item) {
        case EItem::SkillBook:
            return "SkillBook";
    }
    return "SkillBook";
}

bool TryParseEnumName(std::string_view name, EItem& out) {
    if (name != "SkillBook")
        return false;
    out = EItem::SkillBook;
    return true;
}

void SkillBookItem::Drop(Engine::Vector3) {
    Engine::Event<void()> handlers = OnActiveItem;
    handlers.Invoke();
}

}  // namespace Quarn::Units
