#pragma once
// Lays the active children of an object out in a row (horizontal) or a
// column (vertical): padding round the edge, spacing between, aligned in
// the free space; optionally sizing the children to their preferred sizes
// and sharing out the rest to those that are flexible (force expand makes
// every child flexible). Children keep their own size along an axis that
// the group does not control.
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};
void from_json(const Json& j, RectOffset& offset);

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
bool TryParseEnumName(std::string_view name, TextAnchor& out);

class HorizontalOrVerticalLayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    virtual bool IsVertical() const = 0;

    // What the group needs along an axis (0 horizontal, 1 vertical).
    float TotalMin(int axis) const;
    float TotalPreferred(int axis) const;
    float TotalFlexible(int axis) const;
    // Places (and, where controlled, sizes) the children along the axis.
    void SetLayoutAlongAxis(int axis);

private:
    struct Totals {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    std::vector<RectTransform*> LayoutChildren() const;
    Totals Calculate(int axis) const;
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float AlignmentOn(int axis) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const {
        return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    }
    float Padding(int axis) const {
        return static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    bool IsVertical() const override { return true; }
};

}  // namespace Engine
