#pragma once
// A sprite (or, without one, a plain block of colour) filling its rectangle.
// Sliced images keep the sprite's border pixels at their size and stretch
// the middle; filled images show a part of themselves, as bars and cool-down
// dials do. A sliced-filled image does both, for bars with rounded ends.
#include <memory>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2, SlicedFilled = 3 };
// Horizontal origins: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360 origins: 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
bool TryParseEnumName(std::string_view name, ImageType& out);
bool TryParseEnumName(std::string_view name, FillMethod& out);

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // read clamped to 0..1
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1.0f;

    // Resizes the rectangle to the sprite's own size on this canvas.
    void SetNativeSize();
    Vector2 NativeSize() const;

    void Populate(UiPainter& painter) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    float CanvasUnitsPerPixel() const;
};

}  // namespace Engine
