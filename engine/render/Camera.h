#pragma once
// An orthographic camera looking down +z at the xy plane. The enabled
// cameras form a registry; the main camera is the first enabled one tagged
// "MainCamera" (or, failing that, the first enabled one). Cameras draw in
// order of depth; the first clears the view to its background colour.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera : public Component {
public:
    // Half the view height in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;
    // Layers (GameObject::Layer bits) this camera draws; all by default.
    uint32_t cullingMask = 0xFFFFFFFFu;

    static Camera* Main();
    static const std::vector<Camera*>& AllCameras();

    // Screen points are game-view pixels, origin bottom-left.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    float Aspect() const;
    // World-to-pixels of the game view.
    Matrix4x4 WorldToScreenMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Matrix4x4 ViewMatrix() const;
};

}  // namespace Engine
