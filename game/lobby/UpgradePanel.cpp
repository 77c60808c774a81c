/*
 * Shows one upgrade node as a card with its level, price and look, and turns a press into a
 * purchase request. The card stores neither level nor coins: it asks for the rows, the level and
 * the coins through its callbacks, so these have to be set before Init. Refresh picks the look
 * from coins and tier, Press compares the coins again, and Upgrade hands the row to OnUpgrade.
 * Booking is left to the receiver, and the card's level and price change only with the next
 * Refresh.
 */
#include "game/lobby/UpgradePanel.h"

#include "engine/assets/AssetFields.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/core/CompositeFormat.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"
#include "game/units/TableEnumFields.h"
#include "presentation/overlays/SimpleToastManager.h"
#include "presentation/tween/DoTween.h"
#include "presentation/util/CurrencyFormater.h"

namespace Quarn::Lobby::PlayableUpgradeNode {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;
using Vexil::Mendro::EUpgradePanel;

ZEMBRANT_REGISTER_COMPONENT(UpgradePanel, "UpgradePanel", UpgradePanel::RegisterFields(r));

void UpgradePanel::RegisterFields(Engine::ComponentRegistration<UpgradePanel>& r) {
    r.Field("_upgradeNode", &UpgradePanel::_upgradeNode);
    r.Field("_upgradeButton", &UpgradePanel::_upgradeButton);
    r.Field("_panelImg", &UpgradePanel::_panelImg);
    r.Field("_panelCircle", &UpgradePanel::_panelCircle);
    r.Field("_iconImg", &UpgradePanel::_iconImg);
    r.Field("_arrowImage", &UpgradePanel::_arrowImage);
    r.Field("_currencyImage", &UpgradePanel::_currencyImage);
    r.Field("_maxUpgradeImage", &UpgradePanel::_maxUpgradeImage);
    r.Field("_nameTMP", &UpgradePanel::_nameTMP);
    r.Field("_levelTMP", &UpgradePanel::_levelTMP);
    r.Field("_priceTMP", &UpgradePanel::_priceTMP);
    r.Field("_currentValueTMP", &UpgradePanel::_currentValueTMP);
    r.Field("_nextValueTMP", &UpgradePanel::_nextValueTMP);
    r.Field("_horizontalRTF", &UpgradePanel::_horizontalRTF);
}

namespace {

// A reference that is not set is skipped, here and in the two helpers below, so a card can do
// without some of its parts.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* shown = object.Get())
        shown->SetActive(active);
}

void SetTextActive(const Engine::Ref<Engine::Text>& text, bool active) {
    if (Engine::Text* shown = text.Get())
        shown->GetGameObject()->SetActive(active);
}

void SetColor(const Engine::Ref<Engine::Text>& text, Engine::Color color) {
    if (Engine::Text* shown = text.Get())
        shown->color = color;
}

}  // namespace

// Null when no callback is set or when the callback has no row, so callers have to check the
// result.
NodeRow UpgradePanel::Current() const {
    return OnCurrentUpgradeData.Empty() ? nullptr : OnCurrentUpgradeData.Invoke(_upgradeNode);
}

void UpgradePanel::Init(int tier, const UpgradeCardResource* defaultCardSet,
                        const UpgradeCardResource* maxCardSet,
                        const UpgradeCardResource* lockCardSet) {
    NodeRow row = Current();
    SetTextActive(_currentValueTMP, false);
    SetTextActive(_nextValueTMP, false);
    SetActive(_arrowImage, false);
    _sequence = std::make_unique<Quarn::Tween::DoTweenSequence>(this);
    if (row != nullptr && _nameTMP.Get() != nullptr)
        TranslationsUtil::TranslateText(_nameTMP.Get(), row->UpgradeName, 0);
    Engine::Image* panel = _panelImg.Get();
    // Panel and icon share one copy of the panel's material. A single SetFloat makes both glow,
    // while other cards built on the same source material stay as they are.
    _material = panel != nullptr && panel->material
                    ? std::make_shared<Engine::Material>(*panel->material)
                    : std::make_shared<Engine::Material>();
    if (panel != nullptr)
        panel->material = _material;
    if (Engine::Image* icon = _iconImg.Get())
        icon->material = _material;
    _material->SetFloat(Glow, 0.0f);
    // Init may run again on the same card; a second listener would turn one press into two
    // purchases.
    if (Engine::Button* button = _upgradeButton.Get(); button != nullptr && !_pressBound) {
        _pressBound = true;
        button->onClick.AddListener([this] { Press(); });
    }
    Refresh(tier, defaultCardSet, maxCardSet, lockCardSet);
}

void UpgradePanel::Refresh(int tier, const UpgradeCardResource* defaultCardSet,
                           const UpgradeCardResource* maxCardSet,
                           const UpgradeCardResource* lockCardSet) {
    if (OnGetPlayableCoin.Empty() || OnNextUpgradeData.Empty())
        return;
    NodeRow row = Current();
    // Without a next row the node is at its last level, so the current row's price is no longer
    // for sale.
    if (row == nullptr || OnNextUpgradeData.Invoke(_upgradeNode) == nullptr) {
        Release();
        return;
    }
    // From here the steps undo what Release or an earlier Max look left behind: the disabled
    // button, the hidden price and the max image.
    _isMaxed = false;
    if (Engine::Button* button = _upgradeButton.Get())
        button->interactable = true;
    SetActive(_currencyImage, true);
    SetTextActive(_priceTMP, true);
    SetActive(_maxUpgradeImage, false);
    TextRefresh(static_cast<float>(row->upgrade_price));
    // A row with current_tier 2 is locked for a player in tier 1. This is kept apart from _look,
    // because a card short of coins shows Lock even when its tier is locked too, and CheckRedDot
    // still has to know.
    _tierLocked = tier < row->current_tier;
    // Coins are tested before the tier. At a price of 100, 50 coins give Lock in whatever tier;
    // 150 coins give Max when the tier is too low and Default otherwise. Lock leaves the button
    // enabled, so a press can still bring up the no-coins message.
    if (OnGetPlayableCoin.Invoke() < row->upgrade_price)
        ApplyLook(ECardType::Lock, lockCardSet);
    else if (_tierLocked)
        ApplyLook(ECardType::Max, maxCardSet);
    else
        ApplyLook(ECardType::Default, defaultCardSet);
    // Max means locked by tier here, not out of levels: _isMaxed stays false, and a Refresh in a
    // higher tier opens the card again.
    if (_look == ECardType::Max) {
        if (Engine::Button* button = _upgradeButton.Get())
            button->interactable = false;
        SetActive(_currencyImage, false);
        SetTextActive(_priceTMP, false);
        SetActive(_maxUpgradeImage, true);
    }
}

// The look is stored before the null check, so Refresh can act on it even when there is no
// resource set to draw it with.
void UpgradePanel::ApplyLook(ECardType look, const UpgradeCardResource* set) {
    _look = look;
    if (set == nullptr)
        return;
    if (Engine::Image* panel = _panelImg.Get())
        panel->sprite = set->CardSprite();
    if (Engine::Text* price = _priceTMP.Get()) {
        if (set->PriceMaterial())
            price->fontSharedMaterial = set->PriceMaterial();
        price->color = set->PriceColor();
    }
    SetColor(_levelTMP, set->NameColor());
    if (Engine::Image* circle = _panelCircle.Get())
        circle->color = set->ThumbnailColor();
    SetColor(_nameTMP, set->UpgradeNameColor());
    // The value colours depend on the look: Lock leaves both as they were, Default recolours only
    // the next value, and Max recolours both.
    if (look != ECardType::Lock)
        SetColor(_nextValueTMP, set->UpgradeValueColor());
    if (look == ECardType::Max)
        SetColor(_currentValueTMP, set->UpgradeValueColor());
}

void UpgradePanel::TextRefresh(float price) {
    if (Engine::Text* level = _levelTMP.Get()) {
        level->SetText(OnGetNodeLevel.Empty()
                           ? std::string()
                           : "LV." + std::to_string(OnGetNodeLevel.Invoke(_upgradeNode)));
    }
    if (Engine::Text* text = _priceTMP.Get())
        text->SetText(Quarn::Util::CurrencyFormater::FormatNumber(price));
    // The new texts can differ in width, so the row is laid out at once instead of standing
    // misaligned until a later layout pass.
    if (Engine::RectTransform* row = _horizontalRTF.Get())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
}

void UpgradePanel::ShowPanel() {
    GetGameObject()->SetActive(true);
}

void UpgradePanel::HidePanel() {
    GetGameObject()->SetActive(false);
}

void UpgradePanel::Press() {
    // A node with no further level sells nothing.
    if (_isMaxed)
        return;
    NodeRow row = Current();
    // The coins are read at the time of the press, since they may have changed after the last
    // Refresh.
    if (row != nullptr && !OnGetPlayableCoin.Empty() &&
        OnGetPlayableCoin.Invoke() >= row->upgrade_price) {
        Upgrade();
        return;
    }
    Quarn::SimpleToastMessage::SimpleToastManager::Show(
        Translations::Instance()->GetText(KEY_NO_COINS), {0.0f, 0.0f});
}

void UpgradePanel::SetGlow(float value) {
    if (_material)
        _material->SetFloat(Glow, value);
}

void UpgradePanel::Upgrade() {
    if (_sequence) {
        // The tweens hold the material through their own shared_ptr and do not capture the card,
        // so a step that runs after the card is gone still writes to a live object.
        std::shared_ptr<Engine::Material> material = _material;
        auto glow = [material](float from, float to) {
            return [material, from, to] {
                return DoTween::DOFloatAsync(from, to, 0.1f, ETweenCurveType::Linear,
                                             [material](float v) {
                                                 if (material)
                                                     material->SetFloat(Glow, v);
                                             });
            };
        };
        // The glow rises for 0.1 s and falls for 0.1 s, ending at the 0 that Init sets.
        _sequence->Append(glow(0.0f, 1.0f)).Append(glow(1.0f, 0.0f));
        _sequence->Play();
    }
    // Sent without waiting for the glow. The row is that of the current level, the same one whose
    // price Press has compared with the coins.
    OnUpgrade.Invoke(Current());
}

bool UpgradePanel::CheckRedDot() {
    // The card's own flag: its page is hidden whenever another tab is open.
    if (!GetGameObject()->ActiveSelf())
        return false;
    // A card that cannot be bought now asks for nothing.
    if (_isMaxed || _tierLocked)
        return false;
    NodeRow row = Current();
    if (row == nullptr || OnGetPlayableCoin.Empty())
        return true;
    // The same comparison as in Press: at a price of 100, exactly 100 coins are enough.
    return OnGetPlayableCoin.Invoke() >= row->upgrade_price;
}

// Puts the card into its maxed state and destroys nothing. _isMaxed makes Press and CheckRedDot
// return early, and Refresh clears it once the node has a next row again.
void UpgradePanel::Release() {
    _isMaxed = true;
    if (Engine::Text* level = _levelTMP.Get())
        level->SetText("MAX");
    if (Engine::Text* price = _priceTMP.Get())
        price->SetText("-");
    if (Engine::Button* button = _upgradeButton.Get())
        button->interactable = false;
    SetTextActive(_priceTMP, false);
    SetActive(_currencyImage, false);
    SetActive(_maxUpgradeImage, true);
}

// The value takes the place of {0}: 1.5 reads as 1.5/s for SupplyDepot and ResearchSpeed and as
// x1.5 for HeroStat. For other node types both texts stay untouched.
void UpgradePanel::AppendByEnumString(float current, float next) {
    const char* format = nullptr;
    if (_upgradeNode == EUpgradePanel::SupplyDepot || _upgradeNode == EUpgradePanel::ResearchSpeed)
        format = "{0}/s";
    else if (_upgradeNode == EUpgradePanel::HeroStat)
        format = "x{0}";
    if (format == nullptr)
        return;
    if (Engine::Text* text = _currentValueTMP.Get())
        text->SetText(VexilFramework::Util::Format(format, current));
    if (Engine::Text* text = _nextValueTMP.Get())
        text->SetText(VexilFramework::Util::Format(format, next));
}

}  // namespace Quarn::Lobby::PlayableUpgradeNode
