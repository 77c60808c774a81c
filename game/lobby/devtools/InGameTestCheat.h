#pragma once
// Developer tools, built only into development builds: a component whose
// operations, bound to buttons of a developer scene, edit the save's units,
// and two components that try steering and moving an object.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/task/Cancellation.h"
#include "framework/data/TableEnums.h"
#include "game/lobby/RecordFields.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class SpriteLibraryAsset;
class NavMeshAgent;
}  // namespace Engine

namespace Quarn::Lobby {

class InGameTestCheat : public Quarn::Util::BehaviourBase {
public:
    class UnitSprite {
    public:
        Vexil::Mendro::ECampTeam Team = Vexil::Mendro::ECampTeam::Human;
        Vexil::Mendro::EUnit Unit = Vexil::Mendro::EUnit::None;
        std::vector<std::shared_ptr<Engine::SpriteLibraryAsset>> SpriteLibraryAsset;
        static void DescribeFields(RecordFields<UnitSprite>& f);
    };
    using UnitKey = std::pair<Vexil::Mendro::ECampTeam, Vexil::Mendro::EUnit>;

    const char* TypeName() const override { return "InGameTestCheat"; }
    static void RegisterFields(Engine::ComponentRegistration<InGameTestCheat>& r);

    static inline int GetGoldAmount = 0;

    void Init();
    // Unlocks the units 201 and 202 in the save, each unlock saving.
    void AddUUnitData();
    // Unlocks the first unit row of the player's tier, and saves.
    void UpgradeUnitTier();
    const std::map<UnitKey, std::vector<std::shared_ptr<Engine::SpriteLibraryAsset>>>&
    UnitSpriteLibraries() const {
        return _unitSpriteLibraries;
    }
    std::vector<UnitSprite>& UnitSprites() { return _unitSprites; }

private:
    int _conceptIndex = 0;
    std::vector<UnitSprite> _unitSprites;
    std::map<UnitKey, std::vector<std::shared_ptr<Engine::SpriteLibraryAsset>>>
        _unitSpriteLibraries;
};

// Turns its object toward a target about the z axis, its agent steering it
// without turning it, as a 2D scene wants.
class test : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "test"; }
    static void RegisterFields(Engine::ComponentRegistration<test>& r);
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::NavMeshAgent> _agent;
};

// On the B key, moves an object from where it started to a target over one
// second of game time, a new press restarting the move.
class TestDirection : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "TestDirection"; }
    static void RegisterFields(Engine::ComponentRegistration<TestDirection>& r);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::Transform> _obj;
    Engine::Vector3 start;
    std::unique_ptr<Engine::CancellationTokenSource> _cts;
};

}  // namespace Quarn::Lobby
