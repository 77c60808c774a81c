/*
 * Steers an orthographic camera by way of targets: input changes _targetZoom and _targetPosition,
 * and the camera is eased towards them. In each frame the pinch is handled first, then the first
 * finger, then the camera follows. A press belongs to the UI, to a camp or to the camera, and
 * _isClickUI, _isDragging and _isMultiTouch record which, until the fingers are lifted.
 */
#include "game/stage/input/UserInputController.h"

#include <algorithm>

#include "engine/assets/JsonValues.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/stage/input/BaseCampInput.h"
#include "presentation/util/CameraUtil.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(UserInputController, "UserInputController",
                            UserInputController::RegisterFields(r));

void UserInputController::RegisterFields(Engine::ComponentRegistration<UserInputController>& r) {
    r.Field("_targetLayer", &UserInputController::_targetLayer);
    r.Field("_cancelIcon", &UserInputController::_cancelIcon);
    r.Field("_minArea", &UserInputController::_minArea);
    r.Field("_maxArea", &UserInputController::_maxArea);
}

// Defined here because the header only declares BaseCampInput, and the unique_ptr needs the full
// type to delete it.
UserInputController::UserInputController() = default;
UserInputController::~UserInputController() = default;

void UserInputController::Init(float cameraSize, Engine::Vector3 cameraPosition) {
    _camera = Engine::Ref<Engine::Camera>(Quarn::Util::CameraUtil::MainCamera());
    _minZoom = Quarn::Util::CameraUtil::MinOrthographicSize;
    _maxZoom = Quarn::Util::CameraUtil::MaxOrthographicSize;
    _campInput = std::make_unique<BaseCampInput>(_camera.Get(), _targetLayer, _cancelIcon.Get());
    _campInput->OnClickDownCamp.Add(OnClickDownBaseCamp);
    _campInput->OnClickUpCamp.Add(OnClickUpBaseCamp);
    SetTargetZoom(cameraSize, cameraPosition);
    // Set last: Update and MouseInput use _campInput without a null check and rely on this flag.
    _isInit = true;
}

// Stores the targets without clamping them. The position is approached in every Update, the zoom
// only while a pinch or the wheel form runs.
void UserInputController::SetTargetZoom(float zoom, Engine::Vector3 cameraPosition) {
    _targetZoom = zoom;
    _targetPosition = cameraPosition;
}

void UserInputController::CancelInput() {
    if (_campInput)
        _campInput->CancelInput();
}

void UserInputController::Update() {
    if (!_isInit)
        return;
    // Must come before TouchInput, which reads the _isMultiTouch set here, so a second finger
    // stops the drag in the same frame.
    HandleCameraMove_Touch();
    TouchInput();
    FollowTarget();
}

// Spreading the fingers zooms in; the pan follows the fingers' midpoint.
void UserInputController::HandleCameraMove_Touch() {
    Engine::Camera* camera = _camera.Get();
    if (Engine::Input::TouchCount() < 2 || camera == nullptr)
        return;
    _isMultiTouch = true;
    Engine::Touch a = Engine::Input::GetTouch(0);
    Engine::Touch b = Engine::Input::GetTouch(1);
    Engine::Vector2 aBefore = a.position - a.deltaPosition;
    Engine::Vector2 bBefore = b.position - b.deltaPosition;
    float before = (aBefore - bBefore).Magnitude();
    float now = (a.position - b.position).Magnitude();
    // A larger orthographic size shows more of the field. Fingers going from 200 to 220 apart give
    // (200 - 220) * 0.25 = -5, so a target of 24 becomes 19 before the clamp. std::clamp needs the
    // lower limit not to exceed the upper, here and for the registered area.
    _targetZoom = std::clamp(_targetZoom + (before - now) * ZOOM_SPEED, _minZoom, _maxZoom);
    ApproachZoom();
    Engine::Vector2 midBefore = (aBefore + bBefore) * 0.5f;
    Engine::Vector2 midNow = (a.position + b.position) * 0.5f;
    Engine::Vector2 pan = (midBefore - midNow) * ScreenToWorldFactor() * Engine::Time::DeltaTime();
    _targetPosition.x = std::clamp(_targetPosition.x + pan.x, _minArea.x, _maxArea.x);
    _targetPosition.y = std::clamp(_targetPosition.y + pan.y, _minArea.y, _maxArea.y);
    OnZoomScaler.Invoke(_targetZoom, _minZoom, _maxZoom);
}

void UserInputController::TouchInput() {
    // The flag falls only when no finger is left, so the finger that remains after a pinch does
    // not start dragging the camera.
    if (Engine::Input::TouchCount() == 0) {
        _isMultiTouch = false;
        return;
    }
    Engine::Touch touch = Engine::Input::GetTouch(0);
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            // The UI test stands first because it also sets _isClickUI, which must be updated even
            // during a multi-touch.
            if (!IsPointerOverUIElement() && !_isMultiTouch) {
                _isDragging = _campInput->TryHandleInputBegin();
                // Here _isDragging means that the press began on a camp. Only a press elsewhere
                // moves the camera, and it needs its starting point for the first delta.
                if (!_isDragging)
                    _lastMousePosition = Engine::Vector3(touch.position.x, touch.position.y, 0);
            }
            break;
        case Engine::TouchPhase::Moved:
            if (!_isMultiTouch) {
                if (!_isDragging)
                    HandleCameraMove(touch.position);
                _campInput->TryHandleInputStay();
            }
            break;
        case Engine::TouchPhase::Ended:
            _campInput->TryHandleInputEnd();
            _isDragging = false;
            _isClickUI = false;
            break;
        default:
            break;
    }
}

// The camera moves against the drag, faster when zoomed out.
void UserInputController::HandleCameraMove(Engine::Vector2 pointer) {
    if (_isClickUI || _camera.Get() == nullptr)
        return;
    Engine::Vector3 at(pointer.x, pointer.y, 0);
    Engine::Vector3 delta = (at - _lastMousePosition) * ScreenToWorldFactor() *
                            Engine::Time::DeltaTime() * CAMERA_MOVE_SPEED;
    _targetPosition.x -= delta.x;
    _targetPosition.y -= delta.y;
    _lastMousePosition = at;
}

// Gives 1 at the smallest zoom and grows with the view: a size of 28 with a minimum of 14 gives 2.
// Without a camera it is 1.
float UserInputController::ScreenToWorldFactor() const {
    Engine::Camera* camera = _camera.Get();
    return camera != nullptr ? camera->orthographicSize / _minZoom : 1.0f;
}

void UserInputController::ApproachZoom() {
    Engine::Camera* camera = _camera.Get();
    if (camera == nullptr)
        return;
    // Covers a share of the remaining distance: a frame of 0.02 s gives 0.1, so a size of 24 with
    // a target of 19 moves to 23.5. The cap at 1 keeps a long frame from overshooting.
    float step = std::clamp(Engine::Time::DeltaTime() * ZOOM_LERP_SPEED, 0.0f, 1.0f);
    camera->orthographicSize += (_targetZoom - camera->orthographicSize) * step;
}

void UserInputController::FollowTarget() {
    Engine::Camera* camera = _camera.Get();
    if (camera == nullptr)
        return;
    Engine::Transform* tf = camera->GetTransform();
    // HandleCameraMove does not limit the target, so this clamp is what keeps a one-finger drag
    // inside the area. The depth passes through unchanged.
    Engine::Vector3 target = ClampPosition(_targetPosition);
    float step = std::clamp(Engine::Time::DeltaTime() * CAMERA_LERP_SPEED, 0.0f, 1.0f);
    Engine::Vector3 at = tf->Position();
    tf->SetPosition(at + (target - at) * step);
}

Engine::Vector3 UserInputController::ClampPosition(Engine::Vector3 position) const {
    return Engine::Vector3(std::clamp(position.x, _minArea.x, _maxArea.x),
                           std::clamp(position.y, _minArea.y, _maxArea.y), position.z);
}

void UserInputController::MouseInput() {
    if (!_isInit)
        return;
    Engine::Vector2 pointer = Engine::Input::MousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) {
        if (!IsPointerOverUIElement()) {
            _isDragging = _campInput->TryHandleInputBegin();
            if (!_isDragging)
                _lastMousePosition = Engine::Vector3(pointer.x, pointer.y, 0);
        }
    } else if (Engine::Input::GetMouseButton(0)) {
        if (!_isDragging)
            HandleCameraMove(pointer);
        _campInput->TryHandleInputStay();
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        _campInput->TryHandleInputEnd();
        _isDragging = false;
        _isClickUI = false;
    }
}

void UserInputController::HandleCameraZoom_Mouse() {
    float wheel = Engine::Input::GetAxis("Mouse ScrollWheel");
    // Small wheel values are ignored, but the easing below runs on every call, so the zoom keeps
    // settling after the wheel stops.
    if (std::abs(wheel) > WHEEL_THRESHOLD) {
        _targetZoom = std::clamp(_targetZoom - wheel * ZOOM_SPEED, _minZoom, _maxZoom);
        OnZoomScaler.Invoke(_targetZoom, _minZoom, _maxZoom);
    }
    ApproachZoom();
}

// Not a plain query: the answer is kept in _isClickUI, which blocks HandleCameraMove until the
// press ends.
bool UserInputController::IsPointerOverUIElement() {
    _isClickUI = !Engine::EventSystem::RaycastAll(Engine::Input::MousePosition()).empty();
    return _isClickUI;
}

}  // namespace Quarn::Stage
