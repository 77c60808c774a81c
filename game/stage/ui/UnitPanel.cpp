/*
 * Drives a unit line's two buttons: the part shared by both kinds of panel, and the animated panel
 * on top of it. Costs are public fields filled in from outside, and the texts and colours follow
 * only when the matching method is called. A running press is held in _coPress; while it is set,
 * CreateButtonInteractable leaves the face alone, so the two don't fight over one image.
 */
#include "game/stage/ui/UnitPanel.h"

#include "engine/assets/AssetFields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "game/units/TableEnumFields.h"
#include "presentation/util/CurrencyFormater.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(UnitPanel, "UnitPanel", UnitPanel::RegisterFields(r));

void UnitPanel::RegisterFields(Engine::ComponentRegistration<UnitPanel>& r) {
    AddLineFields(r);
    r.Field("_animator", &UnitPanel::_animator);
    r.Field("_upgradeVFX", &UnitPanel::_upgradeVFX);
}

void UnitPanel::Init(const Sprites& normalSprites, const Sprites& lockSprites) {
    // An array that is too short leaves the face null, and ShowFace would then put that null on
    // the image.
    _buttonBasicSprite = normalSprites.size() > 0 ? normalSprites[0] : nullptr;
    _buttonDownSprite = normalSprites.size() > 1 ? normalSprites[1] : nullptr;
    _lockButtonUpSprite = lockSprites.size() > 0 ? lockSprites[0] : nullptr;
    _lockButtonDownSprite = lockSprites.size() > 1 ? lockSprites[1] : nullptr;
    CreateButtonAddListener([this] { PressEffect(); });
}

void UnitLineButtons::CreateButtonAddListener(std::function<void()> action) {
    if (Engine::Button* button = _unitCreateButton.Get())
        button->onClick.AddListener(std::move(action));
}

void UnitLineButtons::UpgradeButtonAddListener(std::function<void()> action) {
    if (Engine::Button* button = _upgradeButton.Get())
        button->onClick.AddListener(std::move(action));
}

Engine::Image* UnitLineButtons::CreateButtonImage() const {
    Engine::Button* button = _unitCreateButton.Get();
    return button != nullptr ? button->GetComponent<Engine::Image>() : nullptr;
}

float UnitLineButtons::Food() const {
    // Without a getter food counts as 0, so a line with a cost above 0 reads as unaffordable.
    return OnGetCurrentResource.Empty() ? 0.0f : OnGetCurrentResource.Invoke();
}

void UnitLineButtons::ShowFace(const std::shared_ptr<Engine::Sprite>& face) {
    if (Engine::Image* image = CreateButtonImage())
        image->sprite = face;
}

void UnitPanel::CreateButtonInteractable(bool isInteractable) {
    if (CreateButtonImage() == nullptr)
        return;
    // A press in progress owns the face; EndPress puts an up face back.
    if (!_coPress)
        ShowFace(isInteractable ? _buttonBasicSprite : _lockButtonUpSprite);
    // _isCreated keeps the last answer, so the trigger fires on the turn from short to affordable
    // and not on each update. It starts false, so a first call with true fires it too.
    if (isInteractable && !_isCreated) {
        if (Engine::Animator* animator = _animator.Get())
            animator->SetTrigger(ANIM_REFRESH);
    }
    _isCreated = isInteractable;
    ColourCreateCost(isInteractable);
}

void UnitLineButtons::ColourCreateCost(bool affordable) {
    if (Engine::Text* cost = _createCostTMP.Get())
        cost->color = affordable ? Engine::Color(1, 1, 1, 1) : Engine::Color(1, 0, 0, 1);
}

// The press face shows for an eighth of a second; the face it returns to is
// the affordable one only while food is strictly above the cost.
void UnitPanel::PressEffect() {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->Rebind();
        animator->SetTrigger(ANIM_PRESS);
    }
    float food = Food();
    // At cost 50, food 50 shows the normal down face but returns to the locked up face, food 51
    // shows the normal face both times, and food 49 the locked one both times.
    ShowFace(food >= static_cast<float>(CreateCost) ? _buttonDownSprite : _lockButtonDownSprite);
    // The older wait has to go first, or it would end this press early and clear the new handle.
    StopCoPress();
    // The answer is fixed at the press. Food gained during the wait shows on the face only at the
    // next CreateButtonInteractable after it.
    _coPress = StartCoroutine(EndPress(food > static_cast<float>(CreateCost)));
}

Engine::Routine UnitPanel::EndPress(bool affordable) {
    co_yield Engine::WaitForSeconds{PRESS_TIME};
    ShowFace(affordable ? _buttonBasicSprite : _lockButtonUpSprite);
    // From here on IsPressing is false and CreateButtonInteractable may change the face again.
    _coPress = {};
}

// Drops the wait without restoring a face, so the pressed face stays until the next ShowFace.
void UnitLineButtons::StopCoPress() {
    if (_coPress)
        StopCoroutine(_coPress);
    _coPress = {};
}

// isUpgrade shows or hides the whole button object, while isCost changes just the cost's colour.
// The cost is coloured even when the button is missing.
void UnitLineButtons::UpgradeButtonInteractable(bool isUpgrade, bool isCost,
                                                const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Text* cost = _upgradeCostTMP.Get())
        cost->color = isCost ? Engine::Color(1, 1, 1, 1) : Engine::Color(1, 0, 0, 1);
    Engine::Button* button = _upgradeButton.Get();
    if (button == nullptr)
        return;
    if (Engine::Image* image = button->GetComponent<Engine::Image>())
        image->sprite = sprite;
    button->GetGameObject()->SetActive(isUpgrade);
}

void UnitLineButtons::RedDotInteractable(bool isActive) {
    if (Engine::GameObject* dot = _upgradeRedDot.Get())
        dot->SetActive(isActive);
}

void UnitLineButtons::ButtonActivate(bool isActive) {
    GetGameObject()->SetActive(isActive);
}

void UnitLineButtons::SetThumbnailSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Image* thumbnail = _thumnail.Get())
        thumbnail->sprite = sprite;
}

void UnitPanel::CreateCostTMP() {
    if (Engine::Text* cost = _createCostTMP.Get())
        cost->SetText(Quarn::Util::CurrencyFormater::FormatNumber(CreateCost));
}

void UnitLineButtons::UpgradeCostTMP() {
    if (Engine::Text* cost = _upgradeCostTMP.Get())
        cost->SetText(VexilFramework::Util::Format("{0}", NextUpgradeCost));
}

void UnitPanel::EvolveUnit(const std::shared_ptr<Engine::Sprite>& up,
                           const std::shared_ptr<Engine::Sprite>& down) {
    // The new faces are only stored; the image changes at the next ShowFace. The locked faces and
    // both costs stay as they were.
    ++UnitTier;
    _buttonBasicSprite = up;
    _buttonDownSprite = down;
    if (Engine::ParticleSystem* vfx = _upgradeVFX.Get())
        vfx->Play();
}

}  // namespace Quarn::Stage
