/*
 * Answers what size an object wants by trying its LayoutElement first and its group and graphics
 * second. Asking a group makes it measure its own children through these same functions, so a
 * query can run down through nested groups. Throughout, `which` is 0 for minimum, 1 for preferred
 * and 2 for flexible, and a negative value means no answer.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::LayoutUtility {
namespace {

// A disabled element counts as none, so neither its sizes nor its ignoreLayout apply.
const LayoutElement* ElementOf(const RectTransform& rt) {
    const LayoutElement* e = rt.GetGameObject()->GetComponent<LayoutElement>();
    return e != nullptr && e->Enabled() ? e : nullptr;
}

const HorizontalOrVerticalLayoutGroup* GroupOf(const RectTransform& rt) {
    const auto* g = rt.GetGameObject()->GetComponent<HorizontalOrVerticalLayoutGroup>();
    return g != nullptr && g->Enabled() ? g : nullptr;
}

// What graphics and the layout group ask for, largest first; -1 for none.
float Inherent(const RectTransform& rt, int axis, int which) {
    float value = -1.0f;
    if (const auto* g = GroupOf(rt)) {
        float v = which == 0   ? g->TotalMin(axis)
                  : which == 1 ? g->TotalPreferred(axis)
                               : g->TotalFlexible(axis);
        value = std::max(value, v);
    }
    // Graphics take part in the preferred size only; an object with nothing but a graphic has
    // minimum and flexible size 0.
    if (which == 1) {
        for (const Graphic* gr : rt.GetGameObject()->GetComponents<Graphic>()) {
            if (gr->Enabled())
                value = std::max(value, axis == 0 ? gr->PreferredWidth() : gr->PreferredHeight());
        }
    }
    return value;
}

float Override(const LayoutElement* e, int axis, int which) {
    if (e == nullptr)
        return -1.0f;
    if (which == 0)
        return axis == 0 ? e->minWidth : e->minHeight;
    if (which == 1)
        return axis == 0 ? e->preferredWidth : e->preferredHeight;
    return axis == 0 ? e->flexibleWidth : e->flexibleHeight;
}

float Get(const RectTransform& rt, int axis, int which) {
    float v = Override(ElementOf(rt), axis, which);
    // An override of 0 is a real value and stops the search; only negative ones fall through. The
    // final max turns "no answer" into 0.
    if (v < 0.0f)
        v = Inherent(rt, axis, which);
    return std::max(v, 0.0f);
}

}  // namespace

float GetMinSize(const RectTransform& rt, int axis) {
    return Get(rt, axis, 0);
}

float GetPreferredSize(const RectTransform& rt, int axis) {
    // Keeps preferred from falling below minimum, which the group's blending between the two
    // relies on: minimum 50 and preferred 30 give 50.
    return std::max(Get(rt, axis, 0), Get(rt, axis, 1));
}

float GetFlexibleSize(const RectTransform& rt, int axis) {
    return Get(rt, axis, 2);
}

bool IgnoresLayout(const RectTransform& rt) {
    const LayoutElement* e = ElementOf(rt);
    return e != nullptr && e->ignoreLayout;
}

}  // namespace Engine::LayoutUtility
