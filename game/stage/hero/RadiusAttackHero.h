#pragma once
// A hero whose blow strikes every enemy in a circle around it.
#include "game/stage/hero/CampHero.h"

namespace Quarn::Stage {

class RadiusAttackHero : public CampHero {
public:
    static void RegisterFields(Engine::ComponentRegistration<RadiusAttackHero>& r);
    const char* TypeName() const override { return "RadiusAttackHero"; }

protected:
    void OnInit() override;
    void OnAttack(int32_t damage) override;

private:
    Engine::Ref<Engine::Transform> _vfxTF;
    float _attackRangeRadius = 1.5f;
};

}  // namespace Quarn::Stage
