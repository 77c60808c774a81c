/*
 * Resizes a rectangle, one axis per call, to the minimum or preferred size that LayoutUtility
 * reports for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

bool TryParseEnumName(std::string_view name, FitMode& out) {
    if (name == "Unconstrained")
        out = FitMode::Unconstrained;
    else if (name == "MinSize")
        out = FitMode::MinSize;
    else if (name == "PreferredSize")
        out = FitMode::PreferredSize;
    else
        return false;
    return true;
}

ZEMBRANT_REGISTER_COMPONENT(ContentSizeFitter, "ContentSizeFitter",
                            r.Field("horizontalFit", &ContentSizeFitter::horizontalFit),
                            r.Field("verticalFit", &ContentSizeFitter::verticalFit));

// Axis 0 is horizontal and any other value is vertical, so fitting both directions takes two
// calls. An unconstrained axis, or an object without a RectTransform, returns early and keeps its
// size.
void ContentSizeFitter::SetLayoutAlongAxis(int axis) {
    RectTransform* rt = GetRectTransform();
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (rt == nullptr || mode == FitMode::Unconstrained)
        return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                          : LayoutUtility::GetPreferredSize(*rt, axis);
    // The size is measured before it is written, so the rectangle is not changed while
    // LayoutUtility reads it.
    rt->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
