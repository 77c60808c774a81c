/*
 * Shows a copy of a real button above a dimmed screen, and places the guide arrow. Initialize
 * copies the button's rectangle, picture, label and child parts onto the overlay's own objects,
 * then wires the copy so that a press invokes the real button's onClick and the OnRelease
 * handlers. The overlay is reused from step to step, so each Initialize has to overwrite or hide
 * what the previous one left. Its pools of child images and texts have a fixed size, and parts
 * beyond that are not shown.
 */
#include "game/lobby/TutorialOverlay.h"

#include "engine/assets/AssetFields.h"
#include "engine/ui/LayoutRebuilder.h"
#include "presentation/util/TransformUtil.h"

namespace Quarn::Lobby {

ZEMBRANT_REGISTER_COMPONENT(ButtonClickTutorial, "ButtonClickTutorial",
                            ButtonClickTutorial::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(GuideArrow, "GuideArrow", GuideArrow::RegisterFields(r));

void ButtonClickTutorial::RegisterFields(Engine::ComponentRegistration<ButtonClickTutorial>& r) {
    r.Field("_dimdImg", &ButtonClickTutorial::_dimdImg);
    r.Field("_dimdRTF", &ButtonClickTutorial::_dimdRTF);
    r.Field("_buttonRTF", &ButtonClickTutorial::_buttonRTF);
    r.Field("_button", &ButtonClickTutorial::_button);
    r.Field("_buttonImg", &ButtonClickTutorial::_buttonImg);
    r.Field("_buttonTMP", &ButtonClickTutorial::_buttonTMP);
    r.Field("_childImages", &ButtonClickTutorial::_childImages);
    r.Field("_childTexts", &ButtonClickTutorial::_childTexts);
}

void GuideArrow::RegisterFields(Engine::ComponentRegistration<GuideArrow>& r) {
    r.Field("_arrow", &GuideArrow::_arrow);
}

namespace {

// Does nothing when either side is null, so callers can pass rectangles on without testing them.
void CopyRect(Engine::RectTransform* target, const Engine::RectTransform* source) {
    if (target == nullptr || source == nullptr)
        return;
    Quarn::Util::TransformUtil::CopyRectTransform(target, source);
    target->SetSizeDelta(source->SizeDelta());
    target->SetAnchorMin(source->AnchorMin());
    target->SetAnchorMax(source->AnchorMax());
    target->SetPivot(source->Pivot());
}

// Neither pointer is tested here; both callers check target and source first. The auto-size limits
// are copied with the flag so that the copy can settle on the same font size as the source.
void CopyText(Engine::Text* target, const Engine::Text* source) {
    CopyRect(target->GetRectTransform(), source->GetRectTransform());
    target->text = source->text;
    target->fontSize = source->fontSize;
    target->color = source->color;
    target->alignment = source->alignment;
    target->enableAutoSizing = source->enableAutoSizing;
    target->fontSizeMin = source->fontSizeMin;
    target->fontSizeMax = source->fontSizeMax;
    target->fontStyle = source->fontStyle;
    target->font = source->font;
    target->fontSharedMaterial = source->fontSharedMaterial;
    target->enableWordWrapping = source->enableWordWrapping;
    target->overflowMode = source->overflowMode;
}

// Leaves the material and the rectangle alone: ChildImages copies those itself, and Initialize
// places the button through _buttonRTF. Both pointers must be non-null.
void CopyImage(Engine::Image* target, const Engine::Image* source) {
    target->type = source->type;
    target->sprite = source->sprite;
    target->color = source->color;
    target->pixelsPerUnitMultiplier = source->pixelsPerUnitMultiplier;
    target->preserveAspect = source->preserveAspect;
}

}  // namespace

void ButtonClickTutorial::Initialize(Engine::Transform* parent, Engine::RectTransform* dimdRTF,
                                     Engine::RectTransform* buttonRTF, Engine::Image* buttonIMG,
                                     Engine::Text* buttonTMP,
                                     const std::vector<Engine::Image*>& childImages,
                                     const std::vector<Engine::Text*>& childTexts, float dimColor,
                                     Engine::Button* button) {
    GetGameObject()->SetActive(true);
    // dimColor is the alpha of a black cover: 0 leaves the screen clear and 1 blacks it out.
    if (Engine::Image* dim = _dimdImg.Get())
        dim->color = {0.0f, 0.0f, 0.0f, dimColor};
    // With no parent given, the overlay stays where it hangs now.
    if (parent != nullptr) {
        GetTransform()->SetParent(parent, false);
        GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        // Later siblings are drawn on top, so this puts the overlay over the rest of the parent's
        // content.
        GetTransform()->SetAsLastSibling();
        if (auto* rect = parent->GetGameObject()->GetRectTransform())
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // The layouts are rebuilt before anything is copied; otherwise the copies could take over
    // positions and sizes from before a pending layout change.
    if (buttonRTF != nullptr)
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*buttonRTF);
    if (dimdRTF != nullptr)
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*dimdRTF);
    Quarn::Util::TransformUtil::CopyRectTransform(_dimdRTF.Get(), dimdRTF);
    Quarn::Util::TransformUtil::CopyRectTransform(_buttonRTF.Get(), buttonRTF);
    if (Engine::Image* copy = _buttonImg.Get(); copy != nullptr && buttonIMG != nullptr)
        CopyImage(copy, buttonIMG);
    ChildImages(childImages);
    ChildTexts(childTexts);
    if (Engine::Text* label = _buttonTMP.Get()) {
        // The label's object follows the argument both ways, so a step without a label does not
        // show the text of the step before it.
        label->GetGameObject()->SetActive(buttonTMP != nullptr);
        if (buttonTMP != nullptr)
            CopyText(label, buttonTMP);
    }
    if (Engine::Button* copy = _button.Get()) {
        // The overlay is reused, so without this a press would also fire the button of an earlier
        // step. It drops actions added through ButtonAddListener as well, which therefore have to
        // be added after Initialize. OnRelease handlers are not touched.
        copy->onClick.RemoveAllListeners();
        // Held as a Ref because the real button may be destroyed while the copy is still on
        // screen; the press then skips it.
        Engine::Ref<Engine::Button> real(button);
        copy->onClick.AddListener([real] {
            if (Engine::Button* pressed = real.Get())
                pressed->onClick.Invoke();
        });
        copy->onClick.AddListener([this] {
            // The handlers held now; the release itself may change them.
            Engine::Event<void()> handlers = OnRelease;
            handlers.Invoke();
        });
    }
}

void ButtonClickTutorial::ChildImages(const std::vector<Engine::Image*>& images) {
    // The whole pool is hidden first, so a step with fewer images than the last one leaves none of
    // the old ones showing.
    for (const auto& pooled : _childImages) {
        if (Engine::Image* image = pooled.Get())
            image->GetGameObject()->SetActive(false);
    }
    // Slot j always belongs to source j. With five images and three slots the first three are
    // copied; if the second of them is hidden, slot two stays off and the third still goes to slot
    // three.
    for (size_t j = 0; j < images.size() && j < _childImages.size(); ++j) {
        Engine::Image* copy = _childImages[j].Get();
        // A hidden part of the real button (an unselected tab's label) stays
        // hidden on the copy: the copy looks as the button does.
        if (copy == nullptr || images[j] == nullptr ||
            !images[j]->GetGameObject()->ActiveInHierarchy())
            continue;
        copy->GetGameObject()->SetActive(true);
        CopyRect(copy->GetRectTransform(), images[j]->GetRectTransform());
        // Scale is set separately here, so a child image that is scaled on the real button has the
        // same size on the copy.
        copy->GetRectTransform()->SetLocalScale(images[j]->GetTransform()->LocalScale());
        copy->material = images[j]->material;
        CopyImage(copy, images[j]);
    }
}

void ButtonClickTutorial::ChildTexts(const std::vector<Engine::Text*>& texts) {
    for (const auto& pooled : _childTexts) {
        if (Engine::Text* text = pooled.Get())
            text->GetGameObject()->SetActive(false);
    }
    // Pairs and limits as in ChildImages, and a text hidden on the real button stays hidden here.
    for (size_t j = 0; j < texts.size() && j < _childTexts.size(); ++j) {
        Engine::Text* copy = _childTexts[j].Get();
        if (copy == nullptr || texts[j] == nullptr ||
            !texts[j]->GetGameObject()->ActiveInHierarchy())
            continue;
        copy->GetGameObject()->SetActive(true);
        CopyText(copy, texts[j]);
    }
}

void ButtonClickTutorial::ButtonAddListener(std::function<void()> action) {
    if (Engine::Button* copy = _button.Get())
        copy->onClick.AddListener(std::move(action));
}

// Only switches the object off. The move back to the tutorial root is done by the OnRelease
// handler that TutorialManager adds, so a direct call leaves the overlay under its current parent.
void ButtonClickTutorial::Release() {
    GetGameObject()->SetActive(false);
}

bool ButtonClickTutorial::IsShown() const {
    // Looks at the parents too, so an overlay under an inactive parent counts as not shown.
    return GetGameObject()->ActiveInHierarchy();
}

void GuideArrow::Show(Engine::Transform* parent, Engine::Transform* spawnTF) {
    // The parent is set before the position: passing false keeps the local placement, so a later
    // reparenting could shift the arrow away from spawnTF.
    GetTransform()->SetParent(parent, false);
    GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Without a spawn transform the arrow keeps the local position and rotation it had.
    if (spawnTF != nullptr) {
        GetTransform()->SetPosition(spawnTF->Position());
        GetTransform()->SetRotation(spawnTF->Rotation());
    }
    GetTransform()->SetAsLastSibling();
    // Switched on last, so the arrow is already in place when it becomes active.
    GetGameObject()->SetActive(true);
}

}  // namespace Quarn::Lobby
