/*
 * Turns a screen size into pixels per canvas unit, either as a fixed factor or from the ratios of
 * the screen to the reference resolution, and registers the settings that steer this.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/assets/JsonValues.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

bool TryParseEnumName(std::string_view name, CanvasScaleMode& out) {
    if (name == "ConstantPixelSize")
        out = CanvasScaleMode::ConstantPixelSize;
    else if (name == "ScaleWithScreenSize")
        out = CanvasScaleMode::ScaleWithScreenSize;
    else
        return false;
    return true;
}

bool TryParseEnumName(std::string_view name, ScreenMatchMode& out) {
    if (name == "MatchWidthOrHeight")
        out = ScreenMatchMode::MatchWidthOrHeight;
    else if (name == "Expand")
        out = ScreenMatchMode::Expand;
    else if (name == "Shrink")
        out = ScreenMatchMode::Shrink;
    else
        return false;
    return true;
}

ZEMBRANT_REGISTER_COMPONENT(CanvasScaler, "CanvasScaler",
                            r.Field("uiScaleMode", &CanvasScaler::uiScaleMode),
                            r.Field("referenceResolution", &CanvasScaler::referenceResolution),
                            r.Field("screenMatchMode", &CanvasScaler::screenMatchMode),
                            r.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight),
                            r.Field("scaleFactor", &CanvasScaler::scaleFactor),
                            r.Field("referencePixelsPerUnit",
                                    &CanvasScaler::referencePixelsPerUnit));

// For a 540 x 1920 screen and a 1080 x 1920 reference, sx is 0.5 and sy is 1: Expand gives 0.5 and
// Shrink gives 1. Matching gives 0.5 at weight 0, 1 at weight 1, and about 0.71 at weight 0.5.
float CanvasScaler::ComputeScale(Vector2 screen) const {
    // A reference side of zero or less cannot be divided by, so it is handled like the constant
    // mode, where a factor that is not positive becomes 1.
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    float sx = screen.x / referenceResolution.x;
    float sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blend in log space, so halfway between 2x and 0.5x is 1x.
            float t = Mathf::Clamp01(matchWidthOrHeight);
            // The weight is already clamped, so the unclamped lerp stays between the two
            // logarithms.
            return std::exp2(Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), t));
        }
    }
}

}  // namespace Engine
