/*
 * Drives the lobby's unit tab: rows of unit cards by tier, a detail card, a collection tree and
 * the purchase of units. OnInit sorts the unit table into tiers, and each tier row clones the card
 * template for its units. Presses travel back up through the delegates given to the cards, so the
 * panel's BuyUnit is where a price is checked again and charged. The save decides what is owned;
 * RefreshTierPanels carries it, the balances and the player's tier down to the cards. Cards keep
 * the result in _isUnlocked and _isBuying, so a change of balance or tier needs a refresh before
 * they show it.
 */
#include "game/lobby/UnitInfoPanel.h"

#include <string>

#include "engine/assets/AssetFields.h"
#include "engine/task/Scheduler.h"
#include "framework/core/Debug.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/EnumNames.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/UnitEvolutionData.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"
#include "game/data/CurrencyData.h"
#include "game/data/CurrencyManager.h"
#include "game/data/IUserCurrency.h"
#include "game/data/IUserUnit.h"
#include "game/lobby/LobbyUnit.h"
#include "game/lobby/TierUpViews.h"
#include "game/units/TableEnumFields.h"
#include "game/units/UnitDataExtension.h"
#include "game/units/UnitInfoHelper.h"
#include "presentation/assets/ResourceUtil.h"
#include "presentation/overlays/SimpleToastManager.h"
#include "presentation/tween/DoTween.h"
#include "presentation/util/CurrencyFormater.h"
#include "presentation/util/TierFormater.h"

namespace Quarn::Lobby::UnitInfo {

using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::EClass;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::EUnit;
using Vexil::Util::DataControl::GetData;
using VexilFramework::Core::Debug;
namespace TableRow = Vexil::Mendro;

// Templates name the switch button's looks by "UnitInfo" or "UnitTree".
bool TryParseEnumName(std::string_view name, UnitInfoPanel::EInfoType& out) {
    // The match is exact, case included. On an unknown name out keeps its old value, so the caller
    // has to look at the result.
    if (name == "UnitInfo")
        out = UnitInfoPanel::EInfoType::UnitInfo;
    else if (name == "UnitTree")
        out = UnitInfoPanel::EInfoType::UnitTree;
    else
        return false;
    return true;
}

namespace {

// Falls back to the key itself when no translations are loaded, so the player sees a key instead
// of nothing.
std::string Translate(const std::string& key) {
    auto* translations = Translations::Instance();
    return translations != nullptr ? translations->GetText(key) : key;
}

void Toast(const char* key) {
    Quarn::SimpleToastMessage::SimpleToastManager::Show(Translate(key), {0.0f, 0.0f});
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

void SetText(Engine::Text* text, const std::string& value) {
    if (text != nullptr)
        text->SetText(value);
}

// The grey look, or none.
void SetMaterial(Engine::Graphic* graphic, const std::shared_ptr<Engine::Material>& material,
                 bool grey) {
    // Writes in both cases: passing grey as false clears a grey look set earlier, so callers can
    // repeat the call with the current state.
    if (graphic != nullptr)
        graphic->material = grey ? material : nullptr;
}

// The Normal class profile supplies the ID, price and currency used across this code. The unlock
// state is kept under that ID.
std::shared_ptr<const Quarn::Units::StandardUnitInfo> NormalProfile(EUnit unit) {
    return Vexil::Mendro::UnitDataExtension::GetUnitData(unit, EClass::Normal);
}

// A unit without a Normal profile counts as locked.
bool IsUnlocked(Quarn::Data::IUserUnit& unitData, EUnit unit) {
    auto profile = NormalProfile(unit);
    return profile != nullptr && unitData.IsUnlockedUnit(profile->ID());
}

// The balance a price is paid from; false for a currency no card sells for.
bool BalanceOf(Balances balances, ECurrency currency, int& balance) {
    // Balances is a pair with coins first and diamonds second. On false the output is left
    // untouched.
    if (currency == ECurrency::Coin)
        balance = balances.first;
    else if (currency == ECurrency::Diamond)
        balance = balances.second;
    else
        return false;
    return true;
}

}  // namespace

// ---- detail card -----------------------------------------------------------

ZEMBRANT_REGISTER_COMPONENT(UnitCardInfo, "UnitCardInfo", UnitCardInfo::RegisterFields(r));

void UnitCardInfo::RegisterFields(Engine::ComponentRegistration<UnitCardInfo>& r) {
    r.Field("_tags", &UnitCardInfo::_tags);
    r.Field("_parent", &UnitCardInfo::_parent);
    r.Field("_exitButtons", &UnitCardInfo::_exitButtons);
    r.Field("_tierBox", &UnitCardInfo::_tierBox);
    r.Field("_thumbnail", &UnitCardInfo::_thumbnail);
    r.Field("_evolveInfo", &UnitCardInfo::_evolveInfo);
    r.Field("_nameTMP", &UnitCardInfo::_nameTMP);
    r.Field("_discTMP", &UnitCardInfo::_discTMP);
    r.Field("_tierTMP", &UnitCardInfo::_tierTMP);
    r.Field("_costTMP", &UnitCardInfo::_costTMP);
    r.Field("_healthTMP", &UnitCardInfo::_healthTMP);
    r.Field("_damageTMP", &UnitCardInfo::_damageTMP);
    r.Field("_speedTMP", &UnitCardInfo::_speedTMP);
    r.Field("_rangeTMP", &UnitCardInfo::_rangeTMP);
}

void UnitCardInfo::Tag::Activate(bool active) {
    SetActive(_parent.Get(), active);
}

void UnitCardInfo::Tag::ChangeTMP(const std::string& text) {
    SetText(_tagTMP.Get(), text);
}

bool UnitCardInfo::Tag::IsActive() const {
    return _parent.Get() != nullptr && _parent->ActiveSelf();
}

void UnitCardInfo::EvolveInfo::Activate(bool active) {
    SetActive(_parent.Get(), active);
}

void UnitCardInfo::EvolveInfo::ChangeThumbnail(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Image* image = _thumbnail.Get())
        image->sprite = sprite;
}

bool UnitCardInfo::EvolveInfo::IsActive() const {
    return _parent.Get() != nullptr && _parent->ActiveSelf();
}

// Adds a listener to each exit button, so it must run once. The closing Hide makes the card start
// closed whatever state its template was saved in.
void UnitCardInfo::Init() {
    for (const auto& exit : _exitButtons) {
        if (Engine::Button* button = exit.Get())
            button->onClick.AddListener([this] { Hide(); });
    }
    Hide();
}

void UnitCardInfo::Show(const LobbyUnitInfo& info) {
    if (Engine::Image* thumbnail = _thumbnail.Get())
        thumbnail->sprite = info.Thumbnail();
    if (Engine::Image* box = _tierBox.Get())
        box->color = Quarn::Util::TierFormater::FormatTierColor(info.Tier()).ToColor();
    TranslationsUtil::TranslateText(_nameTMP.Get(), info.Name(), 2);
    TranslationsUtil::TranslateText(_discTMP.Get(), info.Description(), 0);
    if (Engine::Text* tier = _tierTMP.Get()) {
        // The translated label is written first, then read back and extended. A label of "Tier"
        // with tier 3 becomes "Tier III". Translating afresh on each Show keeps the numeral of the
        // last unit from staying in the text.
        TranslationsUtil::TranslateText(tier, KEY_TIER_TEXT, 0);
        tier->SetText(tier->text + " " +
                      Quarn::Util::TierFormater::FormatTierRomanNumerals(info.Tier()));
    }
    SetText(_costTMP.Get(), std::to_string(info.Cost()));
    SetText(_healthTMP.Get(), std::to_string(info.Health()));
    SetText(_damageTMP.Get(), std::to_string(info.Damage()));
    TranslationsUtil::TranslateText(_speedTMP.Get(), info.Speed(), 2);
    TranslationsUtil::TranslateText(_rangeTMP.Get(), info.Range(), 2);

    // Every slot is cleared first, because the unit shown before may have had more evolutions than
    // this one.
    for (EvolveInfo& slot : _evolveInfo)
        slot.Activate(false);
    if (auto* profile = Quarn::Units::UnitInfoHelper::GetUnitProfileInfo(info.Unit)) {
        const auto& heads = profile->EvolutionHeadIcons();
        // Stops at the shorter of the two lists: three heads with two slots show the first two,
        // and one head leaves the second slot hidden.
        for (size_t i = 0; i < heads.size() && i < _evolveInfo.size(); ++i) {
            _evolveInfo[i].Activate(true);
            _evolveInfo[i].ChangeThumbnail(heads[i]);
        }
    }

    for (Tag& tag : _tags)
        tag.Activate(false);
    const auto& names = info.Tags();
    // A tag keeps its own index, so a "None" leaves a hidden slot and the later ones do not move
    // up: the names Fast, None, Flying use slots 0 and 2. Names beyond the last slot are dropped.
    for (size_t j = 0; j < names.size() && j < _tags.size(); ++j) {
        if (names[j] == "None")
            continue;
        _tags[j].Activate(true);
        _tags[j].ChangeTMP(names[j]);
    }
    // Opened last, once all texts and slots hold the new unit.
    SetActive(_parent.Get(), true);
}

void UnitCardInfo::Hide() {
    SetActive(_parent.Get(), false);
}

bool UnitCardInfo::IsShown() const {
    return _parent.Get() != nullptr && _parent->ActiveSelf();
}

// ---- card ------------------------------------------------------------------

ZEMBRANT_REGISTER_COMPONENT(UnitCard, "UnitCard", UnitCard::RegisterFields(r));

// The registered names are plain strings, apart from the members. Renaming a member such as
// _thumbmnail does not rename its string, which has to keep the spelling the templates use.
void UnitCard::RegisterFields(Engine::ComponentRegistration<UnitCard>& r) {
    r.Field("_redDotRTF", &UnitCard::_redDotRTF);
    r.Field("_thumbmnail", &UnitCard::_thumbmnail);
    r.Field("_shadow", &UnitCard::_shadow);
    r.Field("_button", &UnitCard::_button);
    r.Field("_buyButton", &UnitCard::_buyButton);
    r.Field("_priceTMP", &UnitCard::_priceTMP);
    r.Field("_currencyIcon", &UnitCard::_currencyIcon);
}

// Sets up a freshly cloned card. It adds click listeners, so it runs once per card; later changes
// go through UpdateBuyButton and UseUnitCard.
void UnitCard::Init(EUnit unit, const std::shared_ptr<Engine::Sprite>& sprite, bool unlocked,
                    const std::shared_ptr<Engine::Material>& material,
                    ShowCardInfoDelegate showInfo, std::function<void(EUnit)> onPress) {
    _unit = unit;
    if (Engine::Image* thumbnail = _thumbmnail.Get()) {
        thumbnail->sprite = sprite;
        SetMaterial(thumbnail, material, !unlocked);
    }
    _isUnlocked = unlocked;
    // Without a Normal profile, currency and price keep the values the card was made with.
    if (auto profile = NormalProfile(unit)) {
        _currency = profile->BuyCurrency();
        _price = profile->BuyPrice();
    }
    SetActive(_shadow.Get(), unlocked);
    if (Engine::Button* card = _button.Get()) {
        // The unit's details are built at press time by UnitInfo, not stored at setup. The detail
        // card opens first, then onPress lets the panel clear its red dot.
        card->onClick.AddListener(
            [this, showInfo = std::move(showInfo), onPress = std::move(onPress)] {
                if (showInfo)
                    showInfo(UnitInfo());
                if (onPress)
                    onPress(_unit);
            });
    }
    if (Engine::Image* icon = _currencyIcon.Get())
        icon->sprite = Quarn::Util::ResourceUtil::GetCurrencySprite(_currency);
    SetText(_priceTMP.Get(), Quarn::Util::CurrencyFormater::FormatNumber(_price));
    if (Engine::Button* buy = _buyButton.Get()) {
        // A first state based on ownership alone. The tier is not known here; UpdateBuyButton
        // applies it when the panel refreshes.
        buy->GetGameObject()->SetActive(!unlocked);
        buy->onClick.AddListener([this] { BuyButtonClick(); });
    }
}

bool UnitCard::IsBuyButtonShown() const {
    return _buyButton.Get() != nullptr && _buyButton->GetGameObject()->ActiveSelf();
}

// Shows the buy button when the tier is reached and the unit is not owned, then greys it when the
// price is out of reach. It uses _isUnlocked, so that has to be up to date before this call.
void UnitCard::UpdateBuyButton(Balances balances, bool tierReached,
                               const std::shared_ptr<Engine::Material>& material) {
    Engine::Button* buy = _buyButton.Get();
    if (buy != nullptr)
        buy->GetGameObject()->SetActive(tierReached && !_isUnlocked);
    int balance = 0;
    if (!BalanceOf(balances, _currency, balance))
        return;
    // Records whether the unit was affordable at this refresh; BuyButtonClick relies on it. The
    // exact amount is enough: at a price of 100, a balance of 100 can buy and 99 turns the button
    // grey.
    _isBuying = balance >= _price;
    if (buy != nullptr)
        SetMaterial(buy->GetGameObject()->GetComponent<Engine::Image>(), material, !_isBuying);
}

// Despite its name it changes nothing and just answers. It is true when the unit has become
// affordable since the last UpdateBuyButton: with a price of 100, a refresh at 80 and a balance of
// 120 now, the answer is yes. The next refresh sets _isBuying, and the answer turns to no.
bool UnitCard::SetRedDotActive(Balances balances) const {
    int balance = 0;
    return !_isUnlocked && !_isBuying && BalanceOf(balances, _currency, balance) &&
           balance >= _price;
}

// Works one way: false does nothing, so an owned card is never locked again by this call.
void UnitCard::UseUnitCard(bool unlocked) {
    if (unlocked)
        ShowUnlocked();
}

// Brings a locked card to the look Init gives an owned one: no buy button, shadow on, no grey
// material. Calling it twice does no harm, as it writes the same state again.
void UnitCard::ShowUnlocked() {
    if (Engine::Button* buy = _buyButton.Get())
        buy->GetGameObject()->SetActive(false);
    SetActive(_shadow.Get(), true);
    SetMaterial(_thumbmnail.Get(), nullptr, false);
    _isUnlocked = true;
}

void UnitCard::BuyButtonClick() {
    // An owned unit is never bought again (the tutorial presses the button
    // once more after the player's own press bought it).
    if (_isUnlocked)
        return;
    // Uses the answer of the last refresh and not the live balance; BuyUnit compares with the live
    // balance afterwards.
    if (!_isBuying) {
        Toast(KEY_BUY_FAILED_TOAST);
        return;
    }
    // The look follows the save: a purchase the panel refuses leaves the card
    // as it was.
    if (OnBuyUnitEvent.Empty() || !OnBuyUnitEvent.Invoke(_unit))
        return;
    // After a successful purchase the panel's refresh has normally brought this card here already
    // through CheckUseCard, so this call just repeats the same state.
    ShowUnlocked();
}

// Scale 0 hides the button without deactivating it, so the pop effect can grow it back to 1.
void UnitCard::BuyButtonScale(float scale) {
    if (Engine::Button* buy = _buyButton.Get())
        buy->GetTransform()->SetLocalScale({scale, scale, scale});
}

// Grows the button from nothing to full size over BUY_BUTTON_POP_TIME. A card without a buy button
// finishes at once.
Engine::Task<void> UnitCard::BuyButtonEffect() {
    Engine::Button* buy = _buyButton.Get();
    if (buy == nullptr)
        co_return;
    co_await Quarn::Tween::DoTween::DOScaleAsync(buy->GetTransform(), Engine::Vector3::Zero(),
                                                 Engine::Vector3::One(), BUY_BUTTON_POP_TIME,
                                                 Quarn::Tween::ETweenCurveType::EaseOutSine);
}

// Gathers one unit's details from three places: the picture from the profile info, numbers and
// abilities from the unit row, and texts and tier from the evolution row. The Normal profile's ID
// selects both rows. A missing source leaves an empty string, 0 or an empty list, so the detail
// card can still open.
LobbyUnitInfo UnitCard::UnitInfo() const {
    std::shared_ptr<Engine::Sprite> thumbnail;
    if (auto* profile = Quarn::Units::UnitInfoHelper::GetUnitProfileInfo(_unit))
        thumbnail = profile->Thumbnail();
    auto profile = NormalProfile(_unit);
    const int id = profile != nullptr ? profile->ID() : 0;
    auto row = GetData<TableRow::UnitData>::Find(id, true);
    auto evolution = GetData<TableRow::UnitEvolutionData>::Find(id, true);
    return LobbyUnitInfo(
        _unit, thumbnail, evolution ? evolution->unit_name : std::string(),
        evolution ? evolution->Unit_Desc : std::string(), row ? row->create_cost : 0,
        row ? row->health : 0, row ? row->attack_damage : 0,
        evolution ? evolution->MoveSpeed_Desc : std::string(),
        evolution ? evolution->Range_Desc : std::string(), evolution ? evolution->unit_Tier : 0,
        row ? row->EAbility : std::vector<std::string>());
}

// ---- tier row --------------------------------------------------------------

ZEMBRANT_REGISTER_COMPONENT(UnitTierPanel, "UnitTierPanel", UnitTierPanel::RegisterFields(r));

void UnitTierPanel::RegisterFields(Engine::ComponentRegistration<UnitTierPanel>& r) {
    r.Field("_tierImages", &UnitTierPanel::_tierImages);
    r.Field("_tier", &UnitTierPanel::_tier);
    r.Field("_cardParent", &UnitTierPanel::_cardParent);
}

// Makes one card for each row of this tier, in the order of the table. It appends to _cards, so a
// second call would add a second set. Without a template the tier stays empty.
void UnitTierPanel::Init(Quarn::Data::IUserUnit& unitData, UnitCard* cardTemplate,
                         const std::vector<std::shared_ptr<const TableRow::UnitData>>& rows,
                         const std::shared_ptr<Engine::Material>& material,
                         ShowCardInfoDelegate showInfo, std::function<bool(EUnit)> buy,
                         std::function<void(EUnit)> onPress) {
    if (cardTemplate == nullptr)
        return;
    // Cards go under _cardParent when the template sets one, otherwise directly under this row.
    Engine::Transform* parent = _cardParent.Get() != nullptr ? _cardParent.Get() : GetTransform();
    for (const auto& row : rows) {
        auto* profile = Quarn::Units::UnitInfoHelper::GetUnitProfileInfo(row->EUnit);
        // A unit without profile info has no picture to show, so it gets no card, and CheckCard
        // later finds none for it.
        if (profile == nullptr)
            continue;
        UnitCard* card = Engine::Instantiate(cardTemplate, parent, false);
        // Named by its unit, so a script or a tutorial finds the card by path.
        card->GetGameObject()->SetName(std::string(Vexil::Util::DataControl::EnumName(row->EUnit)));
        // The template may be kept inactive in the scene, and its clone would start out the same
        // way.
        card->GetGameObject()->SetActive(true);
        // An empty buy function answers false, which the card treats as a refusal and so stays
        // locked.
        card->OnBuyUnitEvent.Add([buy](EUnit unit) { return buy ? buy(unit) : false; });
        card->Init(row->EUnit, profile->Thumbnail(), unitData.IsUnlockedUnit(row->ID), material,
                   showInfo, onPress);
        _cards.emplace_back(card);
    }
}

// Returns null when this tier has no card for the unit. Refs whose card is gone are skipped.
UnitCard* UnitTierPanel::CheckCard(EUnit unit) const {
    for (const auto& ref : _cards) {
        if (UnitCard* card = ref.Get(); card != nullptr && card->Unit() == unit)
            return card;
    }
    return nullptr;
}

// Returns the place on the card where the dot belongs and switches nothing on; the panel moves its
// dot there.
Engine::RectTransform* UnitTierPanel::ActiveRedDot(EUnit unit) const {
    UnitCard* card = CheckCard(unit);
    return card != nullptr ? card->RTF_RedDot() : nullptr;
}

// Touches just those cards that are still locked while the save says owned, which is how a unit
// unlocked elsewhere reaches its card.
void UnitTierPanel::CheckUseCard(Quarn::Data::IUserUnit& unitData,
                                 const std::shared_ptr<Engine::Material>&) {
    for (const auto& ref : _cards) {
        UnitCard* card = ref.Get();
        if (card != nullptr && !card->IsUnlocked() && IsUnlocked(unitData, card->Unit()))
            card->UseUnitCard(true);
    }
}

void UnitTierPanel::CheckBuyCard(Balances balances, bool tierReached,
                                 const std::shared_ptr<Engine::Material>& material) {
    for (const auto& ref : _cards) {
        if (UnitCard* card = ref.Get())
            card->UpdateBuyButton(balances, tierReached, material);
    }
}

void UnitTierPanel::CheckUnlockTier(bool tierReached,
                                    const std::shared_ptr<Engine::Material>& material) {
    for (const auto& ref : _tierImages)
        SetMaterial(ref.Get(), material, !tierReached);
}

// A tier not yet reached never raises the dot, even when its units are affordable, because they
// cannot be bought yet. One matching card is enough, so the search stops there.
bool UnitTierPanel::CheckRedDot(Balances balances, bool tierReached) const {
    if (!tierReached)
        return false;
    for (const auto& ref : _cards) {
        if (UnitCard* card = ref.Get(); card != nullptr && card->SetRedDotActive(balances))
            return true;
    }
    return false;
}

// Pops the buy buttons in one after another. All are shrunk to 0 first, or the later ones would
// stand at full size while the first one grows.
Engine::Task<void> UnitTierPanel::BuyButtonEffectWithDelay() {
    // Works on a copy of the list, because the routine is suspended between cards and the row may
    // change or go away meanwhile.
    std::vector<Engine::Ref<UnitCard>> cards = _cards;
    for (const auto& ref : cards) {
        if (UnitCard* card = ref.Get())
            card->BuyButtonScale(0.0f);
    }
    Engine::Ref<UnitTierPanel> self(this);
    for (const auto& ref : cards) {
        // Checked again after each wait: once the row is gone, the remaining cards are left alone.
        if (self.Get() == nullptr)
            co_return;
        if (UnitCard* card = ref.Get())
            card->BuyButtonEffect().Forget();
        // The effect is not awaited; a wait of the same length spaces the starts instead. Three
        // cards start at 0, 1 and 2 times BUY_BUTTON_POP_TIME.
        co_await Engine::Delay(UnitCard::BUY_BUTTON_POP_TIME);
    }
}

// ---- collection tree -------------------------------------------------------

ZEMBRANT_REGISTER_COMPONENT(UnitTreeView, "UnitTreeView", UnitTreeView::RegisterFields(r));

void UnitTreeView::RegisterFields(Engine::ComponentRegistration<UnitTreeView>& r) {
    r.Field("_view", &UnitTreeView::_view);
    r.Field("_collectionSprites", &UnitTreeView::_collectionSprites);
    r.Field("_unlockedColor", &UnitTreeView::_unlockedColor);
    r.Field("_nodes", &UnitTreeView::_nodes);
}

void UnitTreeView::CheckCollection(Quarn::Data::IUserUnit& unitData) {
    for (UnitTreeNode& node : _nodes) {
        // Index 0 is the owned look and index 1 the locked one, in both lists. _unlockedColor
        // therefore holds the locked colour too. A list too short for the index leaves that part
        // of the node unchanged.
        const size_t look = IsUnlocked(unitData, node.Unit) ? 0 : 1;
        if (Engine::Image* frame = node.Frame.Get();
            frame != nullptr && look < _collectionSprites.size())
            frame->sprite = _collectionSprites[look];
        if (Engine::Image* icon = node.Thumbnail.Get();
            icon != nullptr && look < _unlockedColor.size())
            icon->color = _unlockedColor[look];
    }
}

void UnitTreeView::Show(Quarn::Data::IUserUnit& unitData) {
    // Repainted on each opening, because units may have been bought since the tree was last shown.
    CheckCollection(unitData);
    SetActive(_view.Get(), true);
}

void UnitTreeView::Hide() {
    SetActive(_view.Get(), false);
}

bool UnitTreeView::IsShown() const {
    return _view.Get() != nullptr && _view->ActiveSelf();
}

// ---- tab -------------------------------------------------------------------

ZEMBRANT_REGISTER_COMPONENT(UnitInfoPanel, "UnitInfoPanel", UnitInfoPanel::RegisterFields(r));

void UnitInfoPanel::RegisterFields(Engine::ComponentRegistration<UnitInfoPanel>& r) {
    LobbyCategoryPanel::AddBaseFields(r);
    r.Field("_infoPanelDatas", &UnitInfoPanel::_infoPanelDatas);
    r.Field("_infoButton", &UnitInfoPanel::_infoButton);
    r.Field("_cardInfo", &UnitInfoPanel::_cardInfo);
    r.Field("_tierPanels", &UnitInfoPanel::_tierPanels);
    r.Field("_unitCard", &UnitInfoPanel::_unitCard);
    r.Field("_panelParent", &UnitInfoPanel::_panelParent);
    r.Field("_hueMaterial", &UnitInfoPanel::_hueMaterial);
    r.Field("_treeView", &UnitInfoPanel::_treeView);
    r.Field("_collectionSprites", &UnitInfoPanel::_collectionSprites);
    r.Field("_unlockUnitRedDot", &UnitInfoPanel::_unlockUnitRedDot);
    r.Field("_unlockPopup", &UnitInfoPanel::_unlockPopup);
}

void UnitInfoPanel::InfoPanelData::DescribeFields(RecordFields<InfoPanelData>& f) {
    f.Field("InfoType", &InfoPanelData::InfoType)
        .Field("InfoName", &InfoPanelData::InfoName)
        .Field("InfoSprite", &InfoPanelData::InfoSprite);
}

void UnitInfoPanel::InfoButton::AddListener(std::function<void()> action) {
    if (Engine::Button* button = Button.Get())
        button->onClick.AddListener(std::move(action));
}

void UnitInfoPanel::InfoButton::SetButtonVisual(const std::shared_ptr<Engine::Sprite>& sprite,
                                                const std::string& text) {
    if (Engine::Image* image = ButtonImage.Get())
        image->sprite = sprite;
    SetText(ButtonText.Get(), text);
}

// Puts the parts into their starting state, builds the cards and then subscribes to balance
// changes. The cards come before the first refresh, and the refresh before the subscriptions,
// since the red dot check compares with the _isBuying that the refresh records.
Engine::Task<void> UnitInfoPanel::OnInit() {
    if (Engine::Button* lock = LockBtn())
        lock->GetGameObject()->SetActive(false);
    SetActive(ThumbnailIcon(), true);
    if (UnitCardInfo* info = _cardInfo.Get())
        info->Init();
    if (UnitTreeView* tree = _treeView.Get())
        tree->Hide();
    if (UnlockUnitPopup* popup = _unlockPopup.Get())
        popup->Init();
    if (Engine::RectTransform* dot = _unlockUnitRedDot.Get())
        dot->GetGameObject()->SetActive(false);
    _infoButton.AddListener([this] { SwitchView(); });
    // On failure the setup ends here: no button looks, no refresh and no subscriptions.
    if (!InitTierPanels())
        co_return;
    _infoPanelDataDict.clear();
    for (size_t i = 0; i < _infoPanelDatas.size(); ++i) {
        // The first entry of a type wins. Types UnitTree, UnitInfo, UnitTree give the pairs
        // UnitTree with 0 and UnitInfo with 1. An index is stored instead of a pointer, so it does
        // not depend on where the list lives in memory.
        if (FindInfoPanelData(_infoPanelDatas[i].InfoType) == nullptr)
            _infoPanelDataDict.emplace_back(_infoPanelDatas[i].InfoType, i);
    }
    RefreshTierPanels();
    // The currency events do not belong to this panel and can fire after it is gone. The listener
    // holds a ref and checks it instead of capturing this.
    Engine::Ref<UnitInfoPanel> self(this);
    auto check = [self] {
        if (UnitInfoPanel* panel = self.Get())
            panel->CheckRedDot();
    };
    Quarn::Data::CurrencyData::OnCoinDecreased().Add(check);
    Quarn::Data::CurrencyData::OnDiamondDecreased().Add(check);
    co_return;
}

// Sorts the unit table into tiers and fills the rows. All checks come before the first card is
// made, so a false result leaves no half-filled rows.
bool UnitInfoPanel::InitTierPanels() {
    const int maxTier = ConfigValues::GetIntValue(ConfigValues::MAX_TIER);
    // More panels than MAX_TIER are allowed: with a maximum of 3 and four panels, indices 0 to 2
    // get cards and the fourth stays empty.
    if (static_cast<int>(_tierPanels.size()) < maxTier) {
        Debug::LogError("유닛 티어 패널이 MAX_TIER(" + std::to_string(maxTier) + ")보다 적습니다");
        return false;
    }
    // The guard turns a negative maximum into an empty list; cast directly to size_t it would
    // become a huge size.
    std::vector<std::vector<std::shared_ptr<const TableRow::UnitData>>> tiers(
        static_cast<size_t>(maxTier > 0 ? maxTier : 0));
    for (const auto& row : GetData<TableRow::UnitData>::FindAll()) {
        // Elite rows get no card of their own. The range check protects the index below, where
        // tier 1 goes to slot 0.
        if (row->EClass == EClass::Elite || row->unit_Tier < 1 || row->unit_Tier > maxTier)
            continue;
        tiers[static_cast<size_t>(row->unit_Tier - 1)].push_back(row);
    }
    for (int t = 1; t <= maxTier; ++t) {
        // A tier without units is treated as an error in the table and stops the setup for all
        // tiers.
        if (tiers[static_cast<size_t>(t - 1)].empty()) {
            Debug::LogError(std::to_string(t) + " 티어에 유닛이 없습니다");
            return false;
        }
    }
    if (UnitData() == nullptr)
        return false;
    // The three callbacks are copied into cards and may be called late, so each checks the ref
    // before using the panel.
    Engine::Ref<UnitInfoPanel> self(this);
    ShowCardInfoDelegate showInfo = [self](const LobbyUnitInfo& info) {
        if (UnitInfoPanel* panel = self.Get();
            panel != nullptr && panel->_cardInfo.Get() != nullptr)
            panel->_cardInfo->Show(info);
    };
    auto buy = [self](EUnit unit) {
        UnitInfoPanel* panel = self.Get();
        return panel != nullptr && panel->BuyUnit(unit);
    };
    auto press = [self](EUnit unit) {
        if (UnitInfoPanel* panel = self.Get())
            panel->OnCardPressed(unit);
    };
    // Units are dealt by position in _tierPanels, while RefreshTierPanels judges a row by its own
    // Tier. The two agree when the panel at index t - 1 carries tier t, so keep the list in tier
    // order.
    for (int t = 1; t <= maxTier; ++t) {
        if (UnitTierPanel* row = _tierPanels[static_cast<size_t>(t - 1)].Get())
            row->Init(*UnitData(), _unitCard.Get(), tiers[static_cast<size_t>(t - 1)], _hueMaterial,
                      showInfo, buy, press);
    }
    return true;
}

// Brings every row in line with the save, the balances and the player's tier. Call it after a
// change to one of these; without unit or currency data it leaves the rows as they are.
void UnitInfoPanel::RefreshTierPanels() {
    if (UnitData() == nullptr || CurrencyData() == nullptr)
        return;
    const Balances balances{CurrencyData()->Coin(), CurrencyData()->Diamond()};
    for (const auto& ref : _tierPanels) {
        UnitTierPanel* row = ref.Get();
        if (row == nullptr)
            continue;
        // A player at tier 2 has reached rows 1 and 2, but not row 3.
        const bool reached = UnitData()->Tier() >= row->Tier();
        // Ownership is updated before the buy buttons, because UpdateBuyButton reads _isUnlocked.
        // The other way round, a unit just unlocked would be judged as locked.
        row->CheckUseCard(*UnitData(), _hueMaterial);
        row->CheckBuyCard(balances, reached, _hueMaterial);
        row->CheckUnlockTier(reached, _hueMaterial);
    }
}

// Null when the type has no entry, or before OnInit has filled the index; callers then keep the
// button's current look. The pointer refers into _infoPanelDatas and holds while that list is
// unchanged.
const UnitInfoPanel::InfoPanelData* UnitInfoPanel::FindInfoPanelData(EInfoType type) const {
    for (const auto& [key, index] : _infoPanelDataDict) {
        if (key == type)
            return &_infoPanelDatas[index];
    }
    return nullptr;
}

// Searches the rows in turn. Null means that no tier has a card for the unit.
UnitCard* UnitInfoPanel::GetCard(EUnit unit) const {
    for (const auto& ref : _tierPanels) {
        if (UnitTierPanel* row = ref.Get()) {
            if (UnitCard* card = row->CheckCard(unit))
                return card;
        }
    }
    return nullptr;
}

void UnitInfoPanel::OnShow() {
    auto& currencies = Quarn::Data::CurrencyManager::Instance();
    // Hides everything first, so that just the three views asked for below remain, whichever tab
    // was open before.
    currencies.AllHideCurrencyView();
    currencies.ShowCurrencyView(ECurrency::Level);
    currencies.ShowCurrencyView(ECurrency::Coin);
    currencies.ShowCurrencyView(ECurrency::Diamond);
    RefreshTierPanels();
}

void UnitInfoPanel::OnHide() {
    _redDotUnit = EUnit::None;
    Quarn::Data::CurrencyManager::Instance().AllShowCurrencyView();
}

// Sets the tab's own dot, which is separate from _unlockUnitRedDot on a single card. One row with
// a newly affordable unit is enough.
void UnitInfoPanel::CheckRedDot() {
    if (CurrencyData() == nullptr)
        return;
    const Balances balances{CurrencyData()->Coin(), CurrencyData()->Diamond()};
    bool dot = false;
    for (const auto& ref : _tierPanels) {
        UnitTierPanel* row = ref.Get();
        if (row != nullptr && row->CheckRedDot(balances, UnitData() != nullptr &&
                                                             UnitData()->Tier() >= row->Tier())) {
            dot = true;
            break;
        }
    }
    RedDotOnOff(dot);
}

// Checks, unlocks, charges, celebrates and refreshes, in that order. True tells the card to take
// its owned look; a refusal before the unlock returns false with nothing changed.
bool UnitInfoPanel::BuyUnit(EUnit unit) {
    auto profile = NormalProfile(unit);
    if (profile == nullptr || UnitData() == nullptr || CurrencyData() == nullptr)
        return false;
    // A second press on a card, or a tutorial press after the card was
    // bought, must not charge again.
    if (UnitData()->IsUnlockedUnit(profile->ID()))
        return false;
    const ECurrency currency = profile->BuyCurrency();
    const int price = profile->BuyPrice();
    // Compares with the live balance, since the card's own check may be older than the last change
    // of currency.
    if (currency == ECurrency::Diamond && CurrencyData()->Diamond() < price) {
        Toast(KEY_DIAMOND_SHORT_TOAST);
        return false;
    }
    if (currency == ECurrency::Coin && CurrencyData()->Coin() < price) {
        Toast(KEY_COIN_SHORT_TOAST);
        return false;
    }
    // Both changes to the player's data are made before the popup and the refresh, so the refresh
    // reads the new ownership and the reduced balance.
    UnitData()->UnitUnlock(profile->ID());
    CurrencyData()->ChangeCurrency(currency, -price);

    UnlockUnitPopup* popup = _unlockPopup.Get();
    // The figure is optional: with nobody subscribed to OnAddUnitEvent it stays null, and the
    // popup opens with the name alone.
    LobbyUnit* figure = nullptr;
    if (!OnAddUnitEvent.Empty() && popup != nullptr) {
        Engine::Transform* anchor = popup->RenderUnitTF();
        figure = OnAddUnitEvent.Invoke(unit, anchor);
        // The figure is made under the lobby's figure layer, which the
        // popup's own canvas draws over: it moves under the anchor so that
        // it stands in front of the popup's panel and glow.
        if (figure != nullptr && anchor != nullptr)
            figure->SetPosition(anchor, anchor->Position());
    }
    if (popup != nullptr)
        popup->Show(figure, profile->Name());
    // Updates the other cards as well: with 100 coins and a unit bought for 70, a card priced at
    // 50 turns grey because 30 are left.
    RefreshTierPanels();
    return true;
}

// Moves the single dot object to the given unit's card and remembers the unit, so that a press on
// that card can clear it. Marking a second unit takes the dot away from the first.
void UnitInfoPanel::UnlockUnitRedDotActive(EUnit unit) {
    _redDotUnit = unit;
    Engine::RectTransform* anchor = nullptr;
    for (const auto& ref : _tierPanels) {
        if (UnitTierPanel* row = ref.Get(); row != nullptr && row->CheckCard(unit) != nullptr) {
            anchor = row->ActiveRedDot(unit);
            break;
        }
    }
    Engine::RectTransform* dot = _unlockUnitRedDot.Get();
    if (anchor == nullptr || dot == nullptr)
        return;
    // The parent is set before the position, because an anchored position is relative to the
    // parent; zero then puts the dot exactly on the card's anchor.
    dot->SetParent(anchor, false);
    dot->GetGameObject()->SetActive(true);
    dot->SetAnchoredPosition({0.0f, 0.0f});
}

void UnitInfoPanel::OnCardPressed(EUnit unit) {
    // Presses on other cards leave the dot alone; it goes away when the marked unit itself is
    // opened.
    if (unit != _redDotUnit)
        return;
    if (Engine::RectTransform* dot = _unlockUnitRedDot.Get())
        dot->GetGameObject()->SetActive(false);
}

// Starts the pop effect on the rows of this tier and does not wait for it. A tier without a row
// does nothing.
void UnitInfoPanel::BuyButtonEffect(int tier) {
    for (const auto& ref : _tierPanels) {
        if (UnitTierPanel* row = ref.Get(); row != nullptr && row->Tier() == tier)
            row->BuyButtonEffectWithDelay().Forget();
    }
}

void UnitInfoPanel::SwitchView() {
    auto& currencies = Quarn::Data::CurrencyManager::Instance();
    UnitTreeView* tree = _treeView.Get();
    // The flag still describes the view being left. The button takes the look of the view the next
    // press leads to: closing the tree sets the UnitTree look, opening it sets UnitInfo.
    if (_isTreeViewActive) {
        if (const InfoPanelData* look = FindInfoPanelData(EInfoType::UnitTree))
            _infoButton.SetButtonVisual(look->InfoSprite, look->InfoName);
        // The same three views as in OnShow, since opening the tree hid them all. A currency added
        // to one place belongs in the other too.
        currencies.ShowCurrencyView(ECurrency::Level);
        currencies.ShowCurrencyView(ECurrency::Coin);
        currencies.ShowCurrencyView(ECurrency::Diamond);
        if (tree != nullptr)
            tree->Hide();
    } else {
        if (const InfoPanelData* look = FindInfoPanelData(EInfoType::UnitInfo))
            _infoButton.SetButtonVisual(look->InfoSprite, look->InfoName);
        currencies.AllHideCurrencyView();
        if (tree != nullptr && UnitData() != nullptr)
            tree->Show(*UnitData());
    }
    _isTreeViewActive = !_isTreeViewActive;
}

}  // namespace Quarn::Lobby::UnitInfo
