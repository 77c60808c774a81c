/*
 * Computes a sprite's quad and its texture coordinates in the same corner order, so that equal
 * indices belong together. Flips change the positions only, and that is what mirrors the image.
 */
#include "engine/render/SpriteGeometry.h"

#include "engine/assets/Asset.h"

namespace Engine::SpriteGeometry {

void LocalCorners(const Sprite& sprite, bool flipX, bool flipY, Vector2 out[4]) {
    Vector2 size = sprite.Bounds();
    // With pivot.x 0.25 and width 4, x runs from -1 to 3; flipX makes it 1 to -3, so out[0] then
    // lies on the right.
    float x0 = -sprite.pivot.x * size.x;
    float y0 = -sprite.pivot.y * size.y;
    float x1 = x0 + size.x;
    float y1 = y0 + size.y;
    if (flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    out[0] = {x0, y0};
    out[1] = {x0, y1};
    out[2] = {x1, y1};
    out[3] = {x1, y0};
}

Rect UvRect(const Sprite& sprite) {
    const Texture* t = sprite.texture.get();
    // Guards the divisions below; the whole texture range stands in.
    if (t == nullptr || t->Width() <= 0 || t->Height() <= 0)
        return Rect(0, 0, 1, 1);
    auto w = static_cast<float>(t->Width());
    auto h = static_cast<float>(t->Height());
    Rect r = sprite.rect;
    if (r.width <= 0 || r.height <= 0)
        return Rect(0, 0, 1, 1);
    return Rect(r.x / w, r.y / h, r.width / w, r.height / h);
}

void Uvs(const Sprite& sprite, Vector2 out[4]) {
    Rect uv = UvRect(sprite);
    out[0] = {uv.XMin(), uv.YMin()};
    out[1] = {uv.XMin(), uv.YMax()};
    out[2] = {uv.XMax(), uv.YMax()};
    out[3] = {uv.XMax(), uv.YMin()};
}

}  // namespace Engine::SpriteGeometry
