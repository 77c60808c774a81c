/*
 * Drives the fill of a line and the tint of an icon, set at once by Init or animated later by a
 * coroutine. Both components follow one pattern: Init places the piece and sets its starting look,
 * and a later call stops the coroutine still held in the handle before it starts the next one. An
 * animation that runs to its end empties its handle.
 */
#include "game/lobby/UpgradeNodeWidgets.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/lobby/UpgradeProgress.h"

namespace Quarn::Lobby {

ZEMBRANT_REGISTER_COMPONENT(UpgradeNodeLine, "UpgradeNodeLine", UpgradeNodeLine::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(UpgradeNode, "UpgradeNode", UpgradeNode::RegisterFields(r));

void UpgradeNodeLine::RegisterFields(Engine::ComponentRegistration<UpgradeNodeLine>& r) {
    r.Field("_rtf", &UpgradeNodeLine::_rtf);
    r.Field("_defaultLine", &UpgradeNodeLine::_defaultLine);
    r.Field("_fillLine", &UpgradeNodeLine::_fillLine);
}

void UpgradeNodeLine::Init(Engine::Vector2 position, float rotationDegrees, float width,
                           bool isUnlocked, int maxLevel) {
    if (Engine::RectTransform* rect = _rtf.Get()) {
        rect->SetAnchoredPosition(position);
        rect->SetLocalRotation(
            Engine::Quaternion::AngleAxis(rotationDegrees, Engine::Vector3::Forward()));
        rect->SetSizeDelta({width, rect->SizeDelta().y});
    }
    // Progress is counted in steps, PANEL_LENGTH of them to a level: maxLevel 2 gives 6, so a
    // current of 3 fills half the line.
    _maxLevel = maxLevel * PANEL_LENGTH;
    if (Engine::Image* fill = _fillLine.Get()) {
        fill->fillAmount = isUnlocked ? 1.0f : 0.0f;
        // The glow is animated on a copy, since writing to the source material would light up
        // other images that use it.
        _glowMaterial = fill->material ? std::make_shared<Engine::Material>(*fill->material)
                                       : std::make_shared<Engine::Material>();
        fill->material = _glowMaterial;
    }
}

float UpgradeNodeLine::FillAmount() const {
    Engine::Image* fill = _fillLine.Get();
    return fill != nullptr ? fill->fillAmount : 0.0f;
}

void UpgradeNodeLine::SetFillLine(bool isInit, float current) {
    // A line without steps counts as full, which also avoids a division by zero.
    float target = _maxLevel > 0 ? current / static_cast<float>(_maxLevel) : 1.0f;
    Engine::Image* fill = _fillLine.Get();
    if (fill == nullptr)
        return;
    if (isInit) {
        fill->fillAmount = target;
        return;
    }
    // Two coroutines writing fillAmount would pull it to different targets, so the old one has to
    // go first.
    if (_coFill)
        StopCoroutine(_coFill);
    _coFill = {};
    if (!GetGameObject()->ActiveInHierarchy())
        return;
    if (_glowMaterial)
        RunFillGlow(_glowMaterial, DestroyCancellationToken()).Forget();
    // The end callback writes the exact target and empties the handle, so the next call does not
    // try to stop a finished coroutine.
    _coFill = StartCoroutine(AnimateFill(_fillLine, target, [this, target] {
        if (Engine::Image* image = _fillLine.Get())
            image->fillAmount = target;
        _coFill = {};
    }));
}

void UpgradeNode::RegisterFields(Engine::ComponentRegistration<UpgradeNode>& r) {
    r.Field("_rtf", &UpgradeNode::_rtf);
    r.Field("_nodeBG", &UpgradeNode::_nodeBG);
    r.Field("_thumnail", &UpgradeNode::_thumnail);
    r.Field("_slicedFilled", &UpgradeNode::_slicedFilled);
    r.Field("testIDTMP", &UpgradeNode::testIDTMP);
}

void UpgradeNode::Init(Engine::Vector2 position, bool isUnlocked,
                       const std::shared_ptr<Engine::Sprite>& nodeSprite,
                       const std::shared_ptr<Engine::Sprite>& thumbnail, int id,
                       bool isSliceFilled) {
    if (Engine::RectTransform* rect = _rtf.Get())
        rect->SetAnchoredPosition(position);
    _isSliceFilled = isSliceFilled;
    if (Engine::Image* background = _nodeBG.Get())
        background->sprite = nodeSprite;
    if (Engine::Image* picture = _thumnail.Get()) {
        picture->sprite = thumbnail;
        picture->color = isUnlocked ? ENABLED_COLOR : DISABLED_COLOR;
    }
    if (Engine::Text* text = testIDTMP.Get())
        text->SetText(std::to_string(id));
}

void UpgradeNode::ChangeSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Image* background = _nodeBG.Get())
        background->sprite = sprite;
}

void UpgradeNode::OnNodeEffect() {
    if (_coChangeColor)
        StopCoroutine(_coChangeColor);
    _coChangeColor = StartCoroutine(CoChangeColor());
}

Engine::Routine UpgradeNode::CoChangeColor() {
    float t = 0.0f;
    while (t < COLOR_CHANGE_TIME) {
        // Looked up again on each pass, because the image can go away while the coroutine is
        // suspended.
        Engine::Image* background = _nodeBG.Get();
        if (background == nullptr)
            break;
        // The factor 4 is 1 / COLOR_CHANGE_TIME, so at 0.125 s the blend factor is 0.5. The blend
        // starts from the colour already shown, not from a stored start colour, so it closes in
        // faster than a linear fade.
        background->color = Engine::Color::LerpUnclamped(background->color, ENABLED_COLOR,
                                                         Engine::Mathf::Clamp01(t * 4.0f));
        if (Engine::Image* picture = _thumnail.Get())
            picture->color = background->color;
        t += Engine::Time::DeltaTime();
        co_yield nullptr;
    }
    _coChangeColor = {};
}

// Only a node initialised with isSliceFilled shows progress here: 3 of 6 fills it to 0.5. A max of
// zero or less leaves the fill as it is, and the first argument is not read.
void UpgradeNode::ThumnailFillAmount(bool, float current, float max) {
    Engine::Image* fill = _slicedFilled.Get();
    if (_isSliceFilled && fill != nullptr && max > 0.0f)
        fill->fillAmount = current / max;
}

}  // namespace Quarn::Lobby
