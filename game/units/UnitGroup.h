#pragma once
// A squad of units moving as one marker: it stands at the centre of its
// members' hit areas, shows a count above them and can draw the line of its
// walk. Nothing in a stage makes groups yet; units fight one by one.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "framework/data/TableEnums.h"
#include "game/units/FighterRef.h"
#include "game/units/IBattleable.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Quarn::Stage {
class BaseCamp;
}

namespace Quarn::Units {

class MovePoint;
class UnitGroup;

using RequestBattleEventHandler = Engine::Event<void(const std::vector<UnitGroup*>& attackGroups,
                                                     const std::vector<UnitGroup*>& defendGroups)>;

class UnitGroup : public Quarn::Util::BehaviourBase {
public:
    static constexpr Engine::Vector2 TEXT_UP_POSITION{0.0f, 1.75f};

    static void RegisterFields(Engine::ComponentRegistration<UnitGroup>& r);

    RequestBattleEventHandler OnRequestBattle;
    bool IsAlive = false;

    // The team is not kept.
    void Init(Vexil::Mendro::ECampTeam team, std::function<void(UnitGroup*)> despawnEvent,
              Engine::Vector3 spawnPosition);
    // Ignored for none and for a member already in the group.
    void AddUnit(IBattleable* battleUnit);
    // The group releases itself when its last member leaves.
    void RemoveGroupUnit(IBattleable* aiUnit);
    void ActivateMovePoint(bool isActive);
    void UpdateMovePoint(Engine::Vector3 start, Engine::Vector3 end);
    void ChangeText(const std::string& text);
    void Release();

    // The members whose objects are still on the field.
    std::vector<IBattleable*> Units() const;
    size_t GroupSize() const { return _units.size(); }
    // The mean of the members' hit areas (the group's own place when it has
    // none); reading it moves the count above them.
    Engine::Vector2 Center();

    void Update() override;

private:
    bool Mean(Engine::Vector2& mean) const;
    void PlaceCount(Engine::Vector2 mean);

    std::vector<FighterRef<IBattleable>> _units;
    Engine::Ref<MovePoint> _movePoint;
    Engine::Ref<Engine::Transform> _canvasTF;
    Engine::Ref<Engine::Text> _groupCountTMP;
    Engine::Ref<Engine::Image> _bubbleImg;
    Engine::Ref<Quarn::Stage::BaseCamp> _camp;
    Engine::Ref<Quarn::Stage::BaseCamp> _attackCamp;
    Engine::Vector3 _spawnPosition;
    Vexil::Mendro::ECampTeam _team = Vexil::Mendro::ECampTeam::Human;
    std::function<void(UnitGroup*)> _onDespawn;
};

}  // namespace Quarn::Units
