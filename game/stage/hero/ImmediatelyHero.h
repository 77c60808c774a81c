#pragma once
// A hero whose attack is a series of melee blows, HitCount of them, a damage
// delay apart, each on its target of that moment.
#include <memory>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "game/stage/hero/CampHero.h"

namespace Quarn::Stage {

class ImmediatelyHero : public CampHero {
public:
    static void RegisterFields(Engine::ComponentRegistration<ImmediatelyHero>& r);
    const char* TypeName() const override { return "ImmediatelyHero"; }

    bool IsStriking() const { return _ctsAttack != nullptr; }

protected:
    void OnInit() override;
    void OnAttack(int32_t damage) override;
    void OnStop() override;

private:
    Engine::Task<void> BlowSeries(int32_t damage, Engine::CancellationToken token);

    float _damageDelay = 0.15f;
    Engine::Ref<Engine::Transform> _vfxSpawnTF;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsAttack;
};

}  // namespace Quarn::Stage
