#pragma once
// Ways for an attacking camp to pick the camp it goes for, from the camps of
// a stage listed by team. The stages fight one camp against one and use
// none of them.
#include <map>
#include <set>
#include <vector>

#include "framework/data/TableEnums.h"
#include "game/stage/waves/EnemyCampData.h"

namespace Quarn::Stage {

class BaseCamp;

using CampDictionary = std::map<Vexil::Mendro::ECampTeam, std::vector<BaseCamp*>>;

class IAttackCampStrategy {
public:
    virtual ~IAttackCampStrategy() = default;
    // None when no camp qualifies.
    virtual BaseCamp* SearchCamp(const CampDictionary& campDict, const EnemyCampData& campData) = 0;
};

// Any camp of another team, at random.
class RandomCampStrategy : public IAttackCampStrategy {
public:
    BaseCamp* SearchCamp(const CampDictionary& campDict, const EnemyCampData& campData) override;
};

// The camp of another team whose centre is nearest; the first found wins a tie.
class MinimumRangeStrategy : public IAttackCampStrategy {
public:
    BaseCamp* SearchCamp(const CampDictionary& campDict, const EnemyCampData& campData) override;
};

// The camp of another team whose centre is farthest; the first found wins a tie.
class MaxRangeStrategy : public IAttackCampStrategy {
public:
    BaseCamp* SearchCamp(const CampDictionary& campDict, const EnemyCampData& campData) override;
};

class BaseTeamStrategy : public IAttackCampStrategy {
public:
    virtual std::set<Vexil::Mendro::ECampTeam> TeamTypes() const = 0;
};

// Camps of the listed teams other than the attacker's; it lists none, so it
// never finds one.
class AgentTeamStrategy : public BaseTeamStrategy {
public:
    std::set<Vexil::Mendro::ECampTeam> TeamTypes() const override { return {}; }
    BaseCamp* SearchCamp(const CampDictionary& campDict, const EnemyCampData& campData) override;
};

// The player's camps, at random.
class PlayableTeamStrategy : public BaseTeamStrategy {
public:
    std::set<Vexil::Mendro::ECampTeam> TeamTypes() const override {
        return {Vexil::Mendro::ECampTeam::Human};
    }
    BaseCamp* SearchCamp(const CampDictionary& campDict, const EnemyCampData& campData) override;
};

}  // namespace Quarn::Stage
