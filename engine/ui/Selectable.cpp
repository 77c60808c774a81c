/*
 * Controls list themselves in a shared registry while enabled, and ApplyAllTints walks it to
 * refresh their colours. Pointer events only set the pressed flag; ApplyTint turns that flag and
 * IsInteractable into a tint on the target graphic.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <vector>

#include "engine/assets/JsonValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

// Holds plain pointers without owning them, so OnDisable must take a control out before it is
// destroyed.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}

}  // namespace

bool TryParseEnumName(std::string_view name, SelectableTransition& out) {
    if (name == "None")
        out = SelectableTransition::None;
    else if (name == "ColorTint")
        out = SelectableTransition::ColorTint;
    else
        return false;
    return true;
}

// Keys that are absent keep the values already in b, so a partial object changes only what it
// names.
void from_json(const Json& j, ColorBlock& b) {
    if (!j.is_object())
        throw std::runtime_error("colours of a control are an object, not " + j.dump());
    auto read = [&](const char* key, Color& c) {
        if (auto it = j.find(key); it != j.end())
            from_json(*it, c);
    };
    read("normalColor", b.normalColor);
    read("highlightedColor", b.highlightedColor);
    read("pressedColor", b.pressedColor);
    read("disabledColor", b.disabledColor);
    b.colorMultiplier = j.value("colorMultiplier", b.colorMultiplier);
}

// Walks from the control up to the root. Disabled groups are skipped, the first forbidding group
// decides, and a group with ignoreParentGroups ends the walk, so a forbidding group above it has
// no effect.
bool Selectable::IsInteractable() const {
    if (!interactable)
        return false;
    for (const GameObject* go = GetGameObject(); go != nullptr; go = go->Parent()) {
        for (const CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->Enabled())
                continue;
            if (!g->interactable)
                return false;
            if (g->ignoreParentGroups)
                return true;
        }
    }
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UiSystem::EnsureInstalled();
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end())
        all.push_back(this);
}

void Selectable::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // Cleared so that a press cut short does not show again on enabling.
    _pressed = false;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (event.button == 0 && IsInteractable())
        _pressed = true;
}

// Does not ask IsInteractable: a control locked in mid-press must still be released.
void Selectable::OnPointerUp(PointerEventData& event) {
    if (event.button == 0)
        _pressed = false;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (g == nullptr)
        return;
    // White multiplies to no change, which removes an earlier tint.
    if (transition != SelectableTransition::ColorTint || !IsActiveAndEnabled()) {
        g->SetStateTint(Color::White());
        return;
    }
    // Disabled wins over pressed.
    Color c = !IsInteractable() ? colors.disabledColor
              : _pressed        ? colors.pressedColor
                                : colors.normalColor;
    float k = colors.colorMultiplier;
    g->SetStateTint(Color(c.r * k, c.g * k, c.b * k, c.a * k));
}

void Selectable::ApplyAllTints() {
    // Iterates over a copy, so changes to the registry cannot invalidate the loop.
    auto all = Registry();
    for (Selectable* s : all)
        s->ApplyTint();
}

}  // namespace Engine
