/*
 * Upgrade progress in which nodes are addressed in two ways, by panel enum value for their level
 * and by integer id for being unlocked.
 */
#pragma once
#include "framework/data/TableEnums.h"

namespace Quarn::Data {

class IUpgradeable {
public:
    virtual ~IUpgradeable() = default;
    virtual int GetUpgradeLevel() const = 0;
    virtual int TotalNodeLevel() const = 0;
    virtual int GetNodeLevel(Vexil::Mendro::EUpgradePanel node) const = 0;
    virtual void UpgradeNode(Vexil::Mendro::EUpgradePanel node) = 0;
    virtual void LevelUp() = 0;
    virtual void UnlockNode(int id) = 0;
    virtual bool IsUnlockedNode(int id) = 0;
};

}  // namespace Quarn::Data
