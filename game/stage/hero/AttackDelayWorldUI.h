#pragma once
// The cool-down ring of a camp hero: it fills over the delay between two
// attacks and disappears when the next one may start.
#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Quarn::Stage {

class AttackDelayWorldUI : public Quarn::Util::BehaviourBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<AttackDelayWorldUI>& r);

    // Hidden and empty.
    void Init();
    // Restarts the ring from 0 over `delay` seconds of game time.
    void StartDelayFill(float delay);
    // Stops the running fill where it is, shown or not.
    void CancelDelayFill();

    bool IsFilling() const { return _ctsFill != nullptr; }
    Engine::GameObject* Parent() const { return _parent.Get(); }
    Engine::Image* Filled() const { return _filled.Get(); }

    void OnDestroy() override { CancelDelayFill(); }

private:
    Engine::Task<void> Fill(float delay, Engine::CancellationToken token);

    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::Image> _filled;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsFill;
};

}  // namespace Quarn::Stage
