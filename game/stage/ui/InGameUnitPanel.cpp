/*
 * Turns time into food and research, food into units, and research into evolutions of the unit
 * lines. Two endless tasks started by Init pay out through events; the balances belong to the
 * subscribers, and the panel asks for them afresh whenever it judges a button. The current row of
 * each line lives in PlayableUpgradeHelper: an evolution writes the new row there first and then
 * brings the button up to date from it. The events need their subscribers before Init, which reads
 * the balances and starts the payouts. Release stops the tasks, the button presses and the
 * automatic production.
 */
#include "game/stage/ui/InGameUnitPanel.h"

#include <climits>
#include <cmath>

#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/DataContainer.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/UnitData.h"
#include "framework/data/rows/UnitEvolutionData.h"
#include "framework/localization/Translations.h"
#include "game/data/ETutorial.h"
#include "game/data/ITutorialData.h"
#include "game/data/IUserUnit.h"
#include "game/data/UnitUpgradeDataExtension.h"
#include "game/lobby/PlayableArtifactHelper.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/stage/StageSound.h"
#include "game/stage/tutorial/StageTutorialSteps.h"
#include "game/stage/ui/UnitPanel.h"
#include "game/stage/ui/UnitUpgradeView.h"
#include "game/units/UnitDataExtension.h"
#include "game/units/UnitInfoHelper.h"
#include "game/vfx/HapticManager.h"
#include "presentation/util/CurrencyFormater.h"
#include "presentation/util/RandomUitl.h"

namespace Quarn::Stage {

using Quarn::Lobby::PlayableArtifactHelper;
using Quarn::Lobby::PlayableUpgradeHelper;
using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::EBuff;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EClass;
using Vexil::Mendro::EUnit;
using Vexil::Mendro::EUnitType;
using Vexil::Util::DataControl::GetData;
using VexilFramework::Util::Format;

namespace {

// Find answers a default row for a missing id; an evolution needs real ones.
template <class TData>
bool HasRow(int32_t id) {
    return Vexil::Util::DataControl::DataContainer<int32_t, TData>::DataMap().Find(id) != nullptr;
}

}  // namespace

ZEMBRANT_REGISTER_COMPONENT(InGameUnitPanel, "InGameUnitPanel", InGameUnitPanel::RegisterFields(r));

void InGameUnitPanel::RegisterFields(Engine::ComponentRegistration<InGameUnitPanel>& r) {
    r.Field("_foodFill", &InGameUnitPanel::_foodFill);
    r.Field("_researchFill", &InGameUnitPanel::_researchFill);
    r.Field("_createButtonUpSprites", &InGameUnitPanel::_createButtonUpSprites);
    r.Field("_createButtonDownSprites", &InGameUnitPanel::_createButtonDownSprites);
    r.Field("_createUnitButtons", &InGameUnitPanel::_createUnitButtons);
    r.Field("_createButtonSprites", &InGameUnitPanel::_createButtonSprites);
    r.Field("_upgradeOnOffSprites", &InGameUnitPanel::_upgradeOnOffSprites);
    r.Field("_buttonLockSprites", &InGameUnitPanel::_buttonLockSprites);
    r.Field("_totalFoodTMP", &InGameUnitPanel::_totalFoodTMP);
    r.Field("_totalResearchTMP", &InGameUnitPanel::_totalResearchTMP);
    r.Field("_firstSpawnTutorial", &InGameUnitPanel::_firstSpawnTutorial);
}

InGameUnitPanel::~InGameUnitPanel() {
    Cancel(_updateCoinToken);
    Cancel(_updateResearchToken);
}

// Empties the caller's pointer before cancelling, so Release followed by the destructor cancels
// each loop once.
void InGameUnitPanel::Cancel(std::unique_ptr<Engine::CancellationTokenSource>& source) {
    std::unique_ptr<Engine::CancellationTokenSource> taken = std::move(source);
    if (taken)
        taken->Cancel();
}

void InGameUnitPanel::Init(Quarn::Data::IUserUnit* userData, Quarn::Data::IUpgradeable*,
                           Quarn::Data::ITutorialData* tutorialData, UnitUpgradeView* upgradeView) {
    _userData = userData;
    _upgradeView = upgradeView;
    if (Engine::Text* food = _totalFoodTMP.Get())
        food->SetText(OnGetCurrentCoin.Empty() ? "" : Format("{0}", OnGetCurrentCoin.Invoke()));
    if (Engine::Text* research = _totalResearchTMP.Get())
        research->SetText(
            OnGetCurrentResearch.Empty() ? "" : Format("{0}", OnGetCurrentResearch.Invoke()));
    _updateCoinToken = std::make_unique<Engine::CancellationTokenSource>();
    _updateResearchToken = std::make_unique<Engine::CancellationTokenSource>();
    FoodLoop(_updateCoinToken->Token()).Forget();
    ResearchLoop(_updateResearchToken->Token()).Forget();
    InitCreateButton();
    // Has to come before RefreshUpgradeButton, which compares the research with the
    // NextUpgradeCost set here.
    CheckNextUpgrade();
    RefreshUpgradeButton();
    // Without tutorial data the first-spawn tutorial does not start, just as when it is already
    // completed.
    if (tutorialData != nullptr &&
        !tutorialData->IsSuccessTutorial(Quarn::Data::ETutorial::FirstUnitSpawn)) {
        if (Quarn::Tutorial::FirstUnitSpawnTutorial* tutorial = _firstSpawnTutorial.Get())
            tutorial->Initialize();
    }
}

void InGameUnitPanel::Release() {
    StopAllCoroutines();
    _coAutomaticProduction = {};
    for (const auto& entry : _createUnitButtons) {
        if (UnitPanel* button = entry.Get())
            button->StopCoPress();
    }
    Cancel(_updateCoinToken);
    Cancel(_updateResearchToken);
}

// Amount and period are fixed for the run; the remainder past a period is
// dropped. A period of 0 or less would pay out every frame: the loop stays
// off instead.
Engine::Task<void> InGameUnitPanel::FoodLoop(Engine::CancellationToken token) {
    // The starting supply is paid once, before the period is checked, so it arrives even when the
    // loop stays off. The cast drops a fraction: 12.7 gives 12.
    OnAddApple.Invoke(
        static_cast<int>(PlayableArtifactHelper::GetArtifactValue(EBuff::Starting_Supply)));
    // Only the artifact bonus is rounded: a default of 5, a bonus of 1.6 and a stage amount of 3
    // give 5 + 2 + 3 = 10 food per period.
    int amount = ConfigValues::GetIntValue(ConfigValues::KEY_DEFAULT_APPLE_AMOUNT) +
                 Engine::Mathf::RoundToInt(
                     PlayableArtifactHelper::GetArtifactValue(EBuff::Supply_Gain_Bonus)) +
                 PlayableUpgradeHelper::StageResourceAmount();
    float period = PlayableUpgradeHelper::PlayableSupplyRate();
    if (period <= 0.0f) {
        Engine::Log::Error("InGameUnitPanel: a food period of " + Format("{0}", period) +
                           " s produces no food");
        co_return;
    }
    float elapsed = 0.0f;
    bool effectShown = false;
    while (true) {
        token.ThrowIfCancellationRequested();
        // Drawn before the time is added, so the fill runs from 0 to just under 1 and starts the
        // next period at 0.
        if (Engine::Image* fill = _foodFill.Get())
            fill->fillAmount = elapsed / period;
        elapsed += Engine::Time::DeltaTime();
        // The grow effect leads the payout by GROW_EFFECT_LEAD seconds. The condition stays true
        // for several frames, so effectShown limits it to one effect per period; a period no
        // longer than the lead shows it on the first frame.
        if (!effectShown && elapsed >= period - GROW_EFFECT_LEAD) {
            OnAppleGrowEffect.Invoke();
            effectShown = true;
        }
        if (elapsed >= period) {
            elapsed = 0.0f;
            OnAddApple.Invoke(amount);
            // Follows the payout so that the text and the create buttons see the new balance.
            RefreshCoinTMP(OnGetCurrentCoin.Invoke());
            effectShown = false;
        }
        auto frame = Engine::NextFrame(token);
        co_await frame;
    }
}

Engine::Task<void> InGameUnitPanel::ResearchLoop(Engine::CancellationToken token) {
    float needed = ConfigValues::GetFloatValue(ConfigValues::KEY_RESEARCH_NEED_COUNT);
    float rate = PlayableUpgradeHelper::PlayableResearchRate();
    // Guards the divisions by needed below, and a need of 0 would also pay out every frame.
    if (needed <= 0.0f) {
        Engine::Log::Error("InGameUnitPanel: RESEARCH_NEED_COUNT " + Format("{0}", needed) +
                           " gives no research");
        co_return;
    }
    // The artifact value is a percentage of the need: 20 with a need of 50 starts at 10, a fill of
    // 0.2. At 100 or more the first pass pays out at once, and the surplus is dropped.
    float progress =
        PlayableArtifactHelper::GetArtifactValue(EBuff::Starting_Research) / 100.0f * needed;
    while (true) {
        token.ThrowIfCancellationRequested();
        if (Engine::Image* fill = _researchFill.Get())
            fill->fillAmount = progress / needed;
        // The rate is progress per second: at 5 per second a need of 50 takes about 10 s. What
        // runs past the need is not carried over.
        progress += rate * Engine::Time::DeltaTime();
        if (progress >= needed) {
            progress = 0.0f;
            OnAddResearch.Invoke();
            UpdateResearchTMP(OnGetCurrentResearch.Invoke());
        }
        auto frame = Engine::NextFrame(token);
        co_await frame;
    }
}

// The given amount is used for the text alone, rounded down so that 12.9 shows as 12; the buttons
// query the balance themselves.
void InGameUnitPanel::RefreshCoinTMP(float food) {
    for (const auto& entry : _createUnitButtons) {
        if (UnitPanel* button = entry.Get())
            CheckCreateButtonInteractable(*button);
    }
    if (Engine::Text* text = _totalFoodTMP.Get())
        text->SetText(Quarn::Util::CurrencyFormater::FormatNumber(std::floor(food)));
}

void InGameUnitPanel::UpdateResearchTMP(float research) {
    if (Engine::Text* text = _totalResearchTMP.Get())
        text->SetText(Format("{0}", research));
    RefreshUpgradeButton();
}

void InGameUnitPanel::CheckCreateButtonInteractable(UnitPanel& button) {
    // Rounded to the nearest whole number, unlike the purchase: 9.6 food enables a button costing
    // 10, while BuyUnit compares 9.6 itself and declines.
    int food = Engine::Mathf::RoundToInt(OnGetCurrentCoin.Invoke());
    button.CreateButtonInteractable(food >= button.CreateCost);
}

// The buttons are set up in their order; a line without a unit hides its
// button and ends the set-up, so the melee line comes first.
void InGameUnitPanel::InitCreateButton() {
    for (const auto& entry : _createUnitButtons) {
        UnitPanel* button = entry.Get();
        if (button == nullptr)
            continue;
        if (!SetUpButton(*button))
            return;
    }
}

// Returns false for a line without a unit, which makes InitCreateButton stop. The costs are stored
// before CheckCreateButtonInteractable is called, because it compares against CreateCost.
bool InGameUnitPanel::SetUpButton(UnitPanel& button) {
    button.OnGetCurrentResource.Add(OnGetCurrentCoin);
    EUnitType type = button.UnitType();
    auto row = PlayableUpgradeHelper::GetUnitData(type);
    EUnit unit = PlayableUpgradeHelper::GetUnit(type);
    if (unit == EUnit::None || !row) {
        button.ButtonActivate(false);
        return false;
    }
    if (auto* profile = Quarn::Units::UnitInfoHelper::GetUnitProfileInfo(unit))
        button.SetThumbnailSprite(profile->Thumbnail());
    button.CreateCost = GetData<Vexil::Mendro::UnitData>::Find(row->ID)->create_cost;
    button.NextUpgradeCost = row->Upgrade_cost;
    button.UnitTier = row->unit_Tier;
    button.CreateCostTMP();
    CheckCreateButtonInteractable(button);
    // The listeners hold a Ref instead of the reference, so a click that arrives after the button
    // is gone is ignored.
    Engine::Ref<UnitPanel> pressed(&button);
    button.UpgradeButtonAddListener([this, pressed] {
        if (UnitPanel* clicked = pressed.Get())
            EvolveClick(*clicked);
    });
    button.CreateButtonAddListener([this, pressed] {
        if (UnitPanel* clicked = pressed.Get())
            BuyUnit(*clicked);
    });
    // Spending research can put another line's evolution out of reach, so all the upgrade buttons
    // are judged again.
    OnConsumeResearch.Add([this](int) { RefreshUpgradeButton(); });
    button.Init(_createButtonSprites, _buttonLockSprites);
    return true;
}

// Food below the cost (compared unrounded) buys nothing; the press shows
// either way.
void InGameUnitPanel::BuyUnit(UnitPanel& button) {
    if (OnGetCurrentCoin.Empty())
        return;
    if (OnGetCurrentCoin.Invoke() < static_cast<float>(button.CreateCost))
        return;
    StageSound::PlaySFX(Vexil::Mendro::ESFX::ButtonClick);
    Quarn::Haptic::HapticManager::Haptic();
    // The unit is looked up at the press, so an evolved line produces its new unit without the
    // listener being set again.
    OnCreateUnit.Invoke(ECampTeam::Human, ECampTeam::Zombie,
                        PlayableUpgradeHelper::GetUnit(button.UnitType()), EClass::Normal);
    OnConsumeCoin.Invoke(button.CreateCost);
    RefreshCoinTMP(OnGetCurrentCoin.Invoke());
}

void InGameUnitPanel::EvolveClick(UnitPanel& button) {
    StageSound::PlaySFX(Vexil::Mendro::ESFX::ButtonClick);
    RequestEvolution(button);
    // A random evolution changes the line's price after the research is paid, so the refresh
    // triggered by the payment is not enough.
    RefreshUpgradeButton();
    button.CreateCostTMP();
    CheckCreateButtonInteractable(button);
}

// The tier is used directly as an index: four sprites serve tiers 0 to 3. Anything else is logged
// and yields null, which EvolveUnit receives as the face.
std::shared_ptr<Engine::Sprite> InGameUnitPanel::TierSprite(const Sprites& sprites, int tier) {
    if (tier < 0 || static_cast<size_t>(tier) >= sprites.size()) {
        Engine::Log::Error(Format("InGameUnitPanel: no button face for tier {0}", tier));
        return nullptr;
    }
    return sprites[static_cast<size_t>(tier)];
}

// The new row has to be in PlayableUpgradeHelper before this is called: CheckNextUpgrade at the
// end reads the line's next price and successors from there.
void InGameUnitPanel::ApplyEvolution(UnitPanel& button, EUnit unit, int createCost) {
    button.CreateCost = createCost;
    button.CreateCostTMP();
    if (auto* profile = Quarn::Units::UnitInfoHelper::GetUnitProfileInfo(unit))
        button.SetThumbnailSprite(profile->Thumbnail());
    // Read before EvolveUnit, so both faces are chosen by the same tier.
    int tier = button.UnitTier;
    button.EvolveUnit(TierSprite(_createButtonUpSprites, tier),
                      TierSprite(_createButtonDownSprites, tier));
    CheckNextUpgrade();
}

// The candidates are known before research is paid, so a line with none
// costs nothing.
void InGameUnitPanel::RequestEvolution(UnitPanel& button) {
    using Vexil::Mendro::UnitEvolutionData;
    EUnitType type = button.UnitType();
    auto row = PlayableUpgradeHelper::GetUnitData(type);
    // Research is paid when the view opens, so a second press while it is showing must not get
    // through and pay again.
    if (!row || (_upgradeView != nullptr && _upgradeView->IsShowing()))
        return;
    // Checked for a subscriber first; without one there is no balance to compare and nothing
    // evolves.
    if (OnGetCurrentResearch.Empty() ||
        OnGetCurrentResearch.Invoke() < static_cast<float>(row->Upgrade_cost))
        return;
    // Each candidate keeps its own id: an id without an evolution row is
    // left out and the others still evolve to the unit their card shows.
    std::vector<int32_t> candidates;
    for (int32_t id : row->nextUnit_Ids) {
        if (HasRow<UnitEvolutionData>(id) && HasRow<Vexil::Mendro::UnitData>(id))
            candidates.push_back(id);
    }
    if (candidates.empty()) {
        Engine::Log::Error(Format("InGameUnitPanel: evolution row {0} leads to no unit", row->ID));
        return;
    }
    // In this mode one candidate is drawn at once and no view opens. The draw covers all the
    // candidates, whether or not the player has unlocked them.
    if (_isRandomNextAge) {
        OnConsumeResearch.Invoke(row->Upgrade_cost);
        int32_t id = candidates[static_cast<size_t>(
            Engine::Random::Range(0, static_cast<int>(candidates.size())))];
        auto unitRow = GetData<Vexil::Mendro::UnitData>::Find(id);
        auto info = Vexil::Mendro::UnitDataExtension::GetUnitData(unitRow->EUnit, EClass::Normal);
        if (!info)
            return;
        PlayableUpgradeHelper::UpgradeCampData(
            type, Quarn::Data::UnitUpgradeDataExtension::GetUpgradeUnitData(info->ID()));
        ApplyEvolution(button, info->Unit(), info->Cost());
        return;
    }
    // Checked before the payment below, so a missing view costs no research.
    if (_upgradeView == nullptr) {
        Engine::Log::Error("InGameUnitPanel: no evolution view to choose in");
        return;
    }
    std::vector<UpgradePanelInfo> infos;
    Engine::Ref<UnitPanel> chosenButton(&button);
    for (int32_t id : candidates) {
        auto unitRow = GetData<Vexil::Mendro::UnitData>::Find(id);
        auto evolution = GetData<UnitEvolutionData>::Find(id);
        std::shared_ptr<Engine::Sprite> thumbnail;
        if (auto* profile = Quarn::Units::UnitInfoHelper::GetUnitProfileInfo(unitRow->EUnit))
            thumbnail = profile->Thumbnail();
        // Locked candidates still get a card, marked as not active; without user data all of them
        // count as locked.
        bool active = _userData != nullptr && _userData->IsUnlockedUnit(id);
        EUnit unit = unitRow->EUnit;
        // The callback runs when a card is picked, long after this loop, so type, id and unit are
        // captured by value and the button through a Ref.
        infos.emplace_back(
            thumbnail, unitRow->Name, unitRow->unit_Tier, unitRow->create_cost,
            evolution->Unit_Desc, active, [this, chosenButton, type, id, unit] {
                UnitPanel* picked = chosenButton.Get();
                if (picked == nullptr)
                    return;
                PlayableUpgradeHelper::UpgradeCampData(
                    type, Quarn::Data::UnitUpgradeDataExtension::GetUpgradeUnitData(id));
                // Read again after the upgrade, so the line's row and its create cost are those of
                // the chosen unit.
                auto line = PlayableUpgradeHelper::GetUnitData(type);
                auto lineRow = line ? GetData<Vexil::Mendro::UnitData>::Find(line->ID) : nullptr;
                ApplyEvolution(*picked, unit, lineRow ? lineRow->create_cost : 0);
            });
    }
    // Paid on opening the view; picking a card charges nothing more.
    OnConsumeResearch.Invoke(row->Upgrade_cost);
    // The view is opened for the tier being reached: a line at tier 1 passes 2.
    _upgradeView->Show(row->unit_Tier + 1, infos);
}

// One unlocked successor is enough: with two successors and only the second unlocked, the line is
// open. A line with no successors, no row or no user data is closed.
bool InGameUnitPanel::IsLineOpen(EUnitType type) {
    auto row = PlayableUpgradeHelper::GetUnitData(type);
    if (!row || _userData == nullptr)
        return false;
    for (int32_t id : row->nextUnit_Ids) {
        if (_userData->IsUnlockedUnit(id))
            return true;
    }
    return false;
}

void InGameUnitPanel::CheckNextUpgrade() {
    for (const auto& entry : _createUnitButtons) {
        UnitPanel* button = entry.Get();
        if (button == nullptr)
            continue;
        auto row = PlayableUpgradeHelper::GetUnitData(button->UnitType());
        if (row && IsLineOpen(button->UnitType())) {
            button->NextUpgradeCost = row->Upgrade_cost;
            button->UpgradeCostTMP();
        } else {
            // Marks a line that cannot evolve with a price no normal research total reaches.
            button->NextUpgradeCost = INT_MAX;
            button->UpgradeButtonInteractable(
                false, false, _upgradeOnOffSprites.size() > 1 ? _upgradeOnOffSprites[1] : nullptr);
        }
        CheckCreateButtonInteractable(*button);
    }
}

// Tells three cases apart. A closed line is passed as neither open nor affordable; an open line
// costing 3 with 2 research is open but not affordable, with face 1 and no red dot; with 3
// research it gets face 0 and the dot.
void InGameUnitPanel::RefreshUpgradeButton() {
    for (const auto& entry : _createUnitButtons) {
        UnitPanel* button = entry.Get();
        if (button == nullptr)
            continue;
        bool open = IsLineOpen(button->UnitType());
        bool affordable =
            open && !OnGetCurrentResearch.Empty() &&
            OnGetCurrentResearch.Invoke() >= static_cast<float>(button->NextUpgradeCost);
        size_t face = affordable ? 0 : 1;
        button->UpgradeButtonInteractable(
            open, affordable,
            face < _upgradeOnOffSprites.size() ? _upgradeOnOffSprites[face] : nullptr);
        button->RedDotInteractable(affordable);
    }
}

void InGameUnitPanel::HalfAgeUpgrade(float value) {
    for (const auto& entry : _createUnitButtons) {
        UnitPanel* button = entry.Get();
        if (button == nullptr)
            continue;
        float cost = static_cast<float>(button->NextUpgradeCost) * value;
        // The limit is tested in float, because converting a value beyond INT_MAX to int is not
        // defined.
        button->NextUpgradeCost =
            cost >= static_cast<float>(INT_MAX) ? INT_MAX : Engine::Mathf::RoundToInt(cost);
        button->UpgradeCostTMP();
        RefreshUpgradeButton();
    }
}

// A new call replaces the running routine, so two never produce side by side. The first parameter
// is unused; time is the pause between units in seconds.
void InGameUnitPanel::UnitAutomaticProduction(float, float time) {
    if (_coAutomaticProduction)
        StopCoroutine(_coAutomaticProduction);
    _coAutomaticProduction = StartCoroutine(AutomaticProduction(time));
}

// A line without a unit is drawn again the next frame.
Engine::Routine InGameUnitPanel::AutomaticProduction(float time) {
    Engine::WaitForSeconds wait{time};
    while (true) {
        EUnitType type = Engine::Random::Range(0, 2) == 0 ? EUnitType::Melee : EUnitType::Ranged;
        EUnit unit = PlayableUpgradeHelper::GetUnit(type);
        if (unit == EUnit::None) {
            // Gives the frame back before drawing again; with no unit in either line the loop
            // would otherwise never leave this frame.
            co_yield nullptr;
            continue;
        }
        // The first unit comes without a wait: a time of 5 produces at about 0, 5 and 10 s. No
        // food is charged.
        OnCreateUnit.Invoke(ECampTeam::Human, ECampTeam::Zombie, unit, EClass::Normal);
        co_yield wait;
    }
}

// Every click has the chance of one more unit, whatever the food.
void InGameUnitPanel::CreateUnitWithProbability(float value) {
    // The listener is added beside the one that buys, so both run on a click. A further call adds
    // another listener with its own chance.
    for (const auto& entry : _createUnitButtons) {
        UnitPanel* button = entry.Get();
        if (button == nullptr)
            continue;
        EUnitType type = button->UnitType();
        button->CreateButtonAddListener([this, type, value] {
            // The weights add up to 100: a value of 20 gives 80 and 20, so index 1, the extra
            // unit, comes up on about one click in five. The value is expected between 0 and 100.
            const float weights[] = {100.0f - value, value};
            if (Quarn::Util::RandomUitl::RandomWeightChoose(std::span<const float>(weights)) == 1)
                OnCreateUnit.Invoke(ECampTeam::Human, ECampTeam::Zombie,
                                    PlayableUpgradeHelper::GetUnit(type), EClass::Normal);
        });
    }
}

// The value is the number of units, rounded; all of them are the same unit, drawn once, and 0 or
// less creates none.
void InGameUnitPanel::NextAgeRandomUnit(float value, EUnitType unitType) {
    int count = Engine::Mathf::RoundToInt(value);
    EUnit unit = PlayableUpgradeHelper::GetUnit(unitType);
    // The successors come from the configured default unit of the line, not from the unit it has
    // evolved to. Any type other than Ranged uses the melee default.
    auto row = Quarn::Data::UnitUpgradeDataExtension::GetUpgradeUnitData(ConfigValues::GetIntValue(
        unitType == EUnitType::Ranged ? ConfigValues::KEY_DEFAULT_RANGED_ID
                                      : ConfigValues::KEY_DEFAULT_MELLE_ID));
    int options = row ? static_cast<int>(row->nextUnit_Ids.size()) : 0;
    // A draw of 0 keeps the line's current unit: with three successors that is one case in three.
    if (options > 0 && Engine::Random::Range(0, options) != 0) {
        // The loop runs to its end, so among successors of the right type the last one with unit
        // data is taken.
        for (int32_t id : row->nextUnit_Ids) {
            auto next = GetData<Vexil::Mendro::UnitData>::Find(id);
            if (next->EUnitType != unitType)
                continue;
            if (auto info =
                    Vexil::Mendro::UnitDataExtension::GetUnitData(next->EUnit, EClass::Normal))
                unit = info->Unit();
        }
    }
    for (int i = 0; i < count; ++i)
        OnCreateUnit.Invoke(ECampTeam::Human, ECampTeam::Zombie, unit, EClass::Normal);
}

}  // namespace Quarn::Stage
