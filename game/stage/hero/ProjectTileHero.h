#pragma once
// A hero that throws its own projectiles: a fixed set, handed out one per
// attack and taken back when each flight ends; with all of them in flight it
// throws nothing until one returns.
#include <deque>
#include <vector>

#include "game/stage/hero/CampHero.h"

namespace Quarn::Stage {

class HeroProjectile;

class ProjectTileHero : public CampHero {
public:
    static constexpr float PROJECTILE_SPEED = 10.0f;

    static void RegisterFields(Engine::ComponentRegistration<ProjectTileHero>& r);
    const char* TypeName() const override { return "ProjectTileHero"; }

    size_t FreeProjectiles() const { return _projectTileQueue.size(); }

protected:
    void OnInit() override;
    void OnAttack(int32_t damage) override;

private:
    HeroProjectile* GetProjectTile();
    void EndAttack(HeroProjectile* projectile);
    void ProjectTileHit(Quarn::Units::IHitable* hitable, HeroProjectile* projectile);

    std::vector<Engine::Ref<HeroProjectile>> _projectTiles;
    Engine::Ref<Engine::Transform> _projectTileSpawnTF;
    float _height = 0.0f;
    Engine::Vector3 _defaultProjectTileScale = Engine::Vector3::One();
    Engine::Ref<HeroProjectile> _projectTileBase;
    std::deque<Engine::Ref<HeroProjectile>> _projectTileQueue;
};

}  // namespace Quarn::Stage
