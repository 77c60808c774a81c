/*
 * Holds the shared base of the unit creation strategies and a spawner that searches for a camp to
 * attack. Each keeps the handle of one routine, and stopping it empties that handle, so a repeated
 * stop does nothing.
 */
#include "game/stage/camp/CampSpawners.h"

#include "engine/platform/Random.h"
#include "game/stage/BaseCamp.h"
#include "presentation/util/CoroutineUtil.h"

namespace Quarn::Stage {

using Quarn::Util::CoroutineUtil;
using Vexil::Mendro::ECampTeam;

UnitCreateStrategy::UnitCreateStrategy(BaseCamp* ownerCamp) : _ownerCamp(ownerCamp) {}

// Sets the new owner and ends a routine still running from before; this base version starts none
// itself.
void UnitCreateStrategy::StartCreateUnit(BaseCamp* ownerCamp, Vexil::Mendro::EUnit) {
    _ownerCamp = Engine::Ref<BaseCamp>(ownerCamp);
    StopCreateUnit();
}

void UnitCreateStrategy::StopCreateUnit() {
    if (!_createRoutine)
        return;
    CoroutineUtil::Util_StopCoroutine(_createRoutine);
    _createRoutine = {};
}

BaseCamp* UnitCreateStrategy::OwnerCamp() const {
    return _ownerCamp.Get();
}

void BaseCampAutoSpawner::StartAutoSpawn(CampDict campDict, ECampTeam,
                                         std::vector<ECampTeam> priority) {
    if (IsRunning())
        return;
    _routine = CoroutineUtil::Util_StartCoroutine(Search(std::move(campDict), std::move(priority)));
}

void BaseCampAutoSpawner::StopAutoSpawn() {
    if (!_routine)
        return;
    CoroutineUtil::Util_StopCoroutine(_routine);
    _routine = {};
}

bool BaseCampAutoSpawner::IsRunning() const {
    return _routine && Engine::RoutineRunner::IsRunning(_routine);
}

BaseCamp* BaseCampAutoSpawner::SearchAttackCamp(const CampDict& campDict, ECampTeam team) {
    auto found = campDict.find(team);
    if (found == campDict.end() || found->second.empty())
        return nullptr;
    const auto& camps = found->second;
    // The upper bound is exclusive: three camps give an index from 0 to 2.
    return camps[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(camps.size())))];
}

// Takes its arguments by value because the routine outlives the call that starts it. A later team
// in the priority list is tried only when the earlier ones yield no camp. When none does, the
// routine ends and StartAutoSpawn can start a new one.
Engine::Routine BaseCampAutoSpawner::Search(CampDict campDict, std::vector<ECampTeam> priority) {
    while (true) {
        BaseCamp* found = nullptr;
        for (ECampTeam team : priority) {
            found = SearchAttackCamp(campDict, team);
            if (found != nullptr)
                break;
        }
        if (found == nullptr)
            co_return;
        co_yield SEARCH_WAIT;
    }
}

}  // namespace Quarn::Stage
