/*
 * Shows a ring image, fills it frame by frame over a delay and hides it at the end. StartDelayFill
 * cancels the previous fill, so two never write to the same image, and gives the new one its own
 * cancellation source. Holding that source is also what IsFilling reports.
 */
#include "game/stage/hero/AttackDelayWorldUI.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Image.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(AttackDelayWorldUI, "AttackDelayWorldUI",
                            AttackDelayWorldUI::RegisterFields(r));

void AttackDelayWorldUI::RegisterFields(Engine::ComponentRegistration<AttackDelayWorldUI>& r) {
    r.Field("_parent", &AttackDelayWorldUI::_parent);
    r.Field("_filled", &AttackDelayWorldUI::_filled);
}

void AttackDelayWorldUI::Init() {
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(false);
    if (Engine::Image* filled = _filled.Get())
        filled->fillAmount = 0.0f;
}

void AttackDelayWorldUI::StartDelayFill(float delay) {
    CancelDelayFill();
    _ctsFill = std::make_unique<Engine::CancellationTokenSource>();
    Fill(delay, _ctsFill->Token()).Forget();
}

void AttackDelayWorldUI::CancelDelayFill() {
    // Moved out of the member before Cancel, so IsFilling is already false while the cancellation
    // runs.
    std::unique_ptr<Engine::CancellationTokenSource> running = std::move(_ctsFill);
    if (running)
        running->Cancel();
}

Engine::Task<void> AttackDelayWorldUI::Fill(float delay, Engine::CancellationToken token) {
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(true);
    if (Engine::Image* filled = _filled.Get())
        filled->fillAmount = 0.0f;
    float elapsed = 0.0f;
    // With a delay of 2, an elapsed 0.5 shows a quarter of the ring. A delay of 0 or less skips
    // the loop, and with it the division.
    while (elapsed < delay) {
        if (Engine::Image* filled = _filled.Get())
            filled->fillAmount = elapsed / delay;
        elapsed += Engine::Time::DeltaTime();
        auto frame = Engine::NextFrame(token);
        co_await frame;
    }
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(false);
    // Ends IsFilling. A fill that was replaced must not get this far, or it would drop the newer
    // fill's source.
    _ctsFill.reset();
}

}  // namespace Quarn::Stage
