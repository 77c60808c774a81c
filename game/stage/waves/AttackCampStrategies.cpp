/*
 * Chooses a target camp from the stage's camps by team, at random or by distance. The strategies
 * first narrow the dictionary to the camps that qualify, skipping null entries, then hand the
 * result to AnyOf for a random pick or compare distances in Extreme. They keep no state between
 * searches, and a search with no candidates gives null, which callers must handle.
 */
#include "game/stage/waves/AttackCampStrategies.h"

#include <limits>

#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "game/stage/BaseCamp.h"

namespace Quarn::Stage {

using Vexil::Mendro::ECampTeam;

namespace {

BaseCamp* AnyOf(const std::vector<BaseCamp*>& camps) {
    if (camps.empty())
        return nullptr;
    // The size is passed as the upper bound, so this relies on Range leaving it out: for three
    // camps the index must be 0, 1 or 2.
    return camps[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(camps.size())))];
}

std::vector<BaseCamp*> OtherTeams(const CampDictionary& campDict, ECampTeam team) {
    std::vector<BaseCamp*> camps;
    for (const auto& [listed, list] : campDict) {
        // Goes by the team a camp is listed under, not by the camp's own Team().
        if (listed == team)
            continue;
        for (BaseCamp* camp : list) {
            if (camp != nullptr)
                camps.push_back(camp);
        }
    }
    return camps;
}

float DistanceTo(const BaseCamp& camp, Engine::Vector3 from) {
    Engine::Transform* centre = camp.CampPoint();
    return centre != nullptr ? Engine::Vector3::Distance(centre->Position(), from)
                             : std::numeric_limits<float>::max();
}

// Walks the camps in order and keeps the one `better` prefers strictly.
template <class Better>
BaseCamp* Extreme(const CampDictionary& campDict, const EnemyCampData& campData, float start,
                  Better better) {
    BaseCamp* chosen = nullptr;
    float best = start;
    for (BaseCamp* camp : OtherTeams(campDict, campData.Team())) {
        float distance = DistanceTo(*camp, campData.CampPosition());
        // A strict comparison keeps the earlier camp on a tie; earlier means map order by team,
        // then list order.
        if (better(distance, best)) {
            best = distance;
            chosen = camp;
        }
    }
    return chosen;
}

}  // namespace

BaseCamp* RandomCampStrategy::SearchCamp(const CampDictionary& campDict,
                                         const EnemyCampData& campData) {
    return AnyOf(OtherTeams(campDict, campData.Team()));
}

BaseCamp* MinimumRangeStrategy::SearchCamp(const CampDictionary& campDict,
                                           const EnemyCampData& campData) {
    // A camp without a centre measures max() too, which is not less than the start value, so it is
    // never chosen here.
    return Extreme(campDict, campData, std::numeric_limits<float>::max(),
                   [](float distance, float best) { return distance < best; });
}

BaseCamp* MaxRangeStrategy::SearchCamp(const CampDictionary& campDict,
                                       const EnemyCampData& campData) {
    // Starts from lowest(), not min(): for float, min() is the smallest positive value, and a camp
    // at distance 0 would lose to it.
    return Extreme(campDict, campData, std::numeric_limits<float>::lowest(),
                   [](float distance, float best) { return distance > best; });
}

BaseCamp* AgentTeamStrategy::SearchCamp(const CampDictionary& campDict,
                                        const EnemyCampData& campData) {
    std::set<ECampTeam> teams = TeamTypes();
    std::vector<BaseCamp*> camps;
    for (const auto& [listed, list] : campDict) {
        if (teams.count(listed) == 0 || listed == campData.Team())
            continue;
        for (BaseCamp* camp : list) {
            // The camp's own team is checked as well as its list, so an attacker's camp listed
            // under another team is left out.
            if (camp != nullptr && camp->Team() != campData.Team())
                camps.push_back(camp);
        }
    }
    return AnyOf(camps);
}

BaseCamp* PlayableTeamStrategy::SearchCamp(const CampDictionary& campDict, const EnemyCampData&) {
    // Looks Human up directly, without TeamTypes, so changing that set does not change this
    // search.
    auto human = campDict.find(ECampTeam::Human);
    if (human == campDict.end())
        return nullptr;
    std::vector<BaseCamp*> camps;
    for (BaseCamp* camp : human->second) {
        if (camp != nullptr && camp->Team() == ECampTeam::Human)
            camps.push_back(camp);
    }
    return AnyOf(camps);
}

}  // namespace Quarn::Stage
