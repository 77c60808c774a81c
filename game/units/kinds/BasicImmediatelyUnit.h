#pragma once
// A unit whose blow lands the moment its swing reaches the sink point: one
// melee strike on its target, then its attack abilities, its sound and, on
// a target still there, its hit effect.
#include "engine/scene/ComponentRegistry.h"
#include "game/units/StandardUnit.h"

namespace Quarn::Units {

class BasicImmediatelyUnit : public StandardUnit {
public:
    static void RegisterFields(Engine::ComponentRegistration<BasicImmediatelyUnit>& r);

protected:
    void OnInit() override;
    void OnAttack(int32_t damage, bool isCritical) override;
};

}  // namespace Quarn::Units
