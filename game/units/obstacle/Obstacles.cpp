/*
 * Turns trigger contacts into reactions, using a set of the units already counted. EnterTrigger2D
 * resolves the collider to its unit, records it, raises the event and then calls the subclass
 * hook; ExitTrigger2D calls the exit hook only for a recorded unit. Init has to create the set
 * first, since contacts before it or after Release are ignored.
 */
#include "game/units/obstacle/Obstacles.h"

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/units/StandardUnit.h"
#include "presentation/pool/CacheCollider2D.h"

namespace Quarn::Obstacle {

// The match is exact and case-sensitive; on failure `out` keeps its old value.
bool TryParseEnumName(std::string_view name, EObstacle& out) {
    if (name == "Multiply")
        out = EObstacle::Multiply;
    else if (name == "Subtract")
        out = EObstacle::Subtract;
    else
        return false;
    return true;
}

ZEMBRANT_REGISTER_COMPONENT(MultiplyObstacle, "MultiplyObstacle",
                            MultiplyObstacle::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(SubtractionObstacle, "SubtractionObstacle",
                            SubtractionObstacle::RegisterFields(r));

void MultiplyObstacle::RegisterFields(Engine::ComponentRegistration<MultiplyObstacle>& r) {
    RegisterObstacleFields(r);
}

void SubtractionObstacle::RegisterFields(Engine::ComponentRegistration<SubtractionObstacle>& r) {
    RegisterObstacleFields(r);
    r.Field("_subtractionCount", &SubtractionObstacle::_subtractionCount);
    r.Field("_countText", &SubtractionObstacle::_countText);
}

void ObstacleBase::Init() {
    _triggerUnits = std::make_unique<std::set<StandardUnit*>>();
    OnInit();
}

void ObstacleBase::Release() {
    GetGameObject()->SetActive(false);
    OnEnterTrigger.Clear();
    _triggerUnits.reset();
}

void ObstacleBase::AddHashSet(StandardUnit* unit) {
    if (_triggerUnits && unit != nullptr)
        _triggerUnits->insert(unit);
}

void ObstacleBase::RemoveTriggerUnit(StandardUnit* unit) {
    if (_triggerUnits)
        _triggerUnits->erase(unit);
}

bool ObstacleBase::Counts(StandardUnit* unit) const {
    return _triggerUnits && _triggerUnits->count(unit) != 0;
}

void ObstacleBase::EnterTrigger2D(Engine::Collider2D* other) {
    StandardUnit* unit = Quarn::Util::CacheCollider2D<StandardUnit>::GetCollider2D(other);
    if (unit == nullptr || !_triggerUnits || _triggerUnits->count(unit) != 0)
        return;
    // Recorded before the listeners run, so a contact raised while they do finds the unit counted
    // and returns. Nothing here touches the set after OnEnter, which lets that hook call Release.
    _triggerUnits->insert(unit);
    OnEnterTrigger.Invoke(unit);
    OnEnter(unit);
}

void ObstacleBase::ExitTrigger2D(Engine::Collider2D* other) {
    StandardUnit* unit = Quarn::Util::CacheCollider2D<StandardUnit>::GetCollider2D(other);
    if (unit != nullptr && Counts(unit))
        OnExit(unit);
}

// The new unit is counted at once, so that it does not multiply itself.
void MultiplyObstacle::OnEnter(StandardUnit*) {
    AddHashSet(OnSpawnUnit.Invoke());
}

void MultiplyObstacle::OnExit(StandardUnit* colliderUnit) {
    RemoveTriggerUnit(colliderUnit);
}

void SubtractionObstacle::OnInit() {
    ShowCount();
}

void SubtractionObstacle::OnEnter(StandardUnit* colliderUnit) {
    colliderUnit->SetTarget(nullptr);
    // Starting from 2, the first entry leaves 1 and the second leaves 0, which releases the
    // obstacle.
    --_subtractionCount;
    // Once forgotten, the same unit takes another one off the count if it enters again.
    RemoveTriggerUnit(colliderUnit);
    if (_subtractionCount <= 0)
        Release();
    ShowCount();
}

void SubtractionObstacle::ShowCount() {
    if (Engine::Text* text = _countText.Get())
        text->text = std::to_string(_subtractionCount);
}

}  // namespace Quarn::Obstacle
