/*
 * Gives the animator's names in two forms: hashed parameter keys for setting values, and plain
 * state names for asking which animation is playing.
 */
#pragma once
// Animator parameter and state names of units and camp heroes, as the
// animator keys them.
#include "engine/animation/Animator.h"

namespace Quarn::Units {

// The int keys go to SetAnimation_Boolean and SetAnimation_Trigger, the _NAME strings to
// CheckEndModelAnimation. The hashes are computed during static initialisation, so another file's
// static initialiser must not count on them.
struct UnitAnimations {
    static inline const int ANIM_MOVE = Engine::Animator::StringToHash("is_move");
    static inline const int ANIM_ATTACK = Engine::Animator::StringToHash("is_attack");
    static inline const int ANIM_DOUBLE_ATTACK = Engine::Animator::StringToHash("is_doubleAttack");
    static inline const int ANIM_DEATH = Engine::Animator::StringToHash("is_death");
    static inline const int ANIM_ATTACK_STAY = Engine::Animator::StringToHash("is_attack_stay");
    static inline const int ANIM_IDLE = Engine::Animator::StringToHash("is_idle");

    static constexpr const char* ANIM_ATTACK_NAME = "attack";
    static constexpr const char* ANIM_DOUBLE_ATTACK_NAME = "double_attack";
    static constexpr const char* ANIM_IDLE_NAME = "idle";
    static constexpr const char* ANIM_MOVE_NAME = "move";
};

// Attack and death use the same parameter strings as the units, and therefore the same hashes; the
// spawn key has no is_ prefix.
struct HeroAnimations {
    static inline const int ANIM_ATTACK = Engine::Animator::StringToHash("is_attack");
    static inline const int ANIM_SPAWN = Engine::Animator::StringToHash("spawn");
    static inline const int ANIM_DEATH = Engine::Animator::StringToHash("is_death");

    static constexpr const char* ANIM_ATTACK_NAME = "attack";
};

}  // namespace Quarn::Units
