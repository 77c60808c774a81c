/*
 * Walks the tree twice per axis, and the width pass must finish before the height pass starts.
 * Inactive children are skipped with everything below them, as are disabled fitters and groups.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

template <class F>
void ForActiveChildren(const RectTransform& rt, F&& f) {
    for (Transform* t : rt.Children()) {
        auto* child = dynamic_cast<RectTransform*>(t);
        if (child != nullptr && child->GetGameObject()->ActiveSelf())
            f(*child);
    }
}

void FitBottomUp(RectTransform& rt, int axis) {
    // Children come first, so a fitter runs after those below it.
    ForActiveChildren(rt, [axis](RectTransform& child) { FitBottomUp(child, axis); });
    for (ContentSizeFitter* f : rt.GetGameObject()->GetComponents<ContentSizeFitter>()) {
        if (f->Enabled())
            f->SetLayoutAlongAxis(axis);
    }
}

void PlaceTopDown(RectTransform& rt, int axis) {
    // Groups run before the recursion because a nested group divides the size its parent has just
    // given it.
    for (auto* g : rt.GetGameObject()->GetComponents<HorizontalOrVerticalLayoutGroup>()) {
        if (g->Enabled())
            g->SetLayoutAlongAxis(axis);
    }
    ForActiveChildren(rt, [axis](RectTransform& child) { PlaceTopDown(child, axis); });
}

}  // namespace

void LayoutRebuilder::RebuildTree(RectTransform& root) {
    if (!root.GetGameObject()->ActiveInHierarchy())
        return;
    for (int axis = 0; axis < 2; ++axis) {
        FitBottomUp(root, axis);
        PlaceTopDown(root, axis);
    }
}

}  // namespace Engine
