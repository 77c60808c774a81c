/*
 * Drives four lobby views: a panel with an upgrade's price and its two tiers, a popup that swaps
 * the old tier picture for the new one, a card that scales and then flies to a position, and a
 * popup that presents an unlocked unit. Their show methods fill them from what the caller passes
 * in. The popups and the card share one piece of state, the open flag in PopupManager: both popups
 * set it when shown and clear it in Hide, while the card only clears it, when its animation
 * completes.
 */
#include "game/lobby/TierUpViews.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/assets/AssetFields.h"
#include "engine/assets/JsonValues.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/TierData.h"
#include "framework/localization/TranslationsUtil.h"
#include "game/audio/SoundManager.h"
#include "game/popups/PopupManager.h"
#include "presentation/tween/DoTween.h"
#include "presentation/tween/DoTweenSequence.h"
#include "presentation/util/CurrencyFormater.h"

namespace Quarn::Lobby {

using Quarn::Popup::PopupManager;
using Quarn::SFX::SoundManager;
using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;
using Vexil::Mendro::ESFX;

namespace {

// Gives the key stored in the tier's row and not the text on screen; callers pass it on to
// TranslateText.
std::string TierNameKey(int tier) {
    return Vexil::Util::DataControl::GetData<Vexil::Mendro::TierData>::Find(tier)->name;
}

}  // namespace

ZEMBRANT_REGISTER_COMPONENT(TierUpPanel, "TierUpPanel", TierUpPanel::RegisterFields(r));

void TierUpPanel::RegisterFields(Engine::ComponentRegistration<TierUpPanel>& r) {
    r.Field("_upgradeButton", &TierUpPanel::_upgradeButton);
    r.Field("_priceTMP", &TierUpPanel::_priceTMP);
    r.Field("_currentAgeNameTMP", &TierUpPanel::_currentAgeNameTMP);
    r.Field("_nextAgeNameTMP", &TierUpPanel::_nextAgeNameTMP);
    r.Field("_currentAgeImg", &TierUpPanel::_currentAgeImg);
    r.Field("_nextAgeImg", &TierUpPanel::_nextAgeImg);
    r.Field("_upgradeButtonOnOffSprites", &TierUpPanel::_upgradeButtonOnOffSprites);
    r.Field("_upgradeOnOffColors", &TierUpPanel::_upgradeOnOffColors);
    r.Field("_upgradeOnOffMaterials", &TierUpPanel::_upgradeOnOffMaterials);
    r.Field("_ageSpacing", &TierUpPanel::_ageSpacing);
}

void TierUpPanel::Init() {
    GetGameObject()->SetActive(false);
}

// Adds to the listeners the button already has, so each call means one more callback per press.
// Without a button the callback is dropped.
void TierUpPanel::ButtonAddListener(std::function<void()> callback) {
    if (Engine::Button* button = _upgradeButton.Get())
        button->onClick.AddListener(std::move(callback));
}

// Fills the panel but does not activate it, although Init has switched the object off. isUpgrade
// affects only the look and state set by Refresh.
void TierUpPanel::Show(
    const Vexil::Util::DataControl::RowPtr<Vexil::Mendro::UpgradeNodeData>& nodeData,
    const std::shared_ptr<Engine::Sprite>& currentAgeSprite,
    const std::shared_ptr<Engine::Sprite>& nextAgeSprite, bool isUpgrade) {
    if (Engine::Text* price = _priceTMP.Get())
        price->SetText(Quarn::Util::CurrencyFormater::FormatNumber(nodeData->upgrade_price));
    if (Engine::Text* current = _currentAgeNameTMP.Get())
        TranslationsUtil::TranslateText(current, TierNameKey(nodeData->current_tier), 2);
    // The next tier is the current one plus one: a node at tier 2 shows the names of tiers 2 and
    // 3.
    if (Engine::Text* next = _nextAgeNameTMP.Get())
        TranslationsUtil::TranslateText(next, TierNameKey(nodeData->current_tier + 1), 2);
    if (Engine::Image* image = _currentAgeImg.Get()) {
        // The sprite goes in first because SetNativeSize takes the size from it.
        image->sprite = currentAgeSprite;
        image->SetNativeSize();
    }
    if (Engine::Image* image = _nextAgeImg.Get()) {
        image->sprite = nextAgeSprite;
        image->SetNativeSize();
    }
    Refresh(isUpgrade);
}

void TierUpPanel::Refresh(bool isUpgrade) {
    Engine::Button* button = _upgradeButton.Get();
    if (button == nullptr)
        return;
    button->interactable = isUpgrade;
    // One index picks the sprite, colour and material together: 0 when the upgrade can be pressed,
    // 1 when it cannot. Each list is checked by itself, so a short one leaves only its own
    // property unchanged.
    size_t i = isUpgrade ? 0 : 1;
    auto* image = button->GetComponent<Engine::Image>();
    if (image != nullptr && i < _upgradeButtonOnOffSprites.size())
        image->sprite = _upgradeButtonOnOffSprites[i];
    if (Engine::Text* price = _priceTMP.Get()) {
        if (i < _upgradeOnOffColors.size())
            price->color = _upgradeOnOffColors[i];
        if (i < _upgradeOnOffMaterials.size() && _upgradeOnOffMaterials[i])
            price->fontSharedMaterial = _upgradeOnOffMaterials[i];
    }
}

ZEMBRANT_REGISTER_COMPONENT(TierUpPopup, "TierUpPopup", TierUpPopup::RegisterFields(r));

void TierUpPopup::RegisterFields(Engine::ComponentRegistration<TierUpPopup>& r) {
    r.Field("_canvas", &TierUpPopup::_canvas);
    r.Field("_thumbnail", &TierUpPopup::_thumbnail);
    r.Field("_ageTMP", &TierUpPopup::_ageTMP);
    r.Field("_exitButton", &TierUpPopup::_exitButton);
    // The popup's animation swaps the picture halfway.
    Engine::AnimationEvents::Register<TierUpPopup>("ChangeThumbnail",
                                                   &TierUpPopup::ChangeThumbnail);
}

void TierUpPopup::Init() {
    if (Engine::Canvas* canvas = _canvas.Get())
        canvas->sortingLayerName = "UI";
    if (Engine::Button* exit = _exitButton.Get()) {
        exit->onClick.AddListener([this] {
            SoundManager::Instance()->PlaySFX(ESFX::ButtonClick);
            Hide();
        });
    }
}

void TierUpPopup::ShowPopup(const std::shared_ptr<Engine::Sprite>& pre,
                            const std::shared_ptr<Engine::Sprite>& next, int tier) {
    // The name is looked up before anything changes, so a lookup that throws would leave the popup
    // and the open flag as they were.
    std::string name = TierNameKey(tier);
    PopupManager::Instance().SetPopupOpen(true);
    GetGameObject()->SetActive(true);
    if (Engine::Image* thumbnail = _thumbnail.Get())
        thumbnail->sprite = pre;
    // Only the old picture goes up here; the new one waits for ChangeThumbnail.
    _nextThumbnail = next;
    if (Engine::Text* age = _ageTMP.Get())
        TranslationsUtil::TranslateText(age, name, 2);
    SoundManager::Instance()->PlaySFX(ESFX::TierUp);
}

void TierUpPopup::Hide() {
    PopupManager::Instance().SetPopupOpen(false);
    GetGameObject()->SetActive(false);
}

// Runs from the animation event of the same name and relies on ShowPopup having stored the
// picture.
void TierUpPopup::ChangeThumbnail() {
    if (Engine::Image* thumbnail = _thumbnail.Get())
        thumbnail->sprite = _nextThumbnail;
}

ZEMBRANT_REGISTER_COMPONENT(UnLockCardView, "UnLockCardView", UnLockCardView::RegisterFields(r));

void UnLockCardView::RegisterFields(Engine::ComponentRegistration<UnLockCardView>& r) {
    r.Field("_rtf", &UnLockCardView::_rtf);
    r.Field("_thumbnail", &UnLockCardView::_thumbnail);
}

void UnLockCardView::Init() {
    GetGameObject()->SetActive(false);
}

void UnLockCardView::Show(const std::shared_ptr<Engine::Sprite>& sprite,
                          Engine::Vector3 movePosition) {
    if (Engine::Image* thumbnail = _thumbnail.Get())
        thumbnail->sprite = sprite;
    Engine::Transform* tf = GetTransform();
    // A finished run leaves the card at its target position and at EFFECT_SCALE, so both are reset
    // before it becomes visible again.
    tf->SetPosition({0.0f, 0.0f, 0.0f});
    tf->SetLocalScale({1.0f, 1.0f, 1.0f});
    GetGameObject()->SetActive(true);
    Quarn::Tween::DoTweenSequence sequence(this);
    // The steps outlast this call, so they hold a Ref and not the raw pointer.
    Engine::Ref<Engine::Transform> target(tf);
    // Scaling takes 0.25 seconds and the flight 0.5, so the card is switched off about 0.75
    // seconds after Play.
    sequence
        .Append([target] {
            return DoTween::DOScaleAsync(target.Get(), {1.0f, 1.0f, 1.0f}, EFFECT_SCALE, 0.25f,
                                         ETweenCurveType::EaseOutQuint);
        })
        .Append([target, movePosition] {
            // The start position is read inside the step, when it is called, and not while the
            // sequence is being built.
            Engine::Transform* moved = target.Get();
            return DoTween::DOMoveAsyncTimeBase(moved, moved->Position(), movePosition, 0.5f,
                                                ETweenCurveType::EaseOutQuint);
        })
        .OnComplete([self = Engine::Ref<UnLockCardView>(this)] {
            // The card may be gone by the time the animation completes; the open flag is cleared
            // either way.
            if (UnLockCardView* card = self.Get())
                card->GetGameObject()->SetActive(false);
            PopupManager::Instance().SetPopupOpen(false);
        });
    sequence.Play();
}

ZEMBRANT_REGISTER_COMPONENT(UnlockUnitPopup, "UnlockUnitPopup", UnlockUnitPopup::RegisterFields(r));

void UnlockUnitPopup::RegisterFields(Engine::ComponentRegistration<UnlockUnitPopup>& r) {
    r.Field("_canvas", &UnlockUnitPopup::_canvas);
    r.Field("_thumnail", &UnlockUnitPopup::_thumnail);
    r.Field("_exitBTN", &UnlockUnitPopup::_exitBTN);
    r.Field("_unitNameTMP", &UnlockUnitPopup::_unitNameTMP);
    r.Field("_animator", &UnlockUnitPopup::_animator);
    r.Field("_renderUnitTF", &UnlockUnitPopup::_renderUnitTF);
}

void UnlockUnitPopup::Init() {
    if (Engine::Canvas* canvas = _canvas.Get())
        canvas->sortingLayerName = "UI";
    if (Engine::Button* exit = _exitBTN.Get())
        exit->onClick.AddListener([this] { Hide(); });
    // The object is switched off directly and not through Hide, since no unit has been presented
    // yet.
    GetGameObject()->SetActive(false);
}

// A null unit is accepted: the popup opens with the name alone, and Hide then has no unit to
// report.
void UnlockUnitPopup::Show(LobbyUnit* unit, const std::string& unitName) {
    PopupManager::Instance().SetPopupOpen(true);
    _isOpen = true;
    SoundManager::Instance()->PlaySFX(ESFX::UnitUnlock);
    _lobbyUnit = Engine::Ref<LobbyUnit>(unit);
    if (unit != nullptr)
        unit->SetAnimation(LobbyUnit::ANIM_ATTACK);
    if (Engine::Text* name = _unitNameTMP.Get())
        TranslationsUtil::TranslateText(name, unitName, 0);
    GetGameObject()->SetActive(true);
}

void UnlockUnitPopup::Hide() {
    if (LobbyUnit* unit = _lobbyUnit.Get()) {
        OnAddUnit.Invoke(unit->UnitType());
        unit->Hide();
    }
    // Dropping the reference keeps a second Hide from reporting the unit again: Show, Hide, Hide
    // invokes OnAddUnit once and clears the open flag once.
    _lobbyUnit = nullptr;
    GetGameObject()->SetActive(false);
    // Only a popup that was open gives the screen back.
    if (_isOpen) {
        _isOpen = false;
        PopupManager::Instance().SetPopupOpen(false);
    }
}

}  // namespace Quarn::Lobby
