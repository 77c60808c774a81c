/*
 * Loads the skills once, then turns each offer into a choice and the choice into an effect.
 * Initialize fills the descriptions first, then makes the view and the tables that read those
 * descriptions. ShowSelectionSkillView draws from the descriptions, and the view's callback leads
 * back to SelectedSkill, which raises the bound handlers and records the pick. The _offerOpen flag
 * joins the two ends, so one offer yields at most one pick, and Release empties the record for the
 * next run.
 */
#include "game/stage/skill/SkillSelectionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/core/CompositeFormat.h"
#include "framework/data/EnumNames.h"
#include "framework/data/UnitAbilityExtension.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageSound.h"
#include "game/stage/skill/SkillSelectView.h"
#include "game/stage/ui/RewardAmounts.h"
#include "game/units/PoolManager.h"
#include "game/units/UnitInfoHelper.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/vfx/VFXManager.h"

namespace Quarn::Stage {

using Vexil::Mendro::EAbility;
using Vexil::Mendro::ESFX;
using Vexil::Mendro::EUnitType;
using VexilFramework::Util::Format;

// The holder is a static unique_ptr so that the registered reset can destroy the manager. The next
// call then finds it empty, builds a manager that has to be initialized again, and registers its
// reset once more.
SkillSelectionManager& SkillSelectionManager::Instance() {
    static std::unique_ptr<SkillSelectionManager> instance;
    if (!instance) {
        instance = std::make_unique<SkillSelectionManager>();
        Engine::StaticReset::Register("Quarn::Stage::SkillSelectionManager",
                                      [] { instance.reset(); });
    }
    return *instance;
}

// A retry after a failed start-up begins again from nothing.
Engine::Task<void> SkillSelectionManager::Initialize() {
    // Both flags drop before the first wait. If a load below throws, IsInitialized stays false.
    _initialized = false;
    _offerOpen = false;
    // DontDestroyOnLoad keeps an earlier view alive across scenes, so it has to be destroyed here
    // or a second start-up would leave two.
    if (SkillSelectView* old = _skillSelectView.Get())
        Engine::Destroy(old->GetGameObject());
    _skillSelectView.Reset();
    _skillData = std::make_unique<SkillSelectionData>();
    // While this load is awaited _skillData is already set but the view is still empty, which is
    // why ShowSelectionSkillView tests both.
    co_await _skillData->Init();
    auto view =
        co_await Quarn::Util::AddressableUtil<SkillSelectView>::AsyncLoadAddressableWithGameObject(
            ADDRESSABLE_VIEW_KEY);
    _viewHandler = view.second;
    SkillSelectView* made = Engine::Instantiate(view.first);
    Engine::DontDestroyOnLoad(made->GetGameObject());
    _skillSelectView = Engine::Ref<SkillSelectView>(made);
    // The callback goes through Instance() instead of holding this manager's address, so a pick
    // reaches the manager that exists at that moment.
    made->Init(
        [](const std::shared_ptr<BaseSkillInfo>& skill) { Instance().SelectedSkill(skill); });
    // The dictionary comes first: Bind looks its entries up with at(), which throws when the skill
    // has none.
    BuildSkillDict();
    BuildEffectTable();
    BuildCardValues();
    _initialized = true;
}

// Every skill has an entry; a description of the skill gives it its value
// and time (the last one wins).
void SkillSelectionManager::BuildSkillDict() {
    // Clearing drops the old Tactics together with their handlers; without it a second start-up
    // could leave a skill with its effect bound twice.
    _skillDict.clear();
    for (int i = 0; i < SKILL_COUNT; ++i) {
        auto tactics = std::make_unique<Tactics>();
        // A skill without a description keeps value and time at 0 but still gets its entry, so
        // binding a handler to it works.
        for (const auto& info : _skillData->SkillInfos()) {
            if (info && info->Skill() == static_cast<ESkill>(i))
                tactics->AddValues(info->Value(), info->Time());
        }
        _skillDict[static_cast<ESkill>(i)] = std::move(tactics);
    }
}

// Handlers add up instead of replacing each other, so binding a skill twice would run its effect
// twice per pick.
void SkillSelectionManager::Bind(ESkill skill, std::function<void(float, float)> handler) {
    _skillDict.at(skill)->AddOnApplySkill(std::move(handler));
}

// The stage manager is asked for when a skill takes effect, so a skill
// always works on the stage that runs then.
void SkillSelectionManager::BuildEffectTable() {
    Bind(ESkill::EmergencyRations,
         [](float v, float t) { InGameManager::Instance().EmergencyEnergyRatio(v, t); });
    Bind(ESkill::Research_Facility,
         [](float v, float t) { InGameManager::Instance().AddResearch(v, t); });
    Bind(ESkill::Scrape_Barrel,
         [](float v, float t) { InGameManager::Instance().DoubleEnergyRatio(v, t); });
    Bind(ESkill::Piecemeal_Attack,
         [](float v, float t) { InGameManager::Instance().UnitAutomaticProduction(v, t); });
    // The one value raises both health and damage, and does so before RandomUpgradeUnit is called.
    // The time is not used.
    Bind(ESkill::NaturalSelection, [](float v, float) {
        auto& status = Quarn::Units::UnitInfoHelper::PlayableUpgradeUnitStatus();
        status.UpgradeHealth(v);
        status.UpgradeDamage(v);
        InGameManager::Instance().RandomUpgradeUnit();
    });
    Bind(ESkill::HumanWaveAttack,
         [](float v, float t) { InGameManager::Instance().CreateUnitWithProbability(v, t); });
    Bind(ESkill::MeleeNextUnit,
         [](float v, float) { InGameManager::Instance().NextAgeRandomUnit(v, EUnitType::Melee); });
    Bind(ESkill::RangedNextUnit,
         [](float v, float) { InGameManager::Instance().NextAgeRandomUnit(v, EUnitType::Ranged); });
    // Value and time play no part here; what the skill gives is the ability's table row.
    Bind(ESkill::HeadShot, [](float, float) {
        Quarn::FX::VFXManager::Instance().InstantiateVFX(Vexil::Mendro::EVFX::Instant_Death);
        GrantAbility(EAbility::HeadShot);
    });
    Bind(ESkill::DoubleAttack, [](float, float) { GrantAbility(EAbility::DoubleAttack); });
}

// A table without the ability's row grants nothing and says so.
void SkillSelectionManager::GrantAbility(EAbility ability) {
    auto row = Vexil::Mendro::UnitAbilityExtension::GetAbilityData(ability);
    if (!row) {
        Engine::Log::Error("SkillSelectionManager: the unit ability table has no " +
                           Vexil::Util::DataControl::EnumText(ability) +
                           " row; the skill grants nothing");
        return;
    }
    Quarn::Units::PoolManager::Instance().AddUnitAbility(row);
}

// The rate is a percentage and fractions round up: a value of 25 at a rate of 10 gives 2.5, so 3.
int SkillSelectionManager::ResearchFacilityAmount(float value) {
    float amount = value * Quarn::Lobby::PlayableUpgradeHelper::PlayableResearchRate() / 100.0f;
    return static_cast<int>(std::ceil(amount));
}

int SkillSelectionManager::EmergencyRationsAmount() {
    return AdRewardFoodAmount();
}

// The entries are functions, not finished texts, so each figure is worked out when an offer opens
// and follows the run's current numbers. A skill without an entry here gets no variable text from
// the manager.
void SkillSelectionManager::BuildCardValues() {
    _getVariableValueDict.clear();
    _getVariableValueDict[ESkill::EmergencyRations] = [] {
        return Format("{0}", EmergencyRationsAmount());
    };
    _getVariableValueDict[ESkill::Research_Facility] = [this] {
        return Format("{0}",
                      ResearchFacilityAmount(_skillDict.at(ESkill::Research_Facility)->Value));
    };
    // The card shows twice the food held at the offer, rounded: 120.4 food gives 240.8 and shows
    // 241.
    _getVariableValueDict[ESkill::Scrape_Barrel] = [] {
        return Format("{0}", Engine::Mathf::RoundToInt(InGameManager::Instance().GetFood() * 2.0f));
    };
}

// The pointer stays owned by the dictionary and is valid until the next BuildSkillDict. A skill
// without an entry gives null.
Tactics* SkillSelectionManager::GetTactics(ESkill skill) const {
    auto found = _skillDict.find(skill);
    return found == _skillDict.end() ? nullptr : found->second.get();
}

// Two different untaken skills, drawn without putting one back, so the draw
// always ends.
void SkillSelectionManager::ShowSelectionSkillView() {
    SkillSelectView* view = _skillSelectView.Get();
    if (view == nullptr || !_skillData) {
        Engine::Log::Error(
            "SkillSelectionManager: no offer opens before start-up has made the view");
        return;
    }
    if (_offerOpen) {
        Engine::Log::Warning(
            "SkillSelectionManager: an offer is open already; no second one opens");
        return;
    }
    std::vector<std::shared_ptr<BaseSkillInfo>> untaken;
    for (const auto& info : _skillData->SkillInfos()) {
        if (!info || _skillData->IsTaken(info.get()))
            continue;
        // The comparison is by pointer, so a description listed twice enters once and cannot fill
        // both cards.
        if (std::find(untaken.begin(), untaken.end(), info) == untaken.end())
            untaken.push_back(info);
    }
    // This test also guards the draw below: with a single skill left, the second draw would have
    // an empty list to pick from.
    if (static_cast<int>(untaken.size()) < ACTIVE_SKILL_COUNT) {
        Engine::Log::Info(Format("SkillSelectionManager: {0} untaken skill(s) left; no offer opens",
                                 untaken.size()));
        return;
    }
    std::vector<std::shared_ptr<BaseSkillInfo>> candidates;
    while (static_cast<int>(candidates.size()) < ACTIVE_SKILL_COUNT) {
        // The range shrinks with the list: five untaken skills give a first draw among five and a
        // second among four.
        int drawn = Engine::Random::Range(0, static_cast<int>(untaken.size()));
        candidates.push_back(untaken[static_cast<size_t>(drawn)]);
        untaken.erase(untaken.begin() + drawn);
    }
    // The texts must be set before the view opens, because a card reads its variable value when it
    // is filled.
    for (const auto& candidate : candidates) {
        auto value = _getVariableValueDict.find(candidate->Skill());
        if (value != _getVariableValueDict.end())
            candidate->GetVariableValue(value->second());
    }
    StageSound::PlaySFX(ESFX::CardPopup);
    // The flag goes up before the view is shown, so a pick arriving during that call already
    // counts. If the view did not open, the flag comes down again; left up, it would block the
    // next offer.
    _offerOpen = true;
    view->ShowSkillView(candidates);
    if (!view->IsShowing())
        _offerOpen = false;
}

void SkillSelectionManager::SelectedSkill(const std::shared_ptr<BaseSkillInfo>& skill) {
    if (!_offerOpen || !skill)
        return;
    // Closing the offer before the effect runs makes a second pick, even one raised from inside a
    // handler, return at the check above.
    _offerOpen = false;
    StageSound::PlaySFX(ESFX::EvolveSelection);
    if (Tactics* tactics = GetTactics(skill->Skill()))
        tactics->ApplySkill();
    if (_skillData)
        _skillData->EquipSkillList.push_back(skill);
    // Hiding the view gives back its pause.
    HideSelectionSkillView();
}

void SkillSelectionManager::HideSelectionSkillView() {
    if (SkillSelectView* view = _skillSelectView.Get())
        view->HideSkillView();
}

// The flag falls before the view is hidden, so a pick raised while it closes has no effect.
// Descriptions and bound effects stay loaded; just the list of taken skills is emptied.
void SkillSelectionManager::Release() {
    ++_releases;
    _offerOpen = false;
    HideSelectionSkillView();
    if (_skillData)
        _skillData->EquipSkillList.clear();
}

// The draw covers the whole list, taken skills included, and does not depend on an open offer.
std::shared_ptr<BaseSkillInfo> SkillSelectionManager::GetSkillInfo() const {
    if (!_skillData || _skillData->SkillInfos().empty())
        return nullptr;
    const auto& infos = _skillData->SkillInfos();
    return infos[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(infos.size())))];
}

}  // namespace Quarn::Stage
