#pragma once
// A pooled bar that follows a unit once it has been hit: the front fill
// drops at once, a trailing fill catches up within a second (game time),
// restarted by every new blow. Green for the player's units, red for the
// enemy's. The trailing fill is stepped by the bar itself, so that the
// restart every blow brings costs nothing.
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "framework/data/TableEnums.h"
#include "presentation/util/BehaviourBase.h"
#include "presentation/util/Color32.h"

namespace Engine {
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace Quarn::Units {

class UnitHealthBar;
using HealthBarReleaseEventHandler = Engine::Event<void(UnitHealthBar* healthBar)>;

class UnitHealthBar : public Quarn::Util::BehaviourBase {
public:
    static constexpr Quarn::Util::Color32 PLAYABLE_HEALTH_COLOR{0, 255, 0, 255};
    static constexpr Quarn::Util::Color32 AGENT_HEALTH_COLOR{255, 0, 0, 255};
    static constexpr float LATE_DURATION = 1.0f;

    static void RegisterFields(Engine::ComponentRegistration<UnitHealthBar>& r);

    // Raised once by Release, then cleared.
    HealthBarReleaseEventHandler OnReleaseHealthBar;

    // The bar's colour by team, its place on the canvas, the anchor it follows.
    void Show(Vexil::Mendro::ECampTeam team, Engine::Transform* parent,
              Engine::Transform* followUnit);
    // currentHp is the health before this blow.
    void Refresh(int damage, float currentHp, float maxHp);
    // Stops the fills, tells the one subscriber and hides.
    void Release();
    void Hide();
    // The trailing fill stops where it stands.
    void CancelLate();
    bool IsTrailing() const { return _lateRunning; }
    void CancelDespawn();

    void LateUpdate() override;

    Engine::Image* FrontFill() const;
    Engine::Image* LateFill() const;
    Engine::Transform* Following() const { return _tr_Follow.Get(); }

private:
    void SetLate(float value);
    void StepLate();

    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::Image> _healthBar;
    Engine::Ref<Engine::Image> _lateBar;
    Engine::Ref<Engine::Transform> _tr_Follow;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsDespawn;
    bool _lateRunning = false;
    float _lateFrom = 0.0f;
    float _lateTo = 0.0f;
    float _lateTime = 0.0f;
};

}  // namespace Quarn::Units
