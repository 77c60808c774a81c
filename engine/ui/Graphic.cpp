/*
 * Supplies the defaults shared by graphics: a rectangular hit test, the lookup of the canvas, and
 * the setup that gives the object a RectTransform and installs the UI system. A subclass that
 * overrides Awake or OnEnable has to call these versions to keep that setup.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

bool Graphic::HitTest(Vector2 localPoint) const {
    const RectTransform* rt = GetRectTransform();
    if (rt == nullptr)
        return false;
    Rect r = rt->GetRect();
    // All four edges count as inside, so a point on the shared edge of two touching graphics hits
    // both.
    return localPoint.x >= r.XMin() && localPoint.x <= r.XMax() && localPoint.y >= r.YMin() &&
           localPoint.y <= r.YMax();
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject()->GetComponentInParent<Canvas>();
}

void Graphic::Awake() {
    // UI objects live in rectangles; one made as a plain object gets one.
    if (GetRectTransform() == nullptr)
        GetGameObject()->Attach(std::make_unique<RectTransform>());
}

void Graphic::OnEnable() {
    UiSystem::EnsureInstalled();
}

}  // namespace Engine
