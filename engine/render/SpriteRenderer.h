#pragma once
// Draws a sprite at its transform: sized by the sprite's pixels per unit,
// placed by its pivot, tinted, optionally mirrored about the pivot.
#include <memory>

#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Draw(RenderContext& context) override;
    // The drawn corners in world space (bottom-left, top-left, top-right,
    // bottom-right); false without a sprite.
    bool WorldCorners(Vector3 corners[4]) const;
};

}  // namespace Engine
