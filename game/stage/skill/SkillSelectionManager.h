#pragma once
// The skill choice of a run. Start-up loads every skill description with
// its texts and picture from the Tactics table, makes the offer view and
// builds, once, what each skill does and what its card shows. An offer
// shows two different skills the run has not taken and pauses the game
// until one is chosen; the chosen one takes effect at once and cannot be
// offered again in the run. The run's end forgets the taken skills.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"
#include "game/stage/skill/BaseSkillInfo.h"
#include "game/stage/skill/ESkill.h"
#include "game/stage/skill/SkillSelectionData.h"
#include "game/stage/skill/Tactics.h"

namespace Quarn::Stage {

class SkillSelectView;

// A card's value worked out when the skill is offered.
using GetSkillValue = std::function<std::string()>;

class SkillSelectionManager {
public:
    static constexpr int ACTIVE_SKILL_COUNT = 2;
    static constexpr const char* ADDRESSABLE_VIEW_KEY = "SkillSelectView";

    static SkillSelectionManager& Instance();

    // A missing container, thumbnail or view throws naming its key.
    Engine::Task<void> Initialize();
    // Opens an offer. With fewer than two untaken skills nothing opens, the
    // game goes on and one line says why.
    void ShowSelectionSkillView();
    // The offer's choice: the skill takes effect, is recorded, the game
    // resumes and the offer closes. Only the first choice of an offer counts.
    void SelectedSkill(const std::shared_ptr<BaseSkillInfo>& skill);
    // The end of a run: the offer closes, the taken skills are forgotten.
    void Release();
    void HideSelectionSkillView();
    // A uniformly random description (none without descriptions).
    std::shared_ptr<BaseSkillInfo> GetSkillInfo() const;

    // The research the Research Facility grants and its card shows.
    static int ResearchFacilityAmount(float value);
    // The food the Emergency Rations grant and their card shows.
    static int EmergencyRationsAmount();

    bool IsInitialized() const { return _initialized; }
    bool IsOfferOpen() const { return _offerOpen; }
    SkillSelectView* View() const { return _skillSelectView.Get(); }
    SkillSelectionData* Data() const { return _skillData.get(); }
    Tactics* GetTactics(ESkill skill) const;
    int ReleaseCount() const { return _releases; }

private:
    void BuildSkillDict();
    void BuildEffectTable();
    void BuildCardValues();
    void Bind(ESkill skill, std::function<void(float, float)> handler);
    static void GrantAbility(Vexil::Mendro::EAbility ability);

    Engine::Ref<SkillSelectView> _skillSelectView;
    std::unique_ptr<SkillSelectionData> _skillData;
    Engine::AssetHandle _viewHandler;
    std::map<ESkill, std::unique_ptr<Tactics>> _skillDict;
    std::map<ESkill, GetSkillValue> _getVariableValueDict;
    bool _initialized = false;
    bool _offerOpen = false;
    int _releases = 0;
};

}  // namespace Quarn::Stage
