/*
 * Drives a health bar with two fills from a few calls and its own late update. Show picks the
 * colour, the canvas and the anchor; Refresh sets the front fill at once and records a start, a
 * target and a zeroed clock for the trailing one. LateUpdate then advances that clock and moves
 * the root to the anchor. Release stops the trailing fill, notifies its handlers and hides the
 * root.
 */
#include "game/units/ui/UnitHealthBar.h"

#include "game/units/ui/WorldAnchor.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(UnitHealthBar, "UnitHealthBar", UnitHealthBar::RegisterFields(r));

void UnitHealthBar::RegisterFields(Engine::ComponentRegistration<UnitHealthBar>& r) {
    r.Field("_parent", &UnitHealthBar::_parent);
    r.Field("_healthBar", &UnitHealthBar::_healthBar);
    r.Field("_lateBar", &UnitHealthBar::_lateBar);
}

namespace {

// An empty source is ignored, so cancelling twice is harmless; after a cancel the pointer is empty
// again.
void CancelSource(std::unique_ptr<Engine::CancellationTokenSource>& source) {
    if (!source)
        return;
    source->Cancel();
    source.reset();
}

}  // namespace

void UnitHealthBar::Show(Vexil::Mendro::ECampTeam team, Engine::Transform* parent,
                         Engine::Transform* followUnit) {
    Quarn::Util::Color32 color =
        team == Vexil::Mendro::ECampTeam::Human ? PLAYABLE_HEALTH_COLOR : AGENT_HEALTH_COLOR;
    if (Engine::Image* front = _healthBar.Get())
        front->color = color.ToColor();
    if (Engine::GameObject* root = _parent.Get())
        AttachToCanvas(root->GetTransform(), parent);
    _tr_Follow = Engine::Ref<Engine::Transform>(followUnit);
    LateUpdate();
}

void UnitHealthBar::Refresh(int damage, float currentHp, float maxHp) {
    CancelLate();
    if (Engine::GameObject* root = _parent.Get())
        root->SetActive(true);
    // Health 80, damage 30 and maximum 100 give before 0.8 and after 0.5. A maximum of zero gives
    // 0 for both instead of a division by zero.
    float before = maxHp != 0.0f ? currentHp / maxHp : 0.0f;
    float after = maxHp != 0.0f ? (currentHp - static_cast<float>(damage)) / maxHp : 0.0f;
    if (Engine::Image* front = _healthBar.Get())
        front->fillAmount = after;
    _lateRunning = true;
    _lateFrom = before;
    _lateTo = after;
    _lateTime = 0.0f;
    SetLate(before);
    CancelDespawn();
    _ctsDespawn = std::make_unique<Engine::CancellationTokenSource>();
}

void UnitHealthBar::Release() {
    CancelDespawn();
    CancelLate();
    // Detaching the handlers first means a second Release notifies nobody, and a handler added
    // during the call is not wiped. Hide comes last, after the handlers have run.
    HealthBarReleaseEventHandler handlers = std::move(OnReleaseHealthBar);
    OnReleaseHealthBar.Clear();
    handlers.Invoke(this);
    Hide();
}

void UnitHealthBar::Hide() {
    if (Engine::GameObject* root = _parent.Get())
        root->SetActive(false);
}

void UnitHealthBar::CancelLate() {
    _lateRunning = false;
}

// Fills are drawn within 0..1.
void UnitHealthBar::SetLate(float value) {
    // A blow larger than the health left makes the target negative, for example -0.2; the clamp
    // holds the drawn trailing fill at 0.
    if (Engine::Image* late = _lateBar.Get())
        late->fillAmount = Engine::Mathf::Clamp01(value);
}

void UnitHealthBar::StepLate() {
    if (!_lateRunning)
        return;
    _lateTime += Engine::Time::DeltaTime();
    float p = _lateTime / LATE_DURATION;
    // A long frame can overshoot, say from 0.98 to 1.03; pinning p to 1 makes the last step land
    // exactly on the target.
    if (p >= 1.0f) {
        _lateRunning = false;
        p = 1.0f;
    }
    // Going from 0.8 to 0.5, a quarter of LATE_DURATION gives 0.8 - 0.3 * 0.25 = 0.725.
    SetLate(_lateFrom + (_lateTo - _lateFrom) * p);
}

void UnitHealthBar::CancelDespawn() {
    CancelSource(_ctsDespawn);
}

// The bar keeps its own depth on the canvas and takes the anchor's place.
void UnitHealthBar::LateUpdate() {
    StepLate();
    if (Engine::GameObject* root = _parent.Get())
        FollowAnchor(root->GetTransform(), _tr_Follow.Get());
}

Engine::Image* UnitHealthBar::FrontFill() const {
    return _healthBar.Get();
}

Engine::Image* UnitHealthBar::LateFill() const {
    return _lateBar.Get();
}

}  // namespace Quarn::Units
