/*
 * Measures and places the children of a row or column, one axis per call. LayoutChildren picks who
 * takes part, SizesOf asks LayoutUtility for their sizes, and Calculate adds these up into the
 * group's own needs, which a parent group can read in turn through LayoutUtility.
 * SetLayoutAlongAxis then divides the group's current size among the children, so that size must
 * be settled before the call. Nothing is cached, so each call measures afresh.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {
namespace {

// Both groups register the same base class members, so a new shared field needs a line here only.
template <class G>
void AddGroupFields(ComponentRegistration<G>& r) {
    r.Field("padding", &HorizontalOrVerticalLayoutGroup::padding);
    r.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    r.Field("childAlignment", &HorizontalOrVerticalLayoutGroup::childAlignment);
    r.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    r.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    r.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    r.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    r.Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// As the engine's layouts do: the child is anchored to the parent's left
// (or top) edge and placed `inset` from it.
void SetChildAlongAxis(RectTransform& child, int axis, float inset, float size) {
    // Only the given axis changes; the other is written back as read. With both anchors on one
    // edge, sizeDelta is the size itself. Inset 10, size 40 and pivot 0.5 give x = 30, or y = -30,
    // as y points up and the inset runs down from the top.
    Vector2 anchorMin = child.AnchorMin();
    Vector2 anchorMax = child.AnchorMax();
    Vector2 position = child.AnchoredPosition();
    Vector2 sizeDelta = child.SizeDelta();
    Vector2 pivot = child.Pivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0.0f;
        sizeDelta.x = size;
        position.x = inset + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
        sizeDelta.y = size;
        position.y = -inset - size * (1.0f - pivot.y);
    }
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(position);
}

}  // namespace

void from_json(const Json& j, RectOffset& o) {
    // An array of another length is no object either, so it reaches the throw below.
    if (j.is_array() && j.size() == 4) {
        o = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
        return;
    }
    if (!j.is_object())
        throw std::runtime_error("padding is [left, right, top, bottom] or an object, not " +
                                 j.dump());
    // Keys left out become 0 rather than keeping the old value.
    o.left = j.value("left", 0);
    o.right = j.value("right", 0);
    o.top = j.value("top", 0);
    o.bottom = j.value("bottom", 0);
}

bool TryParseEnumName(std::string_view name, TextAnchor& out) {
    // The order must match the values of TextAnchor, as the index is cast to it. An unknown name
    // leaves `out` untouched.
    static const char* const NAMES[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                        "MiddleLeft", "MiddleCenter", "MiddleRight",
                                        "LowerLeft",  "LowerCenter",  "LowerRight"};
    for (int i = 0; i < 9; ++i) {
        if (name == NAMES[i]) {
            out = static_cast<TextAnchor>(i);
            return true;
        }
    }
    return false;
}

ZEMBRANT_REGISTER_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup", AddGroupFields(r));
ZEMBRANT_REGISTER_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup", AddGroupFields(r));

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : GetTransform()->Children()) {
        // Children with a plain Transform have no rectangle and are passed over. The order of the
        // children is the order of the layout.
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt != nullptr && rt->GetGameObject()->ActiveSelf() &&
            !LayoutUtility::IgnoresLayout(*rt))
            out.push_back(rt);
    }
    return out;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis) const {
    ChildSizes s;
    if (!Controls(axis)) {
        // An uncontrolled child counts with its current size as both minimum and preferred, so its
        // slot never shrinks below it.
        s.min = s.preferred = Along(child.Size(), axis);
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (Expands(axis))
        s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calculate(int axis) const {
    Totals t{Padding(axis), Padding(axis), 0.0f};
    // True when the axis runs across the direction of the layout, such as the height of a row.
    // There the largest child decides; along the direction the sizes add up.
    bool across = IsVertical() != (axis == 1);
    auto children = LayoutChildren();
    for (RectTransform* child : children) {
        ChildSizes s = SizesOf(*child, axis);
        if (across) {
            t.min = std::max(s.min + Padding(axis), t.min);
            t.preferred = std::max(s.preferred + Padding(axis), t.preferred);
            t.flexible = std::max(s.flexible, t.flexible);
        } else {
            t.min += s.min + spacing;
            t.preferred += s.preferred + spacing;
            t.flexible += s.flexible;
        }
    }
    if (!across && !children.empty()) {
        // The loop adds a spacing after each child, one too many. Preferred widths 50 and 70 with
        // padding 20 and spacing 5 give 20 + 55 + 75 - 5 = 145. Without children only the padding
        // remains.
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

float HorizontalOrVerticalLayoutGroup::TotalMin(int axis) const {
    return Calculate(axis).min;
}
float HorizontalOrVerticalLayoutGroup::TotalPreferred(int axis) const {
    return Calculate(axis).preferred;
}
float HorizontalOrVerticalLayoutGroup::TotalFlexible(int axis) const {
    return Calculate(axis).flexible;
}

float HorizontalOrVerticalLayoutGroup::AlignmentOn(int axis) const {
    // The enum is a grid of three columns: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across and 5 /
    // 3 = 1 gives 0.5 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    float required = requiredWithoutPadding + Padding(axis);
    float available = Along(GetRectTransform()->Size(), axis);
    // Size 200, padding 10 on each side and content 100 leave 80; centred, the start is 10 + 40 =
    // 50. A negative surplus moves the start back, so centred content spills over both sides.
    float surplus = available - required;
    float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + surplus * AlignmentOn(axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutAlongAxis(int axis) {
    RectTransform* self = GetRectTransform();
    if (self == nullptr)
        return;
    float size = Along(self->Size(), axis);
    bool across = IsVertical() != (axis == 1);
    auto children = LayoutChildren();
    if (reverseArrangement)
        std::reverse(children.begin(), children.end());
    if (across) {
        float inner = size - Padding(axis);
        for (RectTransform* child : children) {
            ChildSizes s = SizesOf(*child, axis);
            // With inner 80, minimum 20 and preferred 50 the slot is 50, or 80 if the child is
            // flexible.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required);
            if (Controls(axis)) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float own = Along(child->Size(), axis);
                // The child keeps its own size and is aligned within its slot.
                SetChildAlongAxis(*child, axis, start + (required - own) * AlignmentOn(axis), own);
            }
        }
        return;
    }
    Totals t = Calculate(axis);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleShare = 0.0f;
    float surplus = size - t.preferred;
    if (surplus > 0.0f) {
        if (t.flexible == 0.0f)
            pos = StartOffset(axis, t.preferred - Padding(axis));
        else
            flexibleShare = surplus / t.flexible;
    }
    // Below the preferred total all children shrink by the same fraction towards their minimum:
    // minimum 100, preferred 200 and size 150 give 0.5. Equal totals would divide by zero.
    float lerp =
        t.min != t.preferred ? Mathf::Clamp01((size - t.min) / (t.preferred - t.min)) : 0.0f;
    for (RectTransform* child : children) {
        ChildSizes s = SizesOf(*child, axis);
        float childSize =
            Mathf::LerpUnclamped(s.min, s.preferred, lerp) + s.flexible * flexibleShare;
        if (Controls(axis)) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = Along(child->Size(), axis);
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * AlignmentOn(axis), own);
        }
        // Advances by the slot, not the child's own size, so the following children keep their
        // places.
        pos += childSize + spacing;
    }
}

}  // namespace Engine
