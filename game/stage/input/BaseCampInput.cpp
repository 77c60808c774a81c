/*
 * Turns a pointer press into camp events through three steps: begin, stay and end. Begin stores
 * the camp pressed, each stay stores the camp now under the pointer, and end compares the two.
 * Both stored camps are cleared in CancelInput, which also closes a normal press.
 */
#include "game/stage/input/BaseCampInput.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/stage/BaseCamp.h"
#include "game/stage/LayerFilter.h"
#include "presentation/pool/CacheCollider2D.h"

namespace Quarn::Stage {

BaseCampInput::BaseCampInput(Engine::Camera* camera, Engine::LayerMask targetLayer,
                             Engine::GameObject* cancelIcon)
    : _camera(camera), _targetLayer(targetLayer), _cancelIcon(cancelIcon) {}

BaseCamp* BaseCampInput::HitTest(bool& hitCampLayer) const {
    // Cleared first so that every early return reports no camp layer. The returned camp can be set
    // while this flag is false, so callers test the flag before using the camp.
    hitCampLayer = false;
    Engine::Camera* camera = _camera.Get();
    if (camera == nullptr)
        return nullptr;
    Engine::Vector2 pointer = Engine::Input::MousePosition();
    Engine::Vector3 world = camera->ScreenToWorldPoint(Engine::Vector3(pointer.x, pointer.y, 0));
    // A zero direction makes the ray a test of the single point under the pointer.
    Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(Engine::Vector2(world.x, world.y), Engine::Vector2(0, 0),
                                   Engine::Physics2D::Infinity, _targetLayer);
    if (!hit)
        return nullptr;
    hitCampLayer = LayerFilter::IsInLayer(
        hit.collider->GetGameObject(), Engine::LayerMask::NameToLayer(LayerFilter::LAYER_BASECAMP));
    return Quarn::Util::CacheCollider2D<BaseCamp>::GetCollider2D(hit.collider);
}

bool BaseCampInput::TryHandleInputBegin() {
    bool onCampLayer = false;
    BaseCamp* camp = HitTest(onCampLayer);
    // The icon is hidden and the event raised on every press, even one that hits no camp.
    if (Engine::GameObject* icon = _cancelIcon.Get())
        icon->SetActive(false);
    OnClickDownCamp.Invoke();
    if (!onCampLayer)
        return false;
    _beganBaseCamp = Engine::Ref<BaseCamp>(camp);
    return camp != nullptr;
}

bool BaseCampInput::TryHandleInputStay() {
    if (_beganBaseCamp.Get() == nullptr)
        return false;
    bool onCampLayer = false;
    BaseCamp* camp = HitTest(onCampLayer);
    _endedBaseCamp = Engine::Ref<BaseCamp>(onCampLayer ? camp : nullptr);
    return true;
}

bool BaseCampInput::TryHandleInputEnd() {
    if (_beganBaseCamp.Get() == nullptr)
        return false;
    // The end does not cast again; it takes the camp stored by the last stay.
    BaseCamp* ended = _endedBaseCamp.Get();
    if (ended != nullptr && ended != _beganBaseCamp.Get()) {
        for (const auto& dragged : _dragBaseCamps) {
            if (dragged.Get() != nullptr && dragged.Get() != ended)
                OnDefenceAgentCamp.Invoke(ended);
        }
    }
    CancelInput();
    return true;
}

void BaseCampInput::CancelInput() {
    // Reported before the reset, so a handler can still read BeganCamp and EndedCamp.
    if (_beganBaseCamp.Get() == _endedBaseCamp.Get())
        OnClickUpCamp.Invoke(_endedBaseCamp.Get());
    _dragBaseCamps.clear();
    _beganBaseCamp.Reset();
    _endedBaseCamp.Reset();
}

}  // namespace Quarn::Stage
