#pragma once
// The skill book the unit pool drops on the field. For now it only carries
// its item type and tells, once dropped, that it was taken; its hop, spin
// and shrink belong to the skill book's own view.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Units {

// Pooled field items; an item's pool key is its name.
enum class EItem { SkillBook = 0 };
const char* EItemName(EItem item);
bool TryParseEnumName(std::string_view name, EItem& out);

class SkillBookItem : public Quarn::Util::BehaviourBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<SkillBookItem>& r);

    // Raised when the dropped book has played out.
    Engine::Event<void()> OnActiveItem;

    EItem ItemType() const { return _itemType; }
    // The book is already at the point; it is taken at once.
    void Drop(Engine::Vector3 dropPoint);

private:
    EItem _itemType = EItem::SkillBook;
};

}  // namespace Quarn::Units
