#pragma once
// Base of the UI controls: whether they can be used (their own flag and
// every canvas group above), and the colour tint their face graphic shows
// for the normal, pressed and disabled states.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/platform/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;

enum class SelectableTransition { None = 0, ColorTint = 1 };
bool TryParseEnumName(std::string_view name, SelectableTransition& out);

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};
void from_json(const Json& j, ColorBlock& block);

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    // Its own flag and every canvas group above that does not forbid it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Puts the state's tint on the target graphic (the UI system, each frame).
    void ApplyTint();
    static void ApplyAllTints();

private:
    bool _pressed = false;
};

}  // namespace Engine
