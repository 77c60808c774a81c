#pragma once
// Makes the lobby's unit figures: one template per unit, looked up once.
#include <map>
#include <set>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "framework/data/TableEnums.h"
#include "game/lobby/LobbyUnit.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {

class LobbyUnitView : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "LobbyUnitView"; }

    void Init();
    // The template of the unit; null, said once per unit, when there is none.
    LobbyUnit* GetLobbyUnit(Vexil::Mendro::EUnit unit);
    // A new figure at the spawn transform's place, under this view; null for
    // a unit without a template.
    LobbyUnit* AddUnit(Vexil::Mendro::EUnit unit, Engine::Transform* spawnTF);

    static void RegisterFields(Engine::ComponentRegistration<LobbyUnitView>& r);

private:
    std::vector<Engine::Ref<LobbyUnit>> _unitPrefabs;
    Engine::Ref<Engine::Transform> _spawnTransform;
    std::map<Vexil::Mendro::EUnit, Engine::Ref<LobbyUnit>> _lobbyUnits;
    std::set<Vexil::Mendro::EUnit> _missing;
};

}  // namespace Quarn::Lobby
