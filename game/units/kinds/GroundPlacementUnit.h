#pragma once
// A ranged unit that throws a bomb or bottle at each blow: where it lands it
// becomes an area that burns or blasts the enemies standing in it for the
// area's duration, then comes back into the thrower's queue.
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "game/units/StandardUnit.h"
#include "game/units/projectile/GroundProjectile.h"
#include "game/units/projectile/ProjectileQueue.h"

namespace Quarn::Units {

class GroundPlacementUnit : public StandardUnit {
public:
    static void RegisterFields(Engine::ComponentRegistration<GroundPlacementUnit>& r);

    GroundProjectile* GetProjectTile();
    void ShowEffect(GroundProjectile* groundProjectile);
    void DespawnProjectTile(GroundProjectile* groundProjectile);

    GroundProjectile* InHand() const { return _projectTileQueue.InHand(); }
    size_t Queued() const { return _projectTileQueue.Queued(); }
    const std::vector<Engine::Ref<GroundProjectile>>& ProjectTiles() const { return _projectTiles; }
    float Duration() const { return _duration; }
    float HitDelay() const { return _hitDelay; }

protected:
    void OnInit() override;
    void OnAttack(int32_t damage, bool isCritical) override;
    void _Spawn() override;

private:
    Vexil::Mendro::ESFX _explosionSFX = Vexil::Mendro::ESFX::Explosion_Molotov;
    std::vector<Engine::Ref<GroundProjectile>> _projectTiles;
    bool _isDespawnProjectTile = false;
    Engine::Ref<Engine::Transform> _projectTileSpawnTF;
    float _projectTileSpped = 10.0f;
    float _height = 1.0f;
    Engine::Vector2 _groundRadius{1.0f, 1.0f};
    float _hitDelay = 0.5f;
    float _duration = 2.0f;
    Vexil::Mendro::EVFX _vfx = Vexil::Mendro::EVFX::None;
    ProjectileQueue<GroundProjectile> _projectTileQueue;
};

}  // namespace Quarn::Units
