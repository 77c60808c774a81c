#pragma once
// A close-combat unit whose blow lands on every enemy within its circle
// around the unit. Its blow plays no sound, shows no effect and applies no
// attack abilities.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/units/StandardUnit.h"

namespace Quarn::Units {

class AoeMelee : public StandardUnit {
public:
    static void RegisterFields(Engine::ComponentRegistration<AoeMelee>& r);

protected:
    void OnInit() override;
    void OnAttack(int32_t damage, bool isCritical) override;

private:
    float _attackRangeSize = 1.0f;
    // Kept for the template's sake; the unit shows no effect of its own.
    Engine::Ref<Engine::Transform> _vfxSpawnPosition;
    Engine::Ref<Engine::Transform> _attackTF;
};

}  // namespace Quarn::Units
