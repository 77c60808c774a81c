#include "game/units/ui/UnitHealthBar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(UnitHealthBar, "UnitHealthBar", UnitHealthBar::RegisterFields(r));

void UnitHealthBar::RegisterFields(Engine::ComponentRegistration<UnitHealthBar>& r) {
    r.Field("_parent", &UnitHealthBar::_parent);
    r.Field("_healthBar", &UnitHealthBar::_healthBar);
    r.Field("_lateBar", &UnitHealthBar::_lateBar);
}

namespace {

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
    if (Engine::GameObject* root = _parent.Get()) {
        root->GetTransform()->SetParent(parent, false);
        root->GetTransform()->SetLocalScale(Engine::Vector3::One());
    }
    _tr_Follow = Engine::Ref<Engine::Transform>(followUnit);
    LateUpdate();
}

void UnitHealthBar::Refresh(int damage, float currentHp, float maxHp) {
    CancelLate();
    if (Engine::GameObject* root = _parent.Get())
        root->SetActive(true);
    float before = maxHp != 0.0f ? currentHp / maxHp : 0.0f;
    float after = maxHp != 0.0f ? (currentHp - static_cast<float>(damage)) / maxHp : 0.0f;
    if (Engine::Image* front = _healthBar.Get())
        front->fillAmount = after;
    _ctsLate = std::make_unique<Engine::CancellationTokenSource>();
    Quarn::Tween::DoTween::DOFillAmountAsync(_lateBar.Get(), before, after, LATE_DURATION,
                                             Quarn::Tween::ETweenCurveType::Linear, {},
                                             _ctsLate->Token())
        .Forget();
    CancelDespawn();
    _ctsDespawn = std::make_unique<Engine::CancellationTokenSource>();
}

void UnitHealthBar::Release() {
    CancelDespawn();
    CancelLate();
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
    CancelSource(_ctsLate);
}

void UnitHealthBar::CancelDespawn() {
    CancelSource(_ctsDespawn);
}

// The bar keeps its own depth on the canvas and takes the anchor's place.
void UnitHealthBar::LateUpdate() {
    Engine::Transform* follow = _tr_Follow.Get();
    Engine::GameObject* root = _parent.Get();
    if (follow == nullptr || root == nullptr)
        return;
    Engine::Vector3 at = follow->Position();
    Engine::Vector3 own = root->GetTransform()->Position();
    root->GetTransform()->SetPosition(Engine::Vector3(at.x, at.y, own.z));
}

Engine::Image* UnitHealthBar::FrontFill() const {
    return _healthBar.Get();
}

Engine::Image* UnitHealthBar::LateFill() const {
    return _lateBar.Get();
}

}  // namespace Quarn::Units
