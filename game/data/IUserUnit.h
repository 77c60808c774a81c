/*
 * Unit progress as one tier plus unlocked ids; the changing calls return nothing, so callers read
 * the result back.
 */
#pragma once

namespace Quarn::Data {

class IUserUnit {
public:
    virtual ~IUserUnit() = default;
    virtual int Tier() const = 0;
    virtual bool IsUnlockedUnit(int id) = 0;
    virtual void AgeLevelUp() = 0;
    virtual void UpgradeUnitTier() = 0;
    virtual void UnitUnlock(int id) = 0;
};

}  // namespace Quarn::Data
