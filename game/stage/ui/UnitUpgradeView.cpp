/*
 * Opens the evolution cards, holds the game paused while they are up and closes them after a pick.
 * Show frames the cards for the tier, fills one card per candidate and then pauses time in the
 * view's own name. A pick runs the candidate's action and then the card's OnHidePanel, which Init
 * ties to Hide, and Hide lets time run again. Init therefore has to come before the first Show, or
 * a pick would leave the view open.
 */
#include "game/stage/ui/UnitUpgradeView.h"

#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"
#include "game/stage/StageSound.h"
#include "presentation/overlays/SimpleToastManager.h"
#include "presentation/util/TierFormater.h"
#include "presentation/util/TimeUtil.h"

namespace Quarn::Stage {

using Quarn::Util::TimeUtil;

namespace {
// Init writes this over whatever sorting order the canvas came with.
constexpr int EVOLUTION_VIEW_LAYER_ORDER = 700;
}

// The tier becomes text here, so the cards never see the number. For an active candidate, Name and
// Description are later handed to the translation call rather than shown as they are.
UpgradePanelInfo::UpgradePanelInfo(std::shared_ptr<Engine::Sprite> thumbnail, std::string name,
                                   int tier, int cost, std::string description, bool isActive,
                                   std::function<void()> upgradeAction)
    : Thumbnail(std::move(thumbnail)),
      Name(std::move(name)),
      Tier(Quarn::Util::TierFormater::FormatTierRomanNumerals(tier)),
      Cost(cost),
      Description(std::move(description)),
      UpgradeAction(std::move(upgradeAction)),
      IsActive(isActive) {}

// The table is built on the first call and kept for the rest of the program, so the returned
// reference stays valid.
const PlainFields<EvolutionViewUnitClassSpriteSet>& EvolutionViewUnitClassSpriteSet::Fields() {
    static const PlainFields<EvolutionViewUnitClassSpriteSet> fields =
        PlainFields<EvolutionViewUnitClassSpriteSet>("an evolution frame set")
            .Field("_tier", &EvolutionViewUnitClassSpriteSet::_tier)
            .Field("_card", &EvolutionViewUnitClassSpriteSet::_card)
            .Field("_nameBox", &EvolutionViewUnitClassSpriteSet::_nameBox)
            .Field("_tierBox", &EvolutionViewUnitClassSpriteSet::_tierBox)
            .Field("_pattern", &EvolutionViewUnitClassSpriteSet::_pattern);
    return fields;
}

// OnHidePanel is left out of the table on purpose of its role: it is filled by Init at run time,
// not read as a field.
const PlainFields<UnitUpgradeView::UpgradePanel>& UnitUpgradeView::UpgradePanel::Fields() {
    using P = UnitUpgradeView::UpgradePanel;
    static const PlainFields<P> fields = PlainFields<P>("an evolution card")
                                             .Field("_cardImg", &P::_cardImg)
                                             .Field("_nameBoxImg", &P::_nameBoxImg)
                                             .Field("_patternImg", &P::_patternImg)
                                             .Field("_tierBoxImg", &P::_tierBoxImg)
                                             .Field("_lockImg", &P::_lockImg)
                                             .Field("_tierTMP", &P::_tierTMP)
                                             .Field("_costBox", &P::_costBox)
                                             .Field("OBJ_Parent", &P::OBJ_Parent)
                                             .Field("IMG_UnitIcon", &P::IMG_UnitIcon)
                                             .Field("TMP_Name", &P::TMP_Name)
                                             .Field("TMP_Description", &P::TMP_Description)
                                             .Field("TMP_Cost", &P::TMP_Cost)
                                             .Field("BTN_Upgrade", &P::BTN_Upgrade);
    return fields;
}

ZEMBRANT_REGISTER_COMPONENT(UnitUpgradeView, "UnitUpgradeView", UnitUpgradeView::RegisterFields(r));

void UnitUpgradeView::RegisterFields(Engine::ComponentRegistration<UnitUpgradeView>& r) {
    r.Field("_canvas", &UnitUpgradeView::_canvas);
    r.Field("_panel", &UnitUpgradeView::_panel);
    r.Field("_upgradePanels", &UnitUpgradeView::_upgradePanels);
    r.Field("_spriteSets", &UnitUpgradeView::_spriteSets);
    r.Field("_lockSpriteSet", &UnitUpgradeView::_lockSpriteSet);
}

namespace {

void SetText(Engine::Text* text, const std::string& value) {
    if (text != nullptr)
        text->SetText(value);
}

// A missing image is skipped, but a null sprite is passed on and replaces the picture the image
// had.
void SetSprite(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (image != nullptr)
        image->sprite = sprite;
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

}  // namespace

// Cards are used again from one opening to the next, so both branches set the cost box, the texts,
// the icon's colour and the lock. A value set in just one branch would linger when a card turns
// from locked to open or back.
void UnitUpgradeView::UpgradePanel::Show(const UpgradePanelInfo& info) {
    Engine::Button* button = BTN_Upgrade.Get();
    // Without this, a press would also run the action of the candidate the card showed before.
    if (button != nullptr)
        button->onClick.RemoveAllListeners();
    SetSprite(IMG_UnitIcon.Get(), info.Thumbnail);
    SetText(_tierTMP.Get(), info.Tier);
    if (info.IsActive) {
        SetActive(_costBox.Get(), true);
        if (Engine::Text* name = TMP_Name.Get())
            TranslationsUtil::TranslateText(name, info.Name, 0);
        if (Engine::Text* description = TMP_Description.Get())
            TranslationsUtil::TranslateText(description, info.Description, 0);
        SetText(TMP_Cost.Get(), VexilFramework::Util::Format("{0}", info.Cost));
        if (Engine::Image* icon = IMG_UnitIcon.Get())
            icon->color = Engine::Color::White();
        if (Engine::Image* lock = _lockImg.Get())
            lock->GetGameObject()->SetActive(false);
        if (button != nullptr) {
            // Copied because info belongs to the caller's list, which may be gone by the time of
            // the click.
            std::function<void()> action = info.UpgradeAction;
            // Points into this card, so the card must stay at its address while the listener
            // lives; resizing _upgradePanels could break that.
            Engine::Event<void()>* onHide = &OnHidePanel;
            button->onClick.AddListener([action, onHide] {
                // The pick runs before the view closes, so the line already
                // shows its new unit when the game resumes.
                Engine::Event<void()> hide = *onHide;
                if (action)
                    action();
                hide.Invoke();
            });
        }
        return;
    }
    SetActive(_costBox.Get(), false);
    SetText(TMP_Name.Get(), "???");
    SetText(TMP_Description.Get(), "");
    // Black with full alpha keeps the thumbnail's outline and hides its details.
    if (Engine::Image* icon = IMG_UnitIcon.Get())
        icon->color = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    if (Engine::Image* lock = _lockImg.Get())
        lock->GetGameObject()->SetActive(true);
    if (button != nullptr) {
        // The button stays live but never raises OnHidePanel, so the view remains open and the
        // game paused after the toast.
        button->onClick.AddListener([] {
            Quarn::SimpleToastMessage::SimpleToastManager::Show(
                Translations::Instance()->GetText(KEY_LOCKED_TOAST), Engine::Vector2(0.0f, 0.0f));
        });
    }
}

// The four sprites share one type, so arguments in the wrong order still compile. A null sprite
// clears its part of the frame.
void UnitUpgradeView::UpgradePanel::ChangeSpriteSet(
    const std::shared_ptr<Engine::Sprite>& card, const std::shared_ptr<Engine::Sprite>& nameBox,
    const std::shared_ptr<Engine::Sprite>& tierBox,
    const std::shared_ptr<Engine::Sprite>& pattern) {
    SetSprite(_cardImg.Get(), card);
    SetSprite(_nameBoxImg.Get(), nameBox);
    SetSprite(_tierBoxImg.Get(), tierBox);
    SetSprite(_patternImg.Get(), pattern);
}

void UnitUpgradeView::UpgradePanel::ChangeSpriteSet(const EvolutionViewUnitClassSpriteSet& set) {
    ChangeSpriteSet(set._card, set._nameBox, set._tierBox, set._pattern);
}

void UnitUpgradeView::Init() {
    if (Engine::Canvas* canvas = _canvas.Get())
        canvas->sortingOrder = EVOLUTION_VIEW_LAYER_ORDER;
    for (UpgradePanel& panel : _upgradePanels) {
        // Cleared first, so that a repeated Init leaves a single Hide per card.
        panel.OnHidePanel.Clear();
        panel.OnHidePanel.Add([this] { Hide(); });
        SetActive(panel.OBJ_Parent.Get(), false);
    }
    SetActive(_panel.Get(), false);
    // Switched off directly instead of through Hide, which would play the selection sound.
    GetGameObject()->SetActive(false);
    _isShowing = false;
}

// A tier without its own frame set takes the first one.
void UnitUpgradeView::ChangePanel(int unitTier) {
    if (_spriteSets.empty())
        return;
    // The search does not stop at a match, so of two sets with the same tier the later one wins.
    // With sets for tiers 1, 2 and 3, a unit tier of 5 keeps the set at the front.
    const EvolutionViewUnitClassSpriteSet* chosen = &_spriteSets.front();
    for (const auto& set : _spriteSets) {
        if (set.Tier() == unitTier)
            chosen = &set;
    }
    for (UpgradePanel& panel : _upgradePanels)
        panel.ChangeSpriteSet(*chosen);
}

// Pass at least one active candidate within the card count: locked cards do not close the view, so
// with nothing to pick the pause would last until something else calls Hide or the view is
// destroyed.
void UnitUpgradeView::Show(int unitTier, const std::vector<UpgradePanelInfo>& infos) {
    // Frames all cards first; the lock frames below go over it. The other way round, the tier's
    // frame would cover them.
    ChangePanel(unitTier);
    if (infos.size() > _upgradePanels.size()) {
        Engine::Log::Error(VexilFramework::Util::Format(
            "UnitUpgradeView: {0} candidates for {1} cards; the extra ones are not shown",
            infos.size(), _upgradePanels.size()));
    }
    // With 4 candidates and 3 cards, the first 3 are shown. With 2 candidates the third card is
    // not touched: it is hidden only because Init and Hide switch every card off, so a new Show
    // should follow one of them.
    for (size_t i = 0; i < infos.size() && i < _upgradePanels.size(); ++i) {
        UpgradePanel& panel = _upgradePanels[i];
        SetActive(panel.OBJ_Parent.Get(), true);
        panel.Show(infos[i]);
        if (!infos[i].IsActive)
            panel.ChangeSpriteSet(_lockSpriteSet);
    }
    GetGameObject()->SetActive(true);
    SetActive(_panel.Get(), true);
    _isShowing = true;
    // Taken under this view's pointer, the same key that Hide and OnDestroy check before they
    // resume.
    TimeUtil::PauseTime(this);
}

void UnitUpgradeView::Hide() {
    // Plays on each call, whether or not the view was open.
    StageSound::PlaySFX(Vexil::Mendro::ESFX::EvolveSelection);
    for (UpgradePanel& panel : _upgradePanels)
        SetActive(panel.OBJ_Parent.Get(), false);
    GetGameObject()->SetActive(false);
    SetActive(_panel.Get(), false);
    _isShowing = false;
    // Hide may be called without a Show before it; the check keeps it from resuming time this view
    // did not pause.
    if (TimeUtil::IsPausedBy(this))
        TimeUtil::ResumeTime(this);
}

// Covers a view destroyed while open, when no pick can come any more to end its pause. After a
// normal Hide the pause is already released and nothing happens here.
void UnitUpgradeView::OnDestroy() {
    if (TimeUtil::IsPausedBy(this))
        TimeUtil::ResumeTime(this);
}

}  // namespace Quarn::Stage
