/*
 * Declares a shared base that keeps the counted units, and two obstacles that fill in its hooks.
 * Start runs Init, which creates the set and calls OnInit; trigger contacts then reach OnEnter by
 * way of EnterTrigger2D, and Release ends the cycle. MultiplyObstacle answers through an event
 * whose handler returns the new unit, SubtractionObstacle through a countdown.
 */
#pragma once
// Field obstacles that react to units walking through them: one that
// spawns a unit for each unit entering it, and one that takes a number of
// units' targets away and then disappears. No stage of the game places one
// yet; a stage template may.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Collider2D;
class Text;
}  // namespace Engine

namespace Quarn::Units {
class StandardUnit;
}

namespace Quarn::Obstacle {

using Quarn::Units::StandardUnit;

enum class EObstacle { Multiply = 0, Subtract = 1 };

bool TryParseEnumName(std::string_view name, EObstacle& out);

class IObstacleColliderable {
public:
    virtual ~IObstacleColliderable() = default;
    virtual void EnterTrigger2D(Engine::Collider2D* other) = 0;
    virtual void ExitTrigger2D(Engine::Collider2D* other) = 0;
};

using EnterTriggerEventHandler = Engine::Event<void(StandardUnit*)>;
using SpawnUnitEventHandler = Engine::Event<StandardUnit*()>;

class ObstacleBase : public Quarn::Util::BehaviourBase, public IObstacleColliderable {
public:
    static constexpr const char* TARGET_LAYER = "Agent";

    // Raised once the unit is counted and before OnEnter. Release clears the listeners, so they
    // must subscribe again if Init is run anew.
    EnterTriggerEventHandler OnEnterTrigger;

    EObstacle ObstacleType() const { return _obstacleType; }
    // Starts from an empty set, so a second call forgets the units counted so far.
    void Init();
    void Release();
    void AddHashSet(StandardUnit* unit);
    void RemoveTriggerUnit(StandardUnit* unit);
    // Also false before Init and after Release, when there is no set.
    bool Counts(StandardUnit* unit) const;

    void EnterTrigger2D(Engine::Collider2D* other) override;
    void ExitTrigger2D(Engine::Collider2D* other) override;

    void Start() override { Init(); }
    void OnTriggerEnter2D(Engine::Collider2D* other) override { EnterTrigger2D(other); }

protected:
    // Registers the base's fields through the derived type's registration, so each obstacle calls
    // it from its own RegisterFields.
    template <class O>
    static void RegisterObstacleFields(Engine::ComponentRegistration<O>& r) {
        r.Field("_targetLayer", &ObstacleBase::_targetLayer);
        r.Field("_obstacleType", &ObstacleBase::_obstacleType);
    }

    virtual void OnInit() = 0;
    virtual void OnEnter(StandardUnit* colliderUnit) = 0;
    virtual void OnExit(StandardUnit* colliderUnit) = 0;

    // Kept for the template's sake; nothing reads it.
    std::vector<std::string> _targetLayer;
    // Does not select the behaviour, which comes from the subclass's overrides.
    EObstacle _obstacleType = EObstacle::Multiply;
    // Holds non-owning pointers. It is null before Init and after Release, which the methods treat
    // as no unit counted.
    std::unique_ptr<std::set<StandardUnit*>> _triggerUnits;
};

class MultiplyObstacle : public ObstacleBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<MultiplyObstacle>& r);

    SpawnUnitEventHandler OnSpawnUnit;

protected:
    void OnInit() override {}
    void OnEnter(StandardUnit* colliderUnit) override;
    void OnExit(StandardUnit* colliderUnit) override;
};

class SubtractionObstacle : public ObstacleBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<SubtractionObstacle>& r);

    int32_t SubtractionCount() const { return _subtractionCount; }

protected:
    void OnInit() override;
    void OnEnter(StandardUnit* colliderUnit) override;
    void OnExit(StandardUnit*) override {}

private:
    void ShowCount();

    // Entries left before release. The test is for zero or less, so a start of 0 releases on the
    // first entry.
    int32_t _subtractionCount = 1;
    Engine::Ref<Engine::Text> _countText;
};

}  // namespace Quarn::Obstacle
