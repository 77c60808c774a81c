#pragma once
// The attacking camp as its wave controller sees it: its side, the centre of
// its camp and the wave rows of the stage in play order.
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/TableEnums.h"

namespace Quarn::Stage {

class EnemyCampData {
public:
    EnemyCampData() = default;
    EnemyCampData(Vexil::Mendro::ECampTeam team, Engine::Vector3 campPosition,
                  std::vector<int> waveIds)
        : _team(team), _campPosition(campPosition), _waveIds(std::move(waveIds)) {}

    Vexil::Mendro::ECampTeam Team() const { return _team; }
    void SetTeam(Vexil::Mendro::ECampTeam team) { _team = team; }
    // For a camp-targeting scheme that the stages do not use; never set.
    const std::vector<Vexil::Mendro::ECampTeam>& AttackCampPriority() const {
        return _attackCampPriority;
    }
    void SetAttackCampPriority(std::vector<Vexil::Mendro::ECampTeam> priority) {
        _attackCampPriority = std::move(priority);
    }
    Engine::Vector3 CampPosition() const { return _campPosition; }
    void SetCampPosition(Engine::Vector3 position) { _campPosition = position; }
    const std::vector<int>& WaveIds() const { return _waveIds; }
    void SetWaveIds(std::vector<int> waveIds) { _waveIds = std::move(waveIds); }
    const std::vector<int>& AttackTeamProps() const { return _attackTeamProps; }
    void SetAttackTeamProps(std::vector<int> props) { _attackTeamProps = std::move(props); }

private:
    Vexil::Mendro::ECampTeam _team = Vexil::Mendro::ECampTeam::Zombie;
    std::vector<Vexil::Mendro::ECampTeam> _attackCampPriority;
    Engine::Vector3 _campPosition;
    std::vector<int> _waveIds;
    std::vector<int> _attackTeamProps;
};

}  // namespace Quarn::Stage
