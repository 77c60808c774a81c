#pragma once
// The skill book the unit pool drops on the field: dropped at a point it
// hops two units up, falls back while it spins, lies there two seconds,
// shrinks away and then tells that it was taken. Every step runs on game
// time, so a paused game holds the book where it is.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/task/Routine.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Units {

// Pooled field items; an item's pool key is its name.
enum class EItem { SkillBook = 0 };
const char* EItemName(EItem item);
bool TryParseEnumName(std::string_view name, EItem& out);

class SkillBookItem : public Quarn::Util::BehaviourBase {
public:
    static constexpr float DESPAWN_TIME = 2.0f;
    static constexpr float DROP_TIME = 0.4f;
    static constexpr float SCALE_TIME = 0.25f;

    static void RegisterFields(Engine::ComponentRegistration<SkillBookItem>& r);

    // Raised once the drop has played out, with the handlers attached when
    // the book began to shrink; the book then forgets them, so a pooled book
    // brings only its new taker's handlers to its next drop.
    Engine::Event<void()> OnActiveItem;

    EItem ItemType() const { return _itemType; }
    // The book is already at the point; the whole drop plays again from
    // full size.
    void Drop(Engine::Vector3 dropPoint);

private:
    void Shrink();

    EItem _itemType = EItem::SkillBook;
    Engine::RoutineHandle _wait;
};

}  // namespace Quarn::Units
