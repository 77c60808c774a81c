#pragma once
// A press on the field that begins on one camp: the pointer's point is cast
// against the camp layer, and a press that begins and ends on the same camp
// reports that camp. Nothing uses what it reports yet.
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Object.h"
#include "framework/data/TableEnums.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Quarn::Stage {

class BaseCamp;

using IsCheckConnectedLine = Engine::Event<void(bool)>;

class BaseCampInput {
public:
    static constexpr int SPAWN_PERCENT = 100;
    static constexpr Vexil::Mendro::ECampTeam PLAYABLE_TEAM = Vexil::Mendro::ECampTeam::Human;

    BaseCampInput(Engine::Camera* camera, Engine::LayerMask targetLayer,
                  Engine::GameObject* cancelIcon);

    IsCheckConnectedLine OnCheckConnectedLine;
    Engine::Event<void()> OnClickDownCamp;
    Engine::Event<void(BaseCamp*)> OnClickUpCamp;
    Engine::Event<void(BaseCamp*)> OnDefenceAgentCamp;

    // A press begins: true when it began on a camp.
    bool TryHandleInputBegin();
    bool TryHandleInputStay();
    bool TryHandleInputEnd();
    // A press that began and ends on the same camp (or on none) reports it.
    void CancelInput();

    BaseCamp* BeganCamp() const { return _beganBaseCamp.Get(); }
    BaseCamp* EndedCamp() const { return _endedBaseCamp.Get(); }

private:
    // The camp under the pointer, when what it hit is on the camp layer.
    BaseCamp* HitTest(bool& hitCampLayer) const;

    Engine::Ref<Engine::Camera> _camera;
    Engine::LayerMask _targetLayer;
    Engine::Ref<BaseCamp> _beganBaseCamp;
    Engine::Ref<BaseCamp> _endedBaseCamp;
    Engine::Ref<Engine::GameObject> _cancelIcon;
    std::vector<Engine::Ref<BaseCamp>> _dragBaseCamps;
};

}  // namespace Quarn::Stage
