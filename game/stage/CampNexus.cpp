/*
 * Keeps a health pool that units can attack in place of a camp: Awake fills it, Hit drains it, and
 * the blow that empties it raises the camp's own defeat event. Side and state are worked out on
 * request from the camp and the health left.
 */
#include "game/stage/CampNexus.h"

#include "engine/scene/Transform.h"
#include "game/stage/BaseCamp.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(CampNexus, "CampNexus", CampNexus::RegisterFields(r));

void CampNexus::RegisterFields(Engine::ComponentRegistration<CampNexus>& r) {
    r.Field("_camp", &CampNexus::_camp);
    r.Field("_maxHealth", &CampNexus::_maxHealth);
}

void CampNexus::Awake() {
    _health = _maxHealth;
}

bool CampNexus::Hit(Quarn::Units::IBattleable*, int32_t damage, bool) {
    // Hits after the fall stop here, which keeps the defeat to one report.
    if (_health <= 0)
        return false;
    _health -= damage;
    // Only the felling blow returns true: 300 health under three hits of 100 gives false, false,
    // true.
    if (_health > 0)
        return false;
    if (BaseCamp* camp = _camp.Get())
        camp->OnDefeatCamp.Invoke(camp->Team());
    return true;
}

Vexil::Mendro::ECampTeam CampNexus::Team() const {
    BaseCamp* camp = _camp.Get();
    return camp != nullptr ? camp->Team() : Vexil::Mendro::ECampTeam::Human;
}

Quarn::FSM::EState CampNexus::State() const {
    return _health > 0 ? Quarn::FSM::EState::Idle : Quarn::FSM::EState::Die;
}

Engine::Transform* CampNexus::HitArea() const {
    return GetTransform();
}

Engine::Transform* CampNexus::TF_Transform() const {
    return GetTransform();
}

}  // namespace Quarn::Stage
