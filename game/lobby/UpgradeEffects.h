/*
 * Declares three independent components and the state each keeps between calls. All of them derive
 * from the same behaviour base and expose their editable fields through RegisterFields. They
 * differ in what sets them going: the popup needs Init and then Show, the shine follows enabling
 * and disabling, and the button effect sets itself up in Start. Routine handles and the tween
 * sequence are kept as members so that running work can be queried, stopped or protected from a
 * second start.
 */
#pragma once
// Three presentation pieces of the upgrade tab: the popup that counts the
// hero's health and attack up to their boosted values, a looping sweep of
// light over an object, and a button's press animation with a completion
// notice.
#include <functional>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "presentation/tween/DoTweenSequence.h"
#include "presentation/tween/ETweenCurveType.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {

class UpgradeHeroPopup : public Quarn::Util::BehaviourBase {
public:
    // The parameter name is hashed once at static initialisation, and Show and the count-up both
    // use the result.
    static inline const int ANIM_SHOW = Engine::Animator::StringToHash("show");
    // Length in seconds of each count and also of the pause between them, so a full run takes
    // about 0.75 seconds.
    static constexpr float DURATION = 0.25f;

    const char* TypeName() const override { return "UpgradeHeroPopup"; }

    // Raised by every Hide call, whether it came from the exit button, an animation event or other
    // code.
    Engine::Event<void()> OnHideEvent;

    // The hero's health before the boost and its increase, then the attack.
    void Show(float currentHp, float upwardHP, float atk, float upwardAtk);
    // The count-up; the popup's show animation starts it.
    void UpdateStatus();
    void Hide();
    void Init();

    // Reads the object's own flag, so an inactive parent does not make this false.
    bool IsShown() const { return GetGameObject()->ActiveSelf(); }
    Engine::Text* CurrentHpText() const { return _currentHpTMP.Get(); }
    Engine::Text* CurrentAtkText() const { return _currentAtkTMP.Get(); }
    Engine::Text* UpwardHpText() const { return _upwardHpTMP.Get(); }
    Engine::Text* UpwardAtkText() const { return _upwardAtkTMP.Get(); }
    bool IsCounting() const { return Engine::RoutineRunner::IsRunning(_coCount); }

    static void RegisterFields(Engine::ComponentRegistration<UpgradeHeroPopup>& r);

private:
    Engine::Routine CoUpdateStatus();

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Text> _currentHpTMP;
    Engine::Ref<Engine::Text> _currentAtkTMP;
    // These two texts show the increases; the two above show the running values.
    Engine::Ref<Engine::Text> _upwardHpTMP;
    Engine::Ref<Engine::Text> _upwardAtkTMP;
    Engine::Ref<Engine::GameObject> _hpGroup;
    Engine::Ref<Engine::GameObject> _atkGroup;
    Engine::Ref<Engine::Button> _exitButton;
    // Rounded copies of what Show received, kept for the routine that starts later.
    int _currentHp = 0;
    int _currentAtk = 0;
    int _upwardHp = 0;
    int _upwardAtk = 0;
    Engine::Ref<Engine::Animator> _animator;
    Engine::RoutineHandle _coCount;
};

class ShineEffect : public Quarn::Util::BehaviourBase {
public:
    // Despite the names, these are the ends of the location value written to the material, running
    // from 0 to 1.
    static constexpr float START_ROTATION_VALUE = 0.0f;
    static constexpr float END_ROTATION_VALUE = 1.0f;
    static constexpr const char* SHINE_LOCATION_ID = "_ShineLocation";
    static constexpr const char* SHINE_WIDTH_ID = "_ShineWidth";
    static constexpr const char* SHINE_GLOW_ID = "_ShineGlow";
    // Width and glow left on the material after a sweep, which keeps the shine dark until the next
    // one.
    static constexpr float MIN_SHINE_WIDTH = 0.01f;
    static constexpr float MIN_SHINE_GLOW = 0.0f;
    static constexpr float DELAY_SECONDS = 2.0f;

    const char* TypeName() const override { return "ShineEffect"; }

    void OnEnable() override;
    void OnDisable() override;
    // Applies one step of the sweep; location normally runs between the two end values above.
    void ShineEffectBlend(float location);
    const std::shared_ptr<Engine::Material>& Material() const { return _shineMaterial; }
    bool IsLooping() const { return Engine::RoutineRunner::IsRunning(_coShine); }

    static void RegisterFields(Engine::ComponentRegistration<ShineEffect>& r);

private:
    Engine::Routine CoShine();
    void OwnMaterial();

    float _glowValue = 1.0f;
    float _shineWidth = 0.15f;
    float _duration = 0.6f;
    // Holds the assigned material until the first enable, then this object's own copy.
    std::shared_ptr<Engine::Material> _shineMaterial;
    Engine::RoutineHandle _coShine;
    bool _ownsMaterial = false;
};

// A new value also needs a branch in TryParseEnumName, or its name will not parse.
enum class EButtonEffect : int32_t { Click = 0, None = 1 };
bool TryParseEnumName(std::string_view name, EButtonEffect& out);

class ButtonTweenEffect : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "ButtonTweenEffect"; }

    Engine::Event<void()> OnComplete;

    float Duration() const { return _duration; }
    // An empty action is skipped when the button is pressed.
    void AddListener(std::function<void()> action);
    // Raises OnComplete while the button's object is active.
    void Complete();
    void InvokeButtonEffect();
    void Start() override;
    // False before Start, because the sequence does not exist yet.
    bool IsPlaying() const { return _sequencer && _sequencer->IsPlaying(); }

    static void RegisterFields(Engine::ComponentRegistration<ButtonTweenEffect>& r);

private:
    void PressAnimation();

    EButtonEffect _effectType = EButtonEffect::Click;
    Quarn::Tween::ETweenCurveType _tweenCurve = Quarn::Tween::ETweenCurveType::Linear;
    Engine::Ref<Engine::Button> _btn;
    // The absolute scale at full press, not a factor: a button resting at 2 also shrinks to 0.9.
    Engine::Vector3 _scale{0.9f, 0.9f, 0.9f};
    // Seconds for one direction; the press and the release each take this long.
    float _duration = 0.1f;
    std::unique_ptr<Quarn::Tween::DoTweenSequence> _sequencer;
};

}  // namespace Quarn::Lobby
