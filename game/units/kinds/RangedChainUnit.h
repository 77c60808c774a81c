#pragma once
// A ranged unit whose blow is a chain jumping from its target to the
// enemies packed around it. Its blow plays no sound, shows no effect and
// applies no attack abilities.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/units/StandardUnit.h"

namespace Engine {
class LineRenderer;
}

namespace Quarn::Units {

class RangedChainUnit : public StandardUnit {
public:
    static void RegisterFields(Engine::ComponentRegistration<RangedChainUnit>& r);

    Engine::LineRenderer* Chain() const { return _chain.Get(); }

protected:
    void OnInit() override;
    void OnAttack(int32_t damage, bool isCritical) override;

private:
    Engine::Ref<Engine::LineRenderer> _chain;
    int32_t _chainHitCount = 1;
    Engine::Ref<Engine::Transform> _startChainTF;
};

}  // namespace Quarn::Units
