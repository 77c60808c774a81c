#pragma once
// The serialized fields of a camp hero's template, registered by each hero
// kind (registrations run in no fixed order, so no kind can inherit them).
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/stage/hero/AttackDelayWorldUI.h"
#include "game/stage/hero/CampHero.h"
#include "game/stage/hero/HeroModel.h"
#include "game/units/TableEnumFields.h"

namespace Quarn::Stage {

template <class U>
void CampHero::RegisterHeroFields(Engine::ComponentRegistration<U>& r) {
    r.Field("_worldUI", &CampHero::_worldUI);
    r.Field("_attackVfx", &CampHero::_attackVfx);
    r.Field("_attackSFX", &CampHero::_attackSFX);
    r.Field("_attackType", &CampHero::_attackType);
    r.Field("_model", &CampHero::_model);
    r.Field("_hitArea", &CampHero::_hitArea);
    r.Field("_attackDelayWorldUI", &CampHero::_attackDelayWorldUI);
    r.Field("_agent", &CampHero::_agentComponent);
    r.Field("_attackSink", &CampHero::_attackSink);
    r.Field("_attackCollider", &CampHero::_attackCollider);
    r.Field("_attackSpriteRenderer", &CampHero::_attackSpriteRenderer);
    r.Field("_offsetY", &CampHero::_offsetY);
    r.Field("_hitPoint", &CampHero::_hitPoint);
}

}  // namespace Quarn::Stage
