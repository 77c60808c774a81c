#pragma once
// Base of everything a canvas draws: a colour, whether it takes the
// pointer, and a material. A graphic draws inside its RectTransform.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;
class Material;
class RectTransform;
class UiPainter;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    virtual void Populate(UiPainter& painter) = 0;
    // Whether a point of the RectTransform's local space hits the graphic.
    virtual bool HitTest(Vector2 localPoint) const;
    // Sizes a layout may ask for (-1: no opinion).
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }

    // The nearest canvas above, or null.
    Canvas* GetCanvas() const;

    // Set by a selectable that uses this graphic as its face.
    void SetStateTint(Color tint) { _stateTint = tint; }
    Color StateTint() const { return _stateTint; }
    // Set by a toggle that shows this graphic only while on.
    void SetVisibility(float visibility) { _visibility = visibility; }
    float Visibility() const { return _visibility; }

    void Awake() override;
    void OnEnable() override;

private:
    Color _stateTint = Color::White();
    float _visibility = 1.0f;
};

}  // namespace Engine
