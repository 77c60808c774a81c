/*
 * Turns a sprite, its flips and its transform into a textured quad. Draw and WorldCorners start
 * from the same local corners; WorldCorners stops in world space, while Draw also applies the
 * context's view. Registration exposes the fields by name and gives animations setters for the
 * colour and the sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/animation/AnimatedProperties.h"
#include "engine/assets/AssetFields.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RendererFields.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/scene/Transform.h"

namespace Engine {

ZEMBRANT_REGISTER_COMPONENT(
    SpriteRenderer, "SpriteRenderer", AddRendererFields(r),
    r.Field("sprite", &SpriteRenderer::sprite), r.Field("color", &SpriteRenderer::color),
    r.Field("flipX", &SpriteRenderer::flipX), r.Field("flipY", &SpriteRenderer::flipY),
    AnimatedProperties::RegisterColor<SpriteRenderer>("color", [](SpriteRenderer& s,
                                                                  Color c) { s.color = c; }),
    AnimatedProperties::RegisterSprite<SpriteRenderer>(
        "sprite", [](SpriteRenderer& s, std::shared_ptr<Sprite> sp) { s.sprite = std::move(sp); }));

// Without a sprite the array is left untouched, so check the result before reading it.
bool SpriteRenderer::WorldCorners(Vector3 corners[4]) const {
    if (!sprite)
        return false;
    Vector2 local[4];
    SpriteGeometry::LocalCorners(*sprite, flipX, flipY, local);
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        corners[i] = m.MultiplyPoint(local[i]);
    return true;
}

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite)
        return;
    Vector2 local[4];
    SpriteGeometry::LocalCorners(*sprite, flipX, flipY, local);
    // The product applies right to left: object to world first, then world to view.
    Matrix4x4 m = context.View() * GetTransform()->LocalToWorldMatrix();
    Vector2 corners[4];
    // z takes part in the transform and is dropped only afterwards, since the quad is drawn flat.
    for (int i = 0; i < 4; ++i)
        corners[i] = m.MultiplyPoint(local[i]).XY();
    Vector2 uvs[4];
    SpriteGeometry::Uvs(*sprite, uvs);
    context.ShadedQuad(sprite->texture.get(), corners, uvs, color, CurrentShade());
}

}  // namespace Engine
