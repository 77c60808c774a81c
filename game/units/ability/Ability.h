#pragma once
// A unit's ability set: one list per moment, in the order abilities were
// added.
#include <memory>
#include <vector>

#include "game/units/ability/IAbility.h"

namespace Quarn::Units {

class Ability : public IAbility {
public:
    const std::vector<std::shared_ptr<IAttackAbility>>& AttackAbility() const override {
        return _attackAbility;
    }
    const std::vector<std::shared_ptr<IHitAbility>>& HitAbility() const override {
        return _hitAbility;
    }
    const std::vector<std::shared_ptr<ISpawnAbility>>& SpawnAbility() const override {
        return _spawnAbility;
    }
    const std::vector<std::shared_ptr<IAttackAfterAbility>>& AttackAfterAbility() const override {
        return _attackAfterAbility;
    }

    void SetAttackAbility(std::shared_ptr<IAttackAbility> ability) {
        _attackAbility.push_back(std::move(ability));
    }
    void SetSpawnAbility(std::shared_ptr<ISpawnAbility> ability) {
        _spawnAbility.push_back(std::move(ability));
    }
    void SetHitAbility(std::shared_ptr<IHitAbility> ability) {
        _hitAbility.push_back(std::move(ability));
    }
    void SetAttackAfterAbility(std::shared_ptr<IAttackAfterAbility> ability) {
        _attackAfterAbility.push_back(std::move(ability));
    }
    // Files the object under every moment it acts at: attack, spawn, hit,
    // after attack. False when it acts at none.
    bool Add(const std::shared_ptr<UnitAbility>& ability);
    // Everything of another set, after what this one holds.
    void Append(const Ability& other);
    bool Empty() const;

private:
    std::vector<std::shared_ptr<IAttackAbility>> _attackAbility;
    std::vector<std::shared_ptr<IHitAbility>> _hitAbility;
    std::vector<std::shared_ptr<ISpawnAbility>> _spawnAbility;
    std::vector<std::shared_ptr<IAttackAfterAbility>> _attackAfterAbility;
};

}  // namespace Quarn::Units
