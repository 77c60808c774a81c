/*
 * Switches animator flags on for a lobby figure and holds one back while it cannot be set.
 * SetAnimation sets the flag at once or stores it, Update delivers the stored one, and Hide drops
 * it. There is one slot, so a later request replaces a waiting one.
 */
#include "game/lobby/LobbyUnit.h"

#include "engine/scene/GameObject.h"
#include "game/units/TableEnumFields.h"

namespace Quarn::Lobby {

ZEMBRANT_REGISTER_COMPONENT(LobbyUnit, "LobbyUnit", LobbyUnit::RegisterFields(r));

void LobbyUnit::RegisterFields(Engine::ComponentRegistration<LobbyUnit>& r) {
    r.Field("unitType", &LobbyUnit::unitType);
    r.Field("_model", &LobbyUnit::_model);
    r.Field("_animator", &LobbyUnit::_animator);
    r.Field("_sortingGroup", &LobbyUnit::_sortingGroup);
}

bool LobbyUnit::IsAnimatorActive() const {
    Engine::Animator* animator = _animator.Get();
    return animator != nullptr && animator->GetGameObject()->ActiveInHierarchy();
}

void LobbyUnit::SetAnimation(int animationHash) {
    // A figure that is never shown keeps nothing running: the flag waits in
    // a field that only the figure's own frames read.
    if (IsAnimatorActive() && GetGameObject()->ActiveInHierarchy()) {
        _animator->SetBool(animationHash, true);
        // Drops an older waiting flag, which Update would otherwise still set after this one.
        _pendingAnimation.reset();
        return;
    }
    _pendingAnimation = animationHash;
}

void LobbyUnit::Update() {
    if (!_pendingAnimation || !IsAnimatorActive())
        return;
    _animator->SetBool(*_pendingAnimation, true);
    _pendingAnimation.reset();
}

void LobbyUnit::SetSortingOrder(int index) {
    if (Engine::SortingGroup* group = _sortingGroup.Get())
        group->sortingOrder = index;
}

void LobbyUnit::SetPosition(Engine::Transform* parent, Engine::Vector3 position) {
    GetTransform()->SetParent(parent, true);
    GetTransform()->SetPosition(position);
    // Shown last, so the figure does not appear at its former place first.
    GetGameObject()->SetActive(true);
}

void LobbyUnit::Hide() {
    if (_ctsMovement) {
        _ctsMovement->Cancel();
        _ctsMovement.reset();
    }
    // Without this, a figure shown again would start with the flag of its previous use.
    _pendingAnimation.reset();
    GetGameObject()->SetActive(false);
}

}  // namespace Quarn::Lobby
