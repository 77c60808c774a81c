#pragma once
// An amount label ("x12") that tells its owner when it is done. Nothing in a
// stage shows one.
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Text;
}

namespace Quarn::Stage {

class AppleAmountTMP : public Quarn::Util::BehaviourBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<AppleAmountTMP>& r);
    const char* TypeName() const override { return "AppleAmountTMP"; }

    Engine::Event<void(AppleAmountTMP*)> OnDespawn;

    void Show(const std::string& amount);
    void Hide() { OnDespawn.Invoke(this); }

private:
    Engine::Ref<Engine::Text> _tmp;
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Quarn::Stage
