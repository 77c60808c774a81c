#pragma once
// The entry for battles between groups of units. Target assignment between
// groups is not designed yet: the operations visit what they are given and
// change nothing, and stage combat does not depend on them.
#include <vector>

#include "engine/task/Routine.h"

namespace Quarn::Units {
class IBattleable;
class UnitGroup;
}  // namespace Quarn::Units

namespace Quarn::Stage {

class GroupBattleSystem {
public:
    using Groups = std::vector<Quarn::Units::UnitGroup*>;

    static constexpr float SEARCH_RANDOM_PERCENT = 0.8f;
    static constexpr float RANDOM_DISTANCE = 1.2f;

    static GroupBattleSystem& Instance();

    // With both sides present: targets for all groups, then the battle
    // routine on the shared routine host.
    void RequestBattle(const Groups& attackGroups, const Groups& defendGroups);
    void AssignTargetsForMultipleGroups(const Groups& attackGroups, const Groups& defendGroups);
    void UpdateTargetsForMultipleGroups(const Groups& attackGroups, const Groups& defendGroups);
    void AssignTargetsToGroup(Quarn::Units::UnitGroup* group, const Groups& targetGroups);
    bool IsAnyGroupAlive(const Groups& groups) const;
    // None: no group offers a candidate yet.
    Quarn::Units::IBattleable* FindRandomTargetInRange(Quarn::Units::IBattleable* unit,
                                                       const Groups& targetGroups) const;

    // The period the battle routine is meant to keep.
    const Engine::WaitForSeconds& SearchDuration() const { return _search_Duration; }

private:
    Engine::Routine BattleRoutine(Groups attackGroups, Groups defendGroups);

    Engine::WaitForSeconds _search_Duration{0.2f};
};

}  // namespace Quarn::Stage
