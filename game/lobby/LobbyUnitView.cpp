/*
 * Creates unit figures from a list of templates. AddUnit takes the template from its cache or asks
 * GetLobbyUnit to search the list, then places a new copy under this view.
 */
#include "game/lobby/LobbyUnitView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/data/EnumNames.h"

namespace Quarn::Lobby {

using Vexil::Mendro::EUnit;

ZEMBRANT_REGISTER_COMPONENT(LobbyUnitView, "LobbyUnitView", LobbyUnitView::RegisterFields(r));

void LobbyUnitView::RegisterFields(Engine::ComponentRegistration<LobbyUnitView>& r) {
    r.Field("_unitPrefabs", &LobbyUnitView::_unitPrefabs);
    r.Field("_spawnTransform", &LobbyUnitView::_spawnTransform);
}

void LobbyUnitView::Init() {
    _lobbyUnits.clear();
}

// The first entry with a matching type wins, and empty entries are passed over.
LobbyUnit* LobbyUnitView::GetLobbyUnit(EUnit unit) {
    for (const auto& prefab : _unitPrefabs) {
        if (LobbyUnit* candidate = prefab.Get();
            candidate != nullptr && candidate->UnitType() == unit)
            return candidate;
    }
    // The insert succeeds only the first time, which limits the log to one line per unit; Init
    // does not clear this set.
    if (_missing.insert(unit).second) {
        Engine::Log::Error("LobbyUnitView: GetLobbyUnit - Unit not found: " +
                           std::string(Vexil::Util::DataControl::EnumName(unit)));
    }
    return nullptr;
}

LobbyUnit* LobbyUnitView::AddUnit(EUnit unit, Engine::Transform* spawnTF) {
    LobbyUnit* prefab = nullptr;
    if (auto cached = _lobbyUnits.find(unit); cached != _lobbyUnits.end())
        prefab = cached->second.Get();
    // Also true when the cached template no longer exists, so it is looked up again.
    if (prefab == nullptr) {
        prefab = GetLobbyUnit(unit);
        if (prefab == nullptr)
            return nullptr;
        _lobbyUnits[prefab->UnitType()] = Engine::Ref<LobbyUnit>(prefab);
    }
    LobbyUnit* figure = Engine::Instantiate(prefab, GetTransform(), false);
    if (spawnTF != nullptr) {
        figure->GetTransform()->SetPosition(spawnTF->Position());
        figure->GetTransform()->SetRotation(spawnTF->Rotation());
    }
    return figure;
}

}  // namespace Quarn::Lobby
