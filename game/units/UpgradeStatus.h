#pragma once
// One team's stat bonuses, as fractions (0.1 is +10 %). The operations take
// percent points, so two +20 skills make 0.4: bonuses add, never compound.
#include <cstdint>

namespace Quarn::Units {

class UpgradeStatus {
public:
    void UpgradeHealth(float value) { _upwardHealth += value / 100.0f; }
    void UpgradeDamage(float value) { _upwardDamage += value / 100.0f; }
    void UpgradeCoin(float value) { _upwardCoin += value / 100.0f; }
    void UpgradeCriticalChance(float value) { _criticalChance += value / 100.0f; }
    void UpgradeCriticalDamage(float value) { _criticalDamage += value / 100.0f; }
    // Every bonus back to 0, as at the start of a stage.
    void Release();

    float UpwardHealth() const { return _upwardHealth; }
    float UpwardDamage() const { return _upwardDamage; }
    // Zombie coin drops only.
    float UpwardCoin() const { return _upwardCoin; }
    // Human blows only: the chance of a critical blow and its extra factor.
    float CriticalChance() const { return _criticalChance; }
    float CriticalDamage() const { return _criticalDamage; }

    // base raised by a fraction: the product base × fraction + base is formed
    // in single precision, then rounded half to even (5 at +50 % gives 8,
    // 3 gives 4).
    static int32_t Raise(int32_t base, float fraction);

private:
    float _upwardHealth = 0.0f;
    float _upwardDamage = 0.0f;
    float _upwardCoin = 0.0f;
    float _criticalChance = 0.0f;
    float _criticalDamage = 0.0f;
};

}  // namespace Quarn::Units
