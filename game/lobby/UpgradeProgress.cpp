/*
 * Drives one progress bar: places it, fills its image and makes its material glow. Init or Refresh
 * comes first, since both set, through Place, the maximum that SetFillAmount divides by, and Init
 * alone makes the material the glow needs. An animated fill keeps its target and callbacks in
 * _fill while AnimateFill moves the image; EndFill then settles the result, whether the routine
 * ran out or FinishFill cut it short. The glow runs apart from the fill, under its own
 * cancellation source.
 */
#include "game/lobby/UpgradeProgress.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Lobby {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

ZEMBRANT_REGISTER_COMPONENT(UpgradeProgress, "UpgradeProgress", UpgradeProgress::RegisterFields(r));

void UpgradeProgress::RegisterFields(Engine::ComponentRegistration<UpgradeProgress>& r) {
    r.Field("_rect", &UpgradeProgress::_rect);
    r.Field("_fillImg", &UpgradeProgress::_fillImg);
    r.Field("_checkOBJ", &UpgradeProgress::_checkOBJ);
    r.Field("_id", &UpgradeProgress::_id);
}

void UpgradeProgress::Place(int progressIndex, float posX, float width, int maxLevel) {
    _progressIndex = progressIndex;
    if (Engine::RectTransform* rect = _rect.Get()) {
        rect->SetAnchoredPosition({posX, rect->AnchoredPosition().y});
        rect->SetSizeDelta({width, rect->SizeDelta().y});
    }
    _maxLevel = maxLevel;
}

void UpgradeProgress::Init(int progressIndex, float posX, float width, int maxLevel,
                           bool isUnlocked) {
    Place(progressIndex, posX, width, maxLevel);
    if (Engine::GameObject* check = _checkOBJ.Get())
        check->SetActive(isUnlocked);
    if (Engine::Image* fill = _fillImg.Get()) {
        _glowMaterial = fill->material ? std::make_shared<Engine::Material>(*fill->material)
                                       : std::make_shared<Engine::Material>();
        fill->material = _glowMaterial;
        fill->fillAmount = 0.0f;
    }
    GetGameObject()->SetActive(true);
}

// Keeps the material made by Init and does not activate the object, so a bar put away by Hide
// stays hidden.
void UpgradeProgress::Refresh(int progressIndex, float posX, float width, int maxLevel) {
    Place(progressIndex, posX, width, maxLevel);
    if (Engine::GameObject* check = _checkOBJ.Get())
        check->SetActive(false);
    if (Engine::Image* fill = _fillImg.Get())
        fill->fillAmount = 0.0f;
}

void UpgradeProgress::Hide() {
    GetGameObject()->SetActive(false);
}

float UpgradeProgress::FillAmount() const {
    Engine::Image* fill = _fillImg.Get();
    return fill != nullptr ? fill->fillAmount : 0.0f;
}

bool UpgradeProgress::IsChecked() const {
    Engine::GameObject* check = _checkOBJ.Get();
    return check != nullptr && check->ActiveSelf();
}

void UpgradeProgress::SetFillAmount(bool isInit, float current, std::function<void()> onComplete,
                                    std::function<void()> doneCallback) {
    // A bar of no rows is full as soon as anything is in it.
    float target = _maxLevel > 0 ? current / static_cast<float>(_maxLevel) : 1.0f;
    if (isInit) {
        if (Engine::Image* fill = _fillImg.Get())
            fill->fillAmount = target;
        if (doneCallback)
            doneCallback();
        return;
    }
    // A fill that is replaced is stopped without EndFill, so its callbacks never run.
    if (_coFill)
        StopCoroutine(_coFill);
    _coFill = {};
    if (!GetGameObject()->ActiveInHierarchy())
        return;
    GlowFill();
    // Stored before the routine starts because its end action calls EndFill, which reads the
    // target and callbacks from here.
    _fill = Fill{target, std::move(onComplete), std::move(doneCallback)};
    _coFill = StartCoroutine(AnimateFill(_fillImg, target, [this] { EndFill(); }));
}

Engine::Routine AnimateFill(Engine::Ref<Engine::Image> image, float target,
                            std::function<void()> end) {
    float t = 0.0f;
    while (t < UpgradeProgress::FILL_TIME) {
        // The first pass moves nothing, as t is 0. At t = 0.25 the share is 0.5, so a fill of 0.2
        // heading for 0.8 goes to 0.5. The share stays below 1 inside the loop, so landing on the
        // exact target is left to `end`.
        if (Engine::Image* fill = image.Get())
            fill->fillAmount += Engine::Mathf::Clamp01(t / UpgradeProgress::FILL_TIME) *
                                (target - fill->fillAmount);
        t += Engine::Time::DeltaTime();
        co_yield nullptr;
    }
    if (end)
        end();
}

void UpgradeProgress::EndFill() {
    _coFill = {};
    // Handle and record are cleared before the callbacks run, so a callback may start a new fill
    // without losing it here.
    Fill fill = std::move(_fill);
    _fill = Fill{};
    if (Engine::Image* image = _fillImg.Get())
        image->fillAmount = fill.target;
    // With no image FillAmount gives 0, so onComplete is skipped while doneCallback still runs.
    if (FillAmount() >= 1.0f && fill.onComplete)
        fill.onComplete();
    if (fill.doneCallback)
        fill.doneCallback();
}

void UpgradeProgress::FinishFill() {
    // Without this check an idle bar would be set to the target in _fill, which is 0 after a
    // finished fill.
    if (!IsFilling())
        return;
    StopCoroutine(_coFill);
    EndFill();
}

void UpgradeProgress::ChangeRewardBoxImage(const std::shared_ptr<Engine::Sprite>&) {
    if (Engine::GameObject* check = _checkOBJ.Get())
        check->SetActive(true);
}

void UpgradeProgress::GlowEffectBlend(float value) {
    if (_glowMaterial)
        _glowMaterial->SetFloat(GLOW_ID, value);
}

Engine::Task<void> RunFillGlow(std::shared_ptr<Engine::Material> material,
                               Engine::CancellationToken token) {
    auto write = [material](float v) { material->SetFloat(UpgradeProgress::GLOW_ID, v); };
    try {
        auto rise = DoTween::DOFloatAsync(0.0f, 0.5f, 0.25f, ETweenCurveType::EaseOutQuint, write,
                                          {}, token);
        co_await rise;
        // Created only after the rise is done, so the two tweens do not write the property
        // together; a whole glow takes 0.375 seconds.
        auto fall = DoTween::DOFloatAsync(0.5f, 0.0f, 0.125f, ETweenCurveType::EaseOutQuint, write,
                                          {}, token);
        co_await fall;
    } catch (const Engine::OperationCanceled&) {
        // A newer glow took over.
    }
}

void UpgradeProgress::GlowFill() {
    if (_ctsGlow)
        _ctsGlow->Cancel();
    _ctsGlow = std::make_unique<Engine::CancellationTokenSource>();
    if (_glowMaterial)
        RunFillGlow(_glowMaterial, _ctsGlow->Token()).Forget();
}

}  // namespace Quarn::Lobby
