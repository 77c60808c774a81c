#pragma once
// The serialized fields of a unit template, registered by every unit kind
// (registrations run in no fixed order, so no kind can inherit them).
#include "engine/assets/JsonValues.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/units/StandardUnit.h"
#include "game/units/TableEnumFields.h"
#include "game/units/UnitBase.h"
#include "game/units/UnitModel.h"

namespace Quarn::Units {

template <class U>
void UnitBase::RegisterUnitFields(Engine::ComponentRegistration<U>& r) {
    r.Field("_unit", &UnitBase::_unit);
    r.Field("_model", &UnitBase::_model);
    r.Field("_agent", &UnitBase::_agentComponent);
    r.Field("_collider", &UnitBase::_collider);
    r.Field("_rigidbody", &UnitBase::_rigidbody);
    r.Field("_attackSink", &UnitBase::_attackSink);
}

template <class U>
void StandardUnit::RegisterStandardFields(Engine::ComponentRegistration<U>& r) {
    RegisterUnitFields(r);
    r.Field("_attackType", &StandardUnit::_attackType);
    r.Field("_hitArea", &StandardUnit::_hitArea);
}

}  // namespace Quarn::Units
