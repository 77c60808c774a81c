/*
 * Tracks enabled cameras and converts points between world, screen pixels and viewport fractions.
 * OnEnable and OnDisable maintain the registry that Main and AllCameras read. The conversions all
 * rest on WorldToScreenMatrix, which applies the inverse of the camera's pose, then scales to
 * pixels and moves the origin to the screen centre.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/assets/JsonValues.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::vector<Camera*>& Registry() {
    // These are raw pointers, so a camera must pass through OnDisable before it is destroyed.
    static std::vector<Camera*> cameras;
    return cameras;
}

Vector2 ScreenSizeF() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

}  // namespace

ZEMBRANT_REGISTER_COMPONENT(Camera, "Camera",
                            r.Field("orthographicSize", &Camera::orthographicSize),
                            r.Field("backgroundColor", &Camera::backgroundColor),
                            r.Field("depth", &Camera::depth),
                            r.Field("cullingMask", &Camera::cullingMask));

Camera* Camera::Main() {
    const auto& all = Registry();
    for (Camera* c : all) {
        if (c->GetGameObject()->Tag() == "MainCamera")
            return c;
    }
    return all.empty() ? nullptr : all.front();
}

// Returns the live list in enabling order, not by depth. Enabling or disabling a camera while
// walking it can invalidate iterators.
const std::vector<Camera*>& Camera::AllCameras() {
    return Registry();
}

void Camera::OnEnable() {
    RenderSystem::EnsureInstalled();
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end())
        all.push_back(this);
}

void Camera::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

float Camera::Aspect() const {
    Vector2 s = ScreenSizeF();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

Matrix4x4 Camera::ViewMatrix() const {
    const Transform* t = GetTransform();
    // Scale is fixed at one, so scaling the camera's object does not zoom the view.
    return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).InverseAffine();
}

Matrix4x4 Camera::WorldToScreenMatrix() const {
    Vector2 s = ScreenSizeF();
    // With a height of 1080 and a size of 5 this is 108 pixels per unit. A size of zero or less
    // falls back to 1 instead of dividing by it.
    float pixelsPerUnit = orthographicSize > 0 ? s.y / (2.0f * orthographicSize) : 1.0f;
    Matrix4x4 toScreen = Matrix4x4::TRS({s.x * 0.5f, s.y * 0.5f, 0}, Quaternion::Identity(),
                                        {pixelsPerUnit, pixelsPerUnit, 1});
    return toScreen * ViewMatrix();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 p = WorldToScreenMatrix().MultiplyPoint(world);
    // z is the distance in front of the camera, as callers expect of it.
    p.z = ViewMatrix().MultiplyPoint(world).z;
    return p;
}

// Undoes WorldToScreenPoint: the pixel is first taken back to the camera's own plane with z 0,
// then moved screen.z units along the view direction.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Matrix4x4 inverse = WorldToScreenMatrix().InverseAffine();
    Vector3 p = inverse.MultiplyPoint({screen.x, screen.y, 0});
    Vector3 forward = GetTransform()->Rotation() * Vector3::Forward();
    Vector3 onPlane = p + forward * screen.z;
    return onPlane;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 p = WorldToScreenPoint(world);
    Vector2 s = ScreenSizeF();
    return {s.x > 0 ? p.x / s.x : 0, s.y > 0 ? p.y / s.y : 0, p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector2 s = ScreenSizeF();
    return ScreenToWorldPoint({viewport.x * s.x, viewport.y * s.y, viewport.z});
}

}  // namespace Engine
