/*
 * Counts a hero's boosted health and attack up in a popup, sweeps a shine across a material, and
 * animates a button press. The popup is driven from outside: Init prepares it, Show stores the
 * numbers and sets the animator flag, and an animation event then starts the counting routine. The
 * shine runs as a loop between enable and disable, and each pass is a tween that writes to the
 * object's own material copy. The button effect builds its tween sequence in Start and plays it
 * from the click listener. The three components share no state.
 */
#include "game/lobby/UpgradeEffects.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/assets/AssetFields.h"
#include "engine/assets/JsonValues.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "framework/core/CompositeFormat.h"
#include "game/audio/SoundManager.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Lobby {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

ZEMBRANT_REGISTER_COMPONENT(UpgradeHeroPopup, "UpgradeHeroPopup",
                            UpgradeHeroPopup::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(ShineEffect, "ShineEffect", ShineEffect::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(ButtonTweenEffect, "ButtonTweenEffect",
                            ButtonTweenEffect::RegisterFields(r));

void UpgradeHeroPopup::RegisterFields(Engine::ComponentRegistration<UpgradeHeroPopup>& r) {
    r.Field("_canvas", &UpgradeHeroPopup::_canvas);
    r.Field("_currentHpTMP", &UpgradeHeroPopup::_currentHpTMP);
    r.Field("_currentAtkTMP", &UpgradeHeroPopup::_currentAtkTMP);
    r.Field("_upwardHpTMP", &UpgradeHeroPopup::_upwardHpTMP);
    r.Field("_upwardAtkTMP", &UpgradeHeroPopup::_upwardAtkTMP);
    r.Field("_hpGroup", &UpgradeHeroPopup::_hpGroup);
    r.Field("_atkGroup", &UpgradeHeroPopup::_atkGroup);
    r.Field("_exitButton", &UpgradeHeroPopup::_exitButton);
    r.Field("_animator", &UpgradeHeroPopup::_animator);
    // The show animation starts the count-up.
    Engine::AnimationEvents::Register<UpgradeHeroPopup>("UpdateStatus",
                                                        &UpgradeHeroPopup::UpdateStatus);
    // The count-up ends by clearing the animator flag and does not close the popup itself, so
    // closing is left to this event or to the exit button.
    Engine::AnimationEvents::Register<UpgradeHeroPopup>("Hide", &UpgradeHeroPopup::Hide);
}

namespace {

std::string Number(float value) {
    return VexilFramework::Util::Format("{0}", value);
}

void SetTextActive(const Engine::Ref<Engine::Text>& text, bool active) {
    if (Engine::Text* shown = text.Get())
        shown->GetGameObject()->SetActive(active);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* shown = text.Get())
        shown->SetText(value);
}

}  // namespace

// Call once before the first Show: a second call would add a second exit listener, and one press
// would then run Hide twice. The object is left inactive until Show.
void UpgradeHeroPopup::Init() {
    if (Engine::Canvas* canvas = _canvas.Get())
        canvas->sortingLayerName = "UI";
    if (Engine::Button* exit = _exitButton.Get())
        exit->onClick.AddListener([this] { Hide(); });
    GetGameObject()->SetActive(false);
}

// The second and fourth arguments are increases, not totals: Show(100, 20, 30, 5) counts health
// from 100 to 120 and attack from 30 to 35. The numbers are stored before the object becomes
// active and the animation starts, because UpdateStatus takes no arguments and the routine reads
// them from the fields.
void UpgradeHeroPopup::Show(float currentHp, float upwardHP, float atk, float upwardAtk) {
    Quarn::SFX::SoundManager::Instance()->PlaySFX(Vexil::Mendro::ESFX::UnitUnlock);
    _currentHp = Engine::Mathf::RoundToInt(currentHp);
    _currentAtk = Engine::Mathf::RoundToInt(atk);
    _upwardHp = Engine::Mathf::RoundToInt(upwardHP);
    _upwardAtk = Engine::Mathf::RoundToInt(upwardAtk);
    SetText(_currentHpTMP, Number(currentHp));
    SetText(_upwardHpTMP, Number(upwardHP));
    SetText(_currentAtkTMP, Number(atk));
    SetText(_upwardAtkTMP, Number(upwardAtk));
    // Both increases stay hidden here; the routine reveals each one when its own row has finished
    // counting.
    SetTextActive(_upwardHpTMP, false);
    SetTextActive(_upwardAtkTMP, false);
    GetGameObject()->SetActive(true);
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(ANIM_SHOW, true);
}

// A repeated animation event during a count is ignored, so two routines never write the same
// texts.
void UpgradeHeroPopup::UpdateStatus() {
    if (Engine::RoutineRunner::IsRunning(_coCount))
        return;
    _coCount = StartCoroutine(CoUpdateStatus());
}

// Counts health first and attack second, each over DURATION seconds of frame time. From 100 by 20,
// the text reads 110 when t is 0.125, since 0.125 / 0.25 gives half of the increase.
Engine::Routine UpgradeHeroPopup::CoUpdateStatus() {
    struct Row {
        Engine::Ref<Engine::GameObject> group;
        Engine::Ref<Engine::Text> value;
        Engine::Ref<Engine::Text> increase;
        int from;
        int by;
    };
    // The rows copy the stored numbers, so a later Show does not alter a count that has already
    // built them.
    const Row rows[] = {{_hpGroup, _currentHpTMP, _upwardHpTMP, _currentHp, _upwardHp},
                        {_atkGroup, _currentAtkTMP, _upwardAtkTMP, _currentAtk, _upwardAtk}};
    for (const Row& row : rows) {
        if (Engine::GameObject* group = row.group.Get())
            group->SetActive(true);
        float t = 0.0f;
        while (t < DURATION) {
            float shown = static_cast<float>(row.from) +
                          Engine::Mathf::Clamp01(t / DURATION) * static_cast<float>(row.by);
            SetText(row.value, std::to_string(Engine::Mathf::RoundToInt(shown)));
            t += Engine::Time::DeltaTime();
            co_yield nullptr;
        }
        // The loop stops once t reaches DURATION, so its last drawn frame can fall short of the
        // end; this line writes the exact sum.
        SetText(row.value, std::to_string(row.from + row.by));
        SetTextActive(row.increase, true);
        // The pause separates the two rows, so it follows the first and not the last. The loop
        // variable is a reference, which is why its address can identify the row.
        if (&row == &rows[0])
            co_yield Engine::WaitForSeconds{DURATION};
    }
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(ANIM_SHOW, false);
    _coCount = {};
}

// Listeners run while the object is still active, so IsShown has not yet been changed by this call
// when they are told.
void UpgradeHeroPopup::Hide() {
    OnHideEvent.Invoke();
    GetGameObject()->SetActive(false);
}

void ShineEffect::RegisterFields(Engine::ComponentRegistration<ShineEffect>& r) {
    r.Field("_glowValue", &ShineEffect::_glowValue);
    r.Field("_shineWidth", &ShineEffect::_shineWidth);
    r.Field("_duration", &ShineEffect::_duration);
    r.Field("_shineMaterial", &ShineEffect::_shineMaterial);
}

// The sweep writes a copy of the material, given to the object's graphic, so
// two objects that share the material shine apart.
void ShineEffect::OwnMaterial() {
    // The flag limits copying to the first enable; later enables keep using the same copy.
    if (_ownsMaterial || !_shineMaterial)
        return;
    _ownsMaterial = true;
    _shineMaterial = std::make_shared<Engine::Material>(*_shineMaterial);
    if (auto* graphic = GetComponent<Engine::Graphic>())
        graphic->material = _shineMaterial;
}

void ShineEffect::OnEnable() {
    if (!_shineMaterial)
        return;
    // Must come before the writes below, or they would change the material that other objects
    // share.
    OwnMaterial();
    _shineMaterial->SetFloat(SHINE_GLOW_ID, _glowValue);
    _shineMaterial->SetFloat(SHINE_WIDTH_ID, _shineWidth);
    _coShine = StartCoroutine(CoShine());
}

// Ends the loop so that no further sweep starts while the object is disabled. The next enable
// starts a new loop.
void ShineEffect::OnDisable() {
    if (_coShine)
        StopCoroutine(_coShine);
    _coShine = {};
}

void ShineEffect::ShineEffectBlend(float location) {
    if (!_shineMaterial)
        return;
    // Width and glow are written at every step because the end of the previous sweep set both to
    // their minimum; writing the location alone would leave the shine dark.
    _shineMaterial->SetFloat(SHINE_GLOW_ID, _glowValue);
    _shineMaterial->SetFloat(SHINE_WIDTH_ID, _shineWidth);
    _shineMaterial->SetFloat(SHINE_LOCATION_ID, location);
}

// The wait runs from the start of one sweep to the start of the next. With a duration of 0.6 and a
// delay of 2 seconds, the shine rests for about 1.4 seconds. Keep the duration below the delay, or
// two sweeps write the same material at once.
Engine::Routine ShineEffect::CoShine() {
    Engine::Ref<ShineEffect> self(this);
    // The end callback holds the material itself, so it can reset the shine even when the
    // component is gone, while the step callback goes through a reference that it checks.
    std::shared_ptr<Engine::Material> material = _shineMaterial;
    while (true) {
        // A sweep already under way finishes even when the loop stops.
        DoTween::DOFloatAsync(
            START_ROTATION_VALUE, END_ROTATION_VALUE, _duration, ETweenCurveType::ShineCurve,
            [self](float value) {
                if (ShineEffect* shine = self.Get())
                    shine->ShineEffectBlend(value);
            },
            [material] {
                material->SetFloat(SHINE_WIDTH_ID, MIN_SHINE_WIDTH);
                material->SetFloat(SHINE_GLOW_ID, MIN_SHINE_GLOW);
            })
            .Forget();
        co_yield Engine::WaitForSecondsRealtime{DELAY_SECONDS};
    }
}

// An unknown name returns false and leaves the output as it was.
bool TryParseEnumName(std::string_view name, EButtonEffect& out) {
    if (name == "Click")
        out = EButtonEffect::Click;
    else if (name == "None")
        out = EButtonEffect::None;
    else
        return false;
    return true;
}

void ButtonTweenEffect::RegisterFields(Engine::ComponentRegistration<ButtonTweenEffect>& r) {
    r.Field("_effectType", &ButtonTweenEffect::_effectType);
    r.Field("_tweenCurve", &ButtonTweenEffect::_tweenCurve);
    r.Field("_btn", &ButtonTweenEffect::_btn);
    r.Field("_scale", &ButtonTweenEffect::_scale);
    r.Field("_duration", &ButtonTweenEffect::_duration);
}

void ButtonTweenEffect::Start() {
    // Without a button of its own choosing it animates the one it sits on.
    if (_btn.Get() == nullptr)
        _btn = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    if (!_sequencer)
        _sequencer = std::make_unique<Quarn::Tween::DoTweenSequence>(this);
    // With None the button keeps its other listeners and gets no press animation.
    if (_effectType == EButtonEffect::Click) {
        if (Engine::Button* button = _btn.Get())
            button->onClick.AddListener([this] { PressAnimation(); });
    }
}

// Scales the button to the pressed size and back, each way taking the full duration, so 0.1 gives
// a press of 0.2 seconds. A press during a running animation is ignored; otherwise the start scale
// could be read half-way through and the button would settle at the wrong size.
void ButtonTweenEffect::PressAnimation() {
    Engine::Button* button = _btn.Get();
    if (!_sequencer || _sequencer->IsPlaying() || button == nullptr)
        return;
    // The steps capture copies, so they do not read this component's fields when they run later.
    Engine::Ref<Engine::Transform> target(button->GetTransform());
    Engine::Vector3 from = button->GetTransform()->LocalScale();
    Engine::Vector3 pressed = _scale;
    float duration = _duration;
    ETweenCurveType curve = _tweenCurve;
    _sequencer
        ->Append([target, from, pressed, duration, curve] {
            return DoTween::DOScaleAsync(target.Get(), from, pressed, duration, curve);
        })
        .Append([target, from, pressed, duration, curve] {
            return DoTween::DOScaleAsync(target.Get(), pressed, from, duration, curve);
        });
    _sequencer->Play();
}

// Needs a button at the time of the call. When the button is left to be found by Start, a call
// before Start registers nothing.
void ButtonTweenEffect::AddListener(std::function<void()> action) {
    if (Engine::Button* button = _btn.Get()) {
        button->onClick.AddListener([action] {
            if (action)
                action();
        });
    }
}

void ButtonTweenEffect::Complete() {
    Engine::Button* button = _btn.Get();
    if (button != nullptr && button->GetGameObject()->ActiveInHierarchy())
        OnComplete.Invoke();
}

// Runs the click listeners as a real press would, including the press animation when the effect
// type is Click.
void ButtonTweenEffect::InvokeButtonEffect() {
    if (Engine::Button* button = _btn.Get())
        button->onClick.Invoke();
}

}  // namespace Quarn::Lobby
