#pragma once
// A small animated figure of one of the player's units in the lobby: it
// walks across the Stage tab and strikes in the unlock popup. An animator
// forgets its flags while its object is inactive, so a flag asked for then
// is set in the figure's first frame once it is active.
#include <memory>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/task/Cancellation.h"
#include "framework/data/TableEnums.h"
#include "game/units/UnitAnimations.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {

class LobbyUnit : public Quarn::Util::BehaviourBase {
public:
    // The flags of the battle units' animators, which the figures share.
    static inline const int ANIM_MOVE = Quarn::Units::UnitAnimations::ANIM_MOVE;
    static inline const int ANIM_ATTACK = Quarn::Units::UnitAnimations::ANIM_ATTACK;

    const char* TypeName() const override { return "LobbyUnit"; }

    Vexil::Mendro::EUnit UnitType() const { return unitType; }
    Engine::Animator* Animator() const { return _animator.Get(); }
    Engine::SortingGroup* SortingGroup() const { return _sortingGroup.Get(); }

    // Sets the animator flag now, or in the first frame the animator's
    // object is active.
    void SetAnimation(int animationHash);
    void SetSortingOrder(int index);
    // Re-parents the figure, places it in the world and shows it.
    void SetPosition(Engine::Transform* parent, Engine::Vector3 position);
    // Forgets a flag still waiting, and hides the figure.
    void Hide();
    bool HasPendingAnimation() const { return _pendingAnimation.has_value(); }

    void Update() override;

    static void RegisterFields(Engine::ComponentRegistration<LobbyUnit>& r);

private:
    bool IsAnimatorActive() const;

    Vexil::Mendro::EUnit unitType = Vexil::Mendro::EUnit::None;
    Engine::Ref<Engine::Transform> _model;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SortingGroup> _sortingGroup;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsMovement;
    std::optional<int> _pendingAnimation;
};

}  // namespace Quarn::Lobby
