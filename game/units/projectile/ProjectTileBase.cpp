#include "game/units/projectile/ProjectTileBase.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/units/IBattleable.h"
#include "presentation/pool/CacheCollider2D.h"
#include "presentation/util/ColorUtil.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(ProjectTileBase, "ProjectTileBase", ProjectTileBase::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(ChangeProjectTileColor, "ChangeProjectTileColor");

void ProjectTileBase::RegisterFields(Engine::ComponentRegistration<ProjectTileBase>&) {}

void ProjectTileBase::Init(Vexil::Mendro::ECampTeam team, TriggerEvent triggerEvent) {
    TF_Projectile = GetTransform();
    _team = team;
    _triggerEvent = std::move(triggerEvent);
    IsTrigger = false;
}

void ProjectTileBase::ChangeColor() {
    // The palette has more than one colour; the bound only guards a palette
    // of one.
    for (int tries = 0; tries < 64; ++tries) {
        Quarn::Util::Color32 next = Quarn::Util::ColorUtil::RandomProjectTileColor();
        if (next.r != _previousColor.r || next.g != _previousColor.g ||
            next.b != _previousColor.b) {
            _previousColor = next;
            return;
        }
    }
}

// Only a projectile in flight strikes: the strategy detaches it from its
// thrower for the flight, and one resting in hand must not hit whoever
// stands next to the thrower.
void ProjectTileBase::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (IsTrigger || !_triggerEvent || GetTransform()->Parent() != nullptr)
        return;
    IHitable* hitable = Quarn::Util::CacheCollider2D<IHitable>::GetCollider2D(other);
    if (hitable == nullptr || hitable->Battleable() == nullptr ||
        hitable->Battleable()->Team() == _team)
        return;
    IsTrigger = true;
    _triggerEvent(hitable, this);
}

}  // namespace Quarn::Units
