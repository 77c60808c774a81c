#pragma once
// How many screen pixels one canvas unit covers. The game lays its screens
// out at 1080 x 1920 and scales them to the window by "expand": the whole
// reference area always fits, the longer side gains room.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
bool TryParseEnumName(std::string_view name, CanvasScaleMode& out);
bool TryParseEnumName(std::string_view name, ScreenMatchMode& out);

class CanvasScaler : public Component {
public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.0f;  // 0: width, 1: height
    float scaleFactor = 1.0f;         // constant pixel size
    float referencePixelsPerUnit = 100.0f;

    // Pixels per canvas unit for a screen of this size.
    float ComputeScale(Vector2 screen) const;
};

}  // namespace Engine
