/*
 * Runs a press in two halves: Press lowers the face and starts a wait, and Completed raises it
 * when the tween effect reports its end. CompleteAfterWait links them by telling the effect to
 * complete once the wait is over. Both halves ask Affordable anew, since food may change in
 * between.
 */
#include "game/stage/ui/UnitPanelBase.h"

#include "engine/assets/AssetFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "game/lobby/UpgradeEffects.h"
#include "game/units/TableEnumFields.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(UnitPanelBase, "UnitPanelBase", UnitPanelBase::RegisterFields(r));

void UnitPanelBase::RegisterFields(Engine::ComponentRegistration<UnitPanelBase>& r) {
    AddLineFields(r);
    r.Field("_buttonTweenEffect", &UnitPanelBase::_buttonTweenEffect);
}

void UnitPanelBase::Init(const Sprites& normalSprites,
                         const std::shared_ptr<Engine::Sprite>& lockSprite) {
    ButtonUpSprite = normalSprites.size() > 0 ? normalSprites[0] : nullptr;
    _buttonDownSprite = normalSprites.size() > 1 ? normalSprites[1] : nullptr;
    _lockButtonSprite = lockSprite;
    Quarn::Lobby::ButtonTweenEffect* effect = _buttonTweenEffect.Get();
    // Without the effect neither half of the press is wired, and the wait stays at 0.
    if (effect == nullptr)
        return;
    // Read once, so a later change of the effect's duration is not followed.
    _delay = effect->Duration();
    effect->AddListener([this] { Press(); });
    effect->OnComplete.Add([this] { Completed(); });
}

bool UnitPanelBase::Affordable() const {
    return Food() >= static_cast<float>(CreateCost);
}

void UnitPanelBase::Press() {
    if (!Affordable())
        return;
    if (Engine::Image* image = CreateButtonImage()) {
        image->color = BTN_PRESSED_COLOR.ToColor();
        image->sprite = _buttonDownSprite;
    }
    StopCoPress();
    _coPress = StartCoroutine(CompleteAfterWait());
}

Engine::Routine UnitPanelBase::CompleteAfterWait() {
    co_yield Engine::WaitForSeconds{_delay};
    // Cleared before Complete, so whatever that call runs already sees IsPressing as false.
    _coPress = {};
    if (Quarn::Lobby::ButtonTweenEffect* effect = _buttonTweenEffect.Get())
        effect->Complete();
}

void UnitPanelBase::Completed() {
    Engine::Image* image = CreateButtonImage();
    if (image == nullptr)
        return;
    image->color = Engine::Color(1, 1, 1, 1);
    // The tint is lifted in any case, the sprite only while the cost is covered. At cost 50 with
    // 20 food left, a lock face set meanwhile is not overwritten.
    if (Affordable())
        image->sprite = ButtonUpSprite;
}

void UnitPanelBase::CreateButtonInteractable(bool isInteractable,
                                             const std::shared_ptr<Engine::Sprite>& sprite) {
    // Unlike UnitPanel, this changes the face even during a press; the grey tint stays until
    // Completed.
    ShowFace(isInteractable ? sprite : _lockButtonSprite);
    ColourCreateCost(isInteractable);
}

void UnitPanelBase::CreateCostTMP() {
    if (Engine::Text* cost = _createCostTMP.Get())
        cost->SetText(VexilFramework::Util::Format("{0}", CreateCost));
}

void UnitPanelBase::EvolveUnit(const std::shared_ptr<Engine::Sprite>& up,
                               const std::shared_ptr<Engine::Sprite>& down) {
    ++UnitTier;
    ButtonUpSprite = up;
    _buttonDownSprite = down;
}

void UnitPanelBase::Release() {
    StopCoPress();
}

}  // namespace Quarn::Stage
