/*
 * Provides one shared object that takes a battle request for two sides, walks the groups of both
 * to assign targets and then starts a routine on the shared coroutine host. The object is made on
 * first use and keeps no record of the groups it is given, which stay the caller's.
 */
#include "game/stage/GroupBattleSystem.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "engine/platform/Random.h"
#include "game/units/UnitGroup.h"
#include "presentation/util/CoroutineUtil.h"

namespace Quarn::Stage {

GroupBattleSystem& GroupBattleSystem::Instance() {
    static std::unique_ptr<GroupBattleSystem> instance;
    if (!instance) {
        instance = std::make_unique<GroupBattleSystem>();
        // The reset hook destroys the object and the next call makes and registers a new one, so a
        // reference from here must not be kept across a reset.
        Engine::StaticReset::Register("Quarn::Stage::GroupBattleSystem", [] { instance.reset(); });
    }
    return *instance;
}

void GroupBattleSystem::RequestBattle(const Groups& attackGroups, const Groups& defendGroups) {
    // With either side empty there is nobody to fight, so neither the assignment nor the routine
    // starts.
    if (attackGroups.empty() || defendGroups.empty())
        return;
    AssignTargetsForMultipleGroups(attackGroups, defendGroups);
    // The routine takes both lists by value, so it does not depend on the caller's vectors; the
    // groups they point to are not copied.
    Quarn::Util::CoroutineUtil::Util_StartCoroutine(BattleRoutine(attackGroups, defendGroups));
}

void GroupBattleSystem::AssignTargetsForMultipleGroups(const Groups& attackGroups,
                                                       const Groups& defendGroups) {
    // Runs both ways: two attacking and three defending groups make five calls, each group being
    // paired with the whole opposite side.
    for (Quarn::Units::UnitGroup* group : attackGroups)
        AssignTargetsToGroup(group, defendGroups);
    for (Quarn::Units::UnitGroup* group : defendGroups)
        AssignTargetsToGroup(group, attackGroups);
}

void GroupBattleSystem::UpdateTargetsForMultipleGroups(const Groups& attackGroups,
                                                       const Groups& defendGroups) {
    AssignTargetsForMultipleGroups(attackGroups, defendGroups);
}

void GroupBattleSystem::AssignTargetsToGroup(Quarn::Units::UnitGroup*, const Groups&) {}

bool GroupBattleSystem::IsAnyGroupAlive(const Groups&) const {
    return false;
}

// Groups offer no candidates yet; the pick among candidates is uniform.
Quarn::Units::IBattleable* GroupBattleSystem::FindRandomTargetInRange(Quarn::Units::IBattleable*,
                                                                      const Groups&) const {
    std::vector<Quarn::Units::IBattleable*> candidates;
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

Engine::Routine GroupBattleSystem::BattleRoutine(Groups, Groups) {
    co_return;
}

}  // namespace Quarn::Stage
