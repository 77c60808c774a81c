#pragma once
// Camera control by touch on the stage field: one finger drags the camera,
// two fingers pinch-zoom and pan it, and a press on a camp goes to the camp
// input. The stage camera is fixed in the game as it is: nothing calls Init,
// and until Init the component does nothing at all.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Quarn::Stage {

class BaseCamp;
class BaseCampInput;

using BaseCampStorageUIScaler = Engine::Event<void(float targetZoom, float minZoom, float maxZoom)>;

class UserInputController : public Quarn::Util::BehaviourBase {
public:
    static constexpr float ZOOM_SPEED = 0.25f;
    static constexpr float ZOOM_LERP_SPEED = 5.0f;
    static constexpr float CAMERA_MOVE_SPEED = 1.0f;
    static constexpr float CAMERA_LERP_SPEED = 20.0f;
    static constexpr float WHEEL_THRESHOLD = 0.01f;

    static void RegisterFields(Engine::ComponentRegistration<UserInputController>& r);
    const char* TypeName() const override { return "UserInputController"; }
    UserInputController();
    ~UserInputController() override;

    Engine::Event<void()> OnClickDownBaseCamp;
    Engine::Event<void(BaseCamp*)> OnClickUpBaseCamp;
    BaseCampStorageUIScaler OnZoomScaler;

    void Init(float cameraSize, Engine::Vector3 cameraPosition);
    void SetTargetZoom(float zoom, Engine::Vector3 cameraPosition);
    void CancelInput();
    // The mouse and wheel forms, which the frame step does not use.
    void MouseInput();
    void HandleCameraZoom_Mouse();
    Engine::Vector3 ClampPosition(Engine::Vector3 position) const;
    bool IsPointerOverUIElement();

    void Update() override;

    bool IsInitialized() const { return _isInit; }
    float TargetZoom() const { return _targetZoom; }
    Engine::Vector3 TargetPosition() const { return _targetPosition; }
    BaseCampInput* CampInput() const { return _campInput.get(); }
    bool IsDragging() const { return _isDragging; }

private:
    void HandleCameraMove_Touch();
    void TouchInput();
    void HandleCameraMove(Engine::Vector2 pointer);
    void FollowTarget();
    void ApproachZoom();
    float ScreenToWorldFactor() const;

    Engine::Ref<Engine::Camera> _camera;
    std::unique_ptr<BaseCampInput> _campInput;
    Engine::LayerMask _targetLayer;
    Engine::Ref<Engine::GameObject> _cancelIcon;
    float _minZoom = 14.0f;
    float _maxZoom = 30.0f;
    float _targetZoom = 24.0f;
    Engine::Vector2 _minArea{-12.0f, -60.0f};
    Engine::Vector2 _maxArea{50.0f, 50.0f};
    Engine::Vector3 _lastMousePosition;
    Engine::Vector3 _targetPosition;
    bool _isMultiTouch = false;
    bool _isClickUI = false;
    bool _isInit = false;
    bool _isDragging = false;
};

}  // namespace Quarn::Stage
