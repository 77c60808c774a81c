#pragma once
// The camp-side creation pieces a camp-against-camps scheme would use: a
// unit creation strategy that starts nothing, a spawner that only knows its
// team, and a repeating search for a camp to attack that spawns nothing.
// No stage creates any of them.
#include <map>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "framework/data/TableEnums.h"

namespace Quarn::Stage {

class BaseCamp;

class IUnitCreateStrategy {
public:
    virtual ~IUnitCreateStrategy() = default;
    virtual float CurCreateTime() const = 0;
    virtual void StartCreateUnit(BaseCamp* ownerCamp, Vexil::Mendro::EUnit createUnit) = 0;
    virtual void StopCreateUnit() = 0;
};

class UnitCreateStrategy : public IUnitCreateStrategy {
public:
    explicit UnitCreateStrategy(BaseCamp* ownerCamp);
    float CurCreateTime() const override { return _curCreateTime; }
    // Keeps the camp and stops a running creation; starts none.
    void StartCreateUnit(BaseCamp* ownerCamp, Vexil::Mendro::EUnit createUnit) override;
    void StopCreateUnit() override;
    BaseCamp* OwnerCamp() const;

private:
    Engine::Ref<BaseCamp> _ownerCamp;
    Engine::RoutineHandle _createRoutine;
    float _curCreateTime = 0.0f;
};

class BaseCampUnitSpawner {
public:
    explicit BaseCampUnitSpawner(Vexil::Mendro::ECampTeam team) : _team(team) {}
    Vexil::Mendro::ECampTeam Team() const { return _team; }

private:
    Vexil::Mendro::ECampTeam _team;
};

class BaseCampAutoSpawner {
public:
    using CampDict = std::map<Vexil::Mendro::ECampTeam, std::vector<BaseCamp*>>;
    static constexpr Engine::WaitForSeconds SEARCH_WAIT{3.0f};

    // On the shared routine host, unless one runs already: every 3 s it looks
    // for a camp of the first team in `priority` that has one, and ends when
    // none has. The owner team is not used.
    void StartAutoSpawn(CampDict campDict, Vexil::Mendro::ECampTeam ownerTeam,
                        std::vector<Vexil::Mendro::ECampTeam> priority);
    void StopAutoSpawn();
    bool IsRunning() const;

    // A random camp listed under the team; none for a missing or empty list.
    static BaseCamp* SearchAttackCamp(const CampDict& campDict, Vexil::Mendro::ECampTeam team);

private:
    static Engine::Routine Search(CampDict campDict,
                                  std::vector<Vexil::Mendro::ECampTeam> priority);

    Engine::RoutineHandle _routine;
};

}  // namespace Quarn::Stage
