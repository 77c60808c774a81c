/*
 * Turns an image's sprite, type and fill settings into textured shapes for the painter. Populate
 * starts from the whole rectangle and its sprite UVs, then either emits a radial fan or builds a
 * list of patches that is sliced and clipped in turn. CanvasUnitsPerPixel is the shared link
 * between sprite pixels and canvas units: both the native size and the thickness of sliced borders
 * depend on it.
 */
#include "engine/ui/Image.h"

#include "engine/animation/AnimatedProperties.h"
#include "engine/assets/Asset.h"
#include "engine/render/Shading.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicFields.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

bool TryParseEnumName(std::string_view name, ImageType& out) {
    if (name == "Simple")
        out = ImageType::Simple;
    else if (name == "Sliced")
        out = ImageType::Sliced;
    else if (name == "Filled")
        out = ImageType::Filled;
    else if (name == "SlicedFilled")
        out = ImageType::SlicedFilled;
    else
        return false;
    return true;
}

bool TryParseEnumName(std::string_view name, FillMethod& out) {
    if (name == "Horizontal")
        out = FillMethod::Horizontal;
    else if (name == "Vertical")
        out = FillMethod::Vertical;
    else if (name == "Radial360")
        out = FillMethod::Radial360;
    else
        return false;
    return true;
}

ZEMBRANT_REGISTER_COMPONENT(
    Image, "Image", AddGraphicFields(r), r.Field("sprite", &Image::sprite),
    r.Field("type", &Image::type), r.Field("fillMethod", &Image::fillMethod),
    r.Field("fillOrigin", &Image::fillOrigin), r.Field("fillAmount", &Image::fillAmount),
    r.Field("fillClockwise", &Image::fillClockwise),
    r.Field("preserveAspect", &Image::preserveAspect), r.Field("fillCenter", &Image::fillCenter),
    r.Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier),
    AnimatedProperties::RegisterColor<Image>("color", [](Image& i, Color c) { i.color = c; }),
    AnimatedProperties::RegisterFloat<Image>("fillAmount",
                                             [](Image& i, float f) { i.fillAmount = f; }),
    AnimatedProperties::RegisterSprite<Image>("sprite", [](Image& i, std::shared_ptr<Sprite> s) {
        i.sprite = std::move(s);
    }));

// With a reference of 100 and a sprite at 50 pixels per unit the result is 2, so a sprite 64
// pixels wide is 128 units wide. Both numbers default to 100 when there is no scaler or no usable
// sprite value, which gives 1.
float Image::CanvasUnitsPerPixel() const {
    // A sprite pixel covers referencePixelsPerUnit / pixelsPerUnit canvas units.
    float reference = 100.0f;
    if (const Canvas* canvas = GetCanvas()) {
        const CanvasScaler* scaler = canvas->RootCanvas()->GetComponent<CanvasScaler>();
        if (scaler != nullptr)
            reference = scaler->referencePixelsPerUnit;
    }
    float ppu = sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
    return reference / ppu;
}

Vector2 Image::NativeSize() const {
    if (!sprite)
        return {};
    return sprite->Size() * CanvasUnitsPerPixel();
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!sprite || rt == nullptr)
        return;
    // As on the engine: the anchors collapse to their lower-left point first.
    rt->SetAnchorMax(rt->AnchorMin());
    // With both anchors at one point the size delta is the size itself; with stretched anchors it
    // would be added to the span between them.
    rt->SetSizeDelta(NativeSize());
}

// Without a sprite this asks for zero, unlike the base class's -1, which means no opinion.
float Image::PreferredWidth() const {
    return sprite ? NativeSize().x : 0.0f;
}

float Image::PreferredHeight() const {
    return sprite ? NativeSize().y : 0.0f;
}

void Image::Populate(UiPainter& painter) {
    const RectTransform* rt = GetRectTransform();
    if (rt == nullptr)
        return;
    Rect area = rt->GetRect();
    // An image without a sprite still draws, as its plain rectangle with a null texture and the
    // full UV range.
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    Rect uv = sprite ? SpriteGeometry::UvRect(*sprite) : Rect(0, 0, 1, 1);
    // Done before any geometry is built, so the fill below is measured on the adjusted area and
    // not on the full rectangle. Sliced types keep the full rectangle.
    if (preserveAspect && sprite && (type == ImageType::Simple || type == ImageType::Filled))
        area = ImageGeometry::PreserveAspect(area, sprite->Size());
    bool sliced = type == ImageType::Sliced || type == ImageType::SlicedFilled;
    bool filled = type == ImageType::Filled || type == ImageType::SlicedFilled;
    // Only the plain Filled type takes the radial path; a SlicedFilled image set to Radial360 goes
    // on to the linear fill below and fills horizontally.
    if (filled && fillMethod == FillMethod::Radial360 && type == ImageType::Filled) {
        std::vector<Vector2> fan =
            ImageGeometry::Radial360(area, fillOrigin, fillClockwise, fillAmount);
        std::vector<Vector2> uvs;
        for (Vector2 p : fan)
            uvs.push_back(ImageGeometry::UvOf(p, area, uv));
        painter.Polygon(fan.data(), uvs.data(), static_cast<int>(fan.size()), texture, color);
        return;
    }
    std::vector<ImagePatch> patches{{area, uv}};
    bool hasBorder = sprite && (sprite->border[0] > 0 || sprite->border[1] > 0 ||
                                sprite->border[2] > 0 || sprite->border[3] > 0);
    // A sliced image whose sprite has no border stays the single patch made above, which is the
    // same as a simple image.
    if (sliced && hasBorder) {
        // A larger multiplier makes the borders thinner: at 1 canvas unit per pixel and a
        // multiplier of 2, a 20 pixel border is drawn 10 units thick.
        float k =
            CanvasUnitsPerPixel() / (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
        float border[4];
        float uvBorder[4];
        auto tw = static_cast<float>(sprite->texture ? sprite->texture->Width() : 1);
        auto th = static_cast<float>(sprite->texture ? sprite->texture->Height() : 1);
        for (int i = 0; i < 4; ++i) {
            border[i] = sprite->border[i] * k;
            // The UV border is a share of the texture and ignores k: 20 pixels of a 256 pixel wide
            // texture are 0.078125. Entries 0 and 2 are divided by the width, 1 and 3 by the
            // height. A missing texture counts as 1 x 1, which avoids a division by zero.
            uvBorder[i] = sprite->border[i] / ((i % 2 == 0) ? tw : th);
        }
        patches = ImageGeometry::Sliced(area, uv, border, uvBorder, fillCenter);
    }
    // Clipping comes after slicing, with the fill measured on the whole area, so a partly filled
    // bar is cut off at the fill edge while its borders keep their thickness.
    if (filled) {
        bool vertical = fillMethod == FillMethod::Vertical;
        patches = ImageGeometry::Clip(
            patches, ImageGeometry::LinearFill(area, vertical, fillOrigin, fillAmount));
    }
    for (const ImagePatch& p : patches)
        painter.Rect(p.local, p.uv, texture, color);
}

}  // namespace Engine
