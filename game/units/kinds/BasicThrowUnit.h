#pragma once
// A ranged unit that throws one of its own projectiles at each blow: the
// projectile strikes the first enemy it touches on the way, or the target
// on arrival. The attack effect and the attack abilities follow at the end
// of each flight, when the projectile comes back and the next one is
// reloaded into hand.
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "game/units/StandardUnit.h"
#include "game/units/projectile/ProjectTileBase.h"
#include "game/units/projectile/ProjectileQueue.h"

namespace Engine {
class Animator;
}

namespace Quarn::Units {

class BasicThrowUnit : public StandardUnit {
public:
    static void RegisterFields(Engine::ComponentRegistration<BasicThrowUnit>& r);

    ProjectTileBase* GetProjectTile();
    void EndAttack(ProjectTileBase* projectTileBase);
    void ProjectTileHit(IHitable* hitable, ProjectTileBase* projectTileBase);

    ProjectTileBase* InHand() const { return _projectTileQueue.InHand(); }
    size_t Queued() const { return _projectTileQueue.Queued(); }
    const std::vector<Engine::Ref<ProjectTileBase>>& ProjectTiles() const { return _projectTiles; }

protected:
    void OnInit() override;
    void OnAttack(int32_t damage, bool isCritical) override;
    void _Spawn() override;

private:
    std::vector<Engine::Ref<ProjectTileBase>> _projectTiles;
    bool _isDespawnProjectTile = false;
    Engine::Ref<Engine::Transform> _projectTileSpawnTF;
    float _projectTileSpped = 10.0f;
    float _height = 1.0f;
    Engine::Ref<Engine::Animator> _weaponAnimator;
    ProjectileQueue<ProjectTileBase> _projectTileQueue;
};

}  // namespace Quarn::Units
