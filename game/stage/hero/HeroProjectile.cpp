/*
 * Reports at most one enemy contact per flight. Init stores the team and handler and opens the
 * latch _isTrigger; the first contact with a unit of another team closes it and calls the handler,
 * and further contacts return early until Init or SetTrigger opens it again.
 */
#include "game/stage/hero/HeroProjectile.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "game/units/IBattleable.h"
#include "presentation/pool/CacheCollider2D.h"
#include "presentation/util/ColorUtil.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(HeroProjectile, "HeroProjectile", HeroProjectile::RegisterFields(r));

void HeroProjectile::RegisterFields(Engine::ComponentRegistration<HeroProjectile>&) {}

void HeroProjectile::Init(Vexil::Mendro::ECampTeam team, TriggerEvent triggerEvent) {
    _team = team;
    _triggerEvent = std::move(triggerEvent);
    _isTrigger = false;
}

void HeroProjectile::ChangeColor() {
    Quarn::Util::Color32 next = _previousColor;
    // Draws again until red, green or blue differs; alpha is not compared. The stored colour
    // starts at 0, 0, 0, so the first draw cannot be black.
    while (next.r == _previousColor.r && next.g == _previousColor.g && next.b == _previousColor.b)
        next = Quarn::Util::ColorUtil::RandomProjectTileColor();
    _previousColor = next;
}

Engine::Transform* HeroProjectile::TF_Projectile() const {
    return GetTransform();
}

void HeroProjectile::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (_isTrigger || other == nullptr)
        return;
    auto* hitable = Quarn::Util::CacheCollider2D<Quarn::Units::IHitable>::GetCollider2D(other);
    if (hitable == nullptr || hitable->Battleable() == nullptr ||
        hitable->Battleable()->Team() == _team)
        return;
    // Closed before the handler runs, so the handler already sees IsTrigger as true and a contact
    // it causes cannot strike again.
    _isTrigger = true;
    if (_triggerEvent)
        _triggerEvent(hitable, this);
}

}  // namespace Quarn::Stage
