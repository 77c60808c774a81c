#pragma once
// A note of another fighter (a target, an enemy sensed) that reads as none
// once that fighter is gone: its object destroyed or back in its pool, or
// the pooled object spawned again since the note was taken. Pooled units
// are reused, so a plain pointer would go on naming whoever the object is
// now.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/units/IBattleable.h"

namespace Quarn::Units {

template <class I>
class FighterRef {
public:
    FighterRef() = default;
    explicit FighterRef(I* fighter) : _fighter(fighter) {
        if (fighter == nullptr)
            return;
        _object = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(fighter));
        if (IBattleable* battleable = BattleableOf(fighter))
            _spawnId = battleable->SpawnId();
    }

    I* Get() const {
        if (_fighter == nullptr)
            return nullptr;
        Engine::Component* object = _object.Get();
        if (object == nullptr || !object->GetGameObject()->ActiveInHierarchy())
            return nullptr;
        IBattleable* battleable = BattleableOf(_fighter);
        if (battleable == nullptr || battleable->SpawnId() != _spawnId)
            return nullptr;
        return _fighter;
    }
    // The fighter as noted, alive or not: for comparisons only.
    I* Noted() const { return _fighter; }
    void Reset() { *this = FighterRef(); }

private:
    static IBattleable* BattleableOf(IBattleable* fighter) { return fighter; }
    static IBattleable* BattleableOf(IHitable* fighter) { return fighter->Battleable(); }

    I* _fighter = nullptr;
    Engine::Ref<Engine::Component> _object;
    uint32_t _spawnId = 0;
};

}  // namespace Quarn::Units
