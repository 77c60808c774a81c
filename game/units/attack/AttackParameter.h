#pragma once
// What a strategy needs of its owner. The base holds the owner's own live
// stats (shared, read at the moment of each blow), its effect request and
// its attack effect; each strategy's parameter class adds its own fields.
#include <cstdint>

#include "framework/data/TableEnums.h"
#include "presentation/vfx/VFXManager.h"

namespace Quarn::Units {

class UnitStatus;

class AttackParameter {
public:
    AttackParameter(UnitStatus* status, Quarn::FX::VFXEventHandler attackVFXEventHandlerHandler,
                    Vexil::Mendro::EVFX eVfxType)
        : Status(status),
          AttackVFXEventHandlerHandler(std::move(attackVFXEventHandlerHandler)),
          VFXType(eVfxType) {}
    virtual ~AttackParameter() = default;

    // Sets the effect; the damage is not kept.
    void UpdateParameter(int32_t, Vexil::Mendro::EVFX vFXType) { VFXType = vFXType; }

    UnitStatus* Status;
    Quarn::FX::VFXEventHandler AttackVFXEventHandlerHandler;
    Vexil::Mendro::EVFX VFXType;
};

class BasicMeleeAttackParameter : public AttackParameter {
public:
    using AttackParameter::AttackParameter;
};

}  // namespace Quarn::Units
