/*
 * Turns one attack into a series of melee blows spread over time. OnAttack finds a target, cancels
 * the series still running, shows the effect and starts BlowSeries without waiting for it.
 * _ctsAttack both cancels the series and marks it as running, which is what IsStriking reads.
 */
#include "game/stage/hero/ImmediatelyHero.h"

#include "engine/scene/Transform.h"
#include "engine/task/Scheduler.h"
#include "game/stage/hero/HeroFields.h"
#include "game/units/attack/BasicMeleeAttack.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(ImmediatelyHero, "ImmediatelyHero", ImmediatelyHero::RegisterFields(r));

void ImmediatelyHero::RegisterFields(Engine::ComponentRegistration<ImmediatelyHero>& r) {
    RegisterHeroFields(r);
    r.Field("_damageDelay", &ImmediatelyHero::_damageDelay);
    r.Field("_vfxSpawnTF", &ImmediatelyHero::_vfxSpawnTF);
}

void ImmediatelyHero::OnInit() {
    Attackable = std::make_unique<Quarn::Units::BasicMeleeAttack>();
    AttackParam = std::make_unique<Quarn::Units::BasicMeleeAttackParameter>(
        &Status, OnAttackVFXEvent, _attackVfx);
}

void ImmediatelyHero::OnAttack(int32_t damage) {
    SearchTarget();
    Quarn::Units::IHitable* target = TargetUnit();
    if (target == nullptr)
        return;
    // Comes after the target check, so an attack that finds nobody leaves the running series
    // alone.
    OnStop();
    _ctsAttack = std::make_unique<Engine::CancellationTokenSource>();
    Engine::Transform* at = _vfxSpawnTF.Get();
    // Without a spawn point of its own, the effect appears at the target.
    if (at == nullptr)
        at = target->Battleable()->TF_Transform();
    if (at != nullptr)
        OnAttackVFXEvent.Invoke(_attackVfx, at->Position(), true);
    BlowSeries(damage, _ctsAttack->Token()).Forget();
}

Engine::Task<void> ImmediatelyHero::BlowSeries(int32_t damage, Engine::CancellationToken token) {
    for (int i = 0; i < HitCount; ++i) {
        // The first blow falls at once. With a HitCount of 3 and a delay of 0.15 s, blows fall at
        // about 0, 0.15 and 0.30 s, and the series ends at 0.45 s because the last blow is
        // followed by a wait too.
        Attackable->ExecuteAttack(this, TargetUnit(), AttackParam.get(), damage, false);
        auto wait = Engine::Delay(_damageDelay, Engine::DelayType::Scaled, token);
        co_await wait;
    }
    // Only the running series gets here: a newer one cancelled this one.
    _ctsAttack.reset();
}

void ImmediatelyHero::OnStop() {
    // Moved out before cancelling, so the member is already empty if cancelling resumes other
    // code, while the source itself lives until the end of this call.
    std::unique_ptr<Engine::CancellationTokenSource> running = std::move(_ctsAttack);
    if (running)
        running->Cancel();
}

}  // namespace Quarn::Stage
