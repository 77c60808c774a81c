/*
 * Keeps two camera references in one function-local static and fits an orthographic camera to the
 * shape of the screen. The getters and the setter share that static, and a reset hook empties it.
 * The two sizing functions use only the camera passed in and the current screen size, and return
 * without a change on null.
 */
#include "presentation/util/CameraUtil.h"

#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"

namespace Quarn::Util {

CameraUtil::Cameras& CameraUtil::Registry() {
    static Cameras cameras;
    if (!cameras.resetRegistered) {
        cameras.resetRegistered = true;
        // Assigning a fresh Cameras also clears resetRegistered, so the next use registers the
        // hook again.
        Engine::StaticReset::Register("CameraUtil", [] { cameras = Cameras{}; });
    }
    return cameras;
}

Engine::Camera* CameraUtil::MainCamera() {
    return Registry().mainCamera.Get();
}

Engine::Camera* CameraUtil::UICamera() {
    return Registry().uiCamera.Get();
}

void CameraUtil::SetMainCameraInfo(Engine::Camera* uiCamera) {
    Registry().mainCamera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    Registry().uiCamera = Engine::Ref<Engine::Camera>(uiCamera);
}

void CameraUtil::SetCameraResolution(Engine::Camera* camera, float width, float height) {
    if (camera == nullptr)
        return;
    float target = width / height;
    float screen =
        static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    // A 9:16 design (0.5625) on a 1080x2400 screen (0.45) gives a factor of 1.25, so size 24
    // becomes 30.
    if (screen < target)
        camera->orthographicSize *= target / screen;
}

void CameraUtil::UpdateCameraSize(Engine::Camera* camera, float targetWidth, float pixelsPerUnit) {
    if (camera == nullptr)
        return;
    float screenHeight = static_cast<float>(Engine::Screen::Height());
    float screenWidth = static_cast<float>(Engine::Screen::Width());
    camera->orthographicSize = screenHeight / screenWidth * targetWidth / (2.0f * pixelsPerUnit);
}

}  // namespace Quarn::Util
