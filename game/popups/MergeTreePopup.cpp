/*
 * Fills the merge result popup and drives its animation and glow. OnInit picks up the tree image's
 * material, SetPopupView sets the pictures and texts, and SetAnimation fires one of two animator
 * triggers. The animation can call Glow by name, which tweens a property of that material. Time is
 * paused on show and resumed on hide.
 */
#include "game/popups/MergeTreePopup.h"

#include <utility>

#include "engine/animation/AnimationEvents.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"
#include "game/lobby/TutorialManager.h"
#include "presentation/tween/DoTween.h"
#include "presentation/util/TimeUtil.h"

namespace Quarn::Popup {

using Quarn::Util::TimeUtil;

ZEMBRANT_REGISTER_COMPONENT(MergeTreePopup, "MergeTreePopup", MergeTreePopup::RegisterFields(r));

void MergeTreePopup::RegisterFields(Engine::ComponentRegistration<MergeTreePopup>& r) {
    PopupBase::AddBaseFields(r);
    r.Field("_canvas", &MergeTreePopup::_canvas);
    r.Field("_treeImage", &MergeTreePopup::_treeImage);
    r.Field("_treeNameTMP", &MergeTreePopup::_treeNameTMP);
    r.Field("_treeEffectTMP", &MergeTreePopup::_treeEffectTMP);
    r.Field("_mergeTreeImages", &MergeTreePopup::_mergeTreeImages);
    r.Field("_animator", &MergeTreePopup::_animator);
    // The popup's animation may call it.
    Engine::AnimationEvents::Register<MergeTreePopup>("Glow", &MergeTreePopup::Glow);
}

void MergeTreePopup::OnInit() {
    if (Engine::Canvas* canvas = _canvas.Get())
        canvas->sortingLayerName = "UI";
    // The material is fetched once and shared with the image, so later glow writes reach what the
    // image held at this point. Without an image it stays null and Glow does nothing.
    if (Engine::Image* tree = _treeImage.Get())
        _material = tree->material;
    // With the exit button off, the enter button is the one left to close the popup.
    ActivateExitPopupButton(false);
}

void MergeTreePopup::SetPopupView(std::shared_ptr<Engine::Sprite> sprite,
                                  std::shared_ptr<Engine::Sprite> priTree,
                                  const std::string& treeName, const std::string& effectText) {
    if (Engine::Image* tree = _treeImage.Get())
        tree->sprite = std::move(sprite);
    TranslationsUtil::TranslateText(_treeNameTMP.Get(), treeName, FONT_MATERIAL);
    // Only the food word is looked up here. An effectText of "5" gives that word followed by "+5".
    const std::string effect = Translations::Instance()->GetText(FOOD_TEXT_KEY) + "+" + effectText;
    TranslationsUtil::TranslateText(_treeEffectTMP.Get(), effect, FONT_MATERIAL);
    for (const auto& image : _mergeTreeImages) {
        // Each image gets the same sprite, so priTree is copied here, while the main sprite above
        // can be moved.
        if (Engine::Image* merged = image.Get())
            merged->sprite = priTree;
    }
}

void MergeTreePopup::SetAnimation(bool isSkip) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(isSkip ? ANIM_SKIP : ANIM_EFFECT);
}

void MergeTreePopup::Glow(int value) {
    if (!_material)
        return;
    // Starting from the current glow avoids a jump when the animation calls again. From 0.25 to a
    // value of 1, the linear tween is at 0.625 after 0.25 of its 0.5 seconds.
    const float from = _material->GetFloat(GlowPropertyID);
    // The tween can outlast the popup, so its callback holds a reference that it resolves on each
    // step, not a bare this pointer, and does nothing once that gives null.
    Engine::Ref<MergeTreePopup> self(this);
    Quarn::Tween::DoTween::DOFloatAsync(from, static_cast<float>(value), GLOW_TIME,
                                        Quarn::Tween::ETweenCurveType::Linear,
                                        [self](float blend) {
                                            if (MergeTreePopup* popup = self.Get())
                                                popup->SetGlowBlend(blend);
                                        })
        .Forget();
}

void MergeTreePopup::SetGlowBlend(float value) {
    if (_material)
        _material->SetFloat(GlowPropertyID, value);
}

void MergeTreePopup::OnEnterPopupBtnListener() {
    Hide();
    TimeUtil::ResumeTime();
}

void MergeTreePopup::OnExitPopupBtnAddListener() {
    Hide();
    if (!Quarn::Lobby::TutorialManager::IsTutorial())
        TimeUtil::ResumeTime();
}

void MergeTreePopup::OnShow() {
    TimeUtil::PauseTime();
}

void MergeTreePopup::OnHide() {
    TimeUtil::ResumeTime();
}

}  // namespace Quarn::Popup
