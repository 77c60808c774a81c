#pragma once
// The cameras start-up registers (the overlays render with MainCamera), the
// stage camera's zoom limits, and the fit of a camera to the 9:16 design.
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Quarn::Util {

class CameraUtil {
public:
    static constexpr float MinOrthographicSize = 14.0f;
    static constexpr float MaxOrthographicSize = 30.0f;
    static constexpr float DEFAULT_CAMERA_SIZE = 24.0f;

    static Engine::Camera* MainCamera();
    static Engine::Camera* UICamera();

    // MainCamera becomes the scene's main camera, UICamera the one given.
    static void SetMainCameraInfo(Engine::Camera* uiCamera);
    // A screen narrower than width:height widens the view so that the whole
    // design width stays visible; a wider one keeps the size.
    static void SetCameraResolution(Engine::Camera* camera, float width, float height);
    // Orthographic size that shows targetWidth pixels across the screen.
    static void UpdateCameraSize(Engine::Camera* camera, float targetWidth, float pixelsPerUnit);

private:
    struct Cameras {
        Engine::Ref<Engine::Camera> mainCamera;
        Engine::Ref<Engine::Camera> uiCamera;
        bool resetRegistered = false;
    };
    static Cameras& Registry();
};

}  // namespace Quarn::Util
