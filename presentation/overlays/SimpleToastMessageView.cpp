/*
 * Animates one toast with three parts that run side by side: a rise, a two-step scale pop and a
 * fade coroutine. ShowMessageView places the toast, sets its text, starts all three and returns.
 * The fade alone decides when the toast is over, and its end calls doneCallback. The tweens carry
 * the destroy token, which ties them to the life of this object.
 */
#include "presentation/overlays/SimpleToastMessageView.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/localization/TranslationsUtil.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::SimpleToastMessage {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

ZEMBRANT_REGISTER_COMPONENT(SimpleToastMessageView, "SimpleToastMessageView",
                            SimpleToastMessageView::RegisterFields(r));

void SimpleToastMessageView::RegisterFields(
    Engine::ComponentRegistration<SimpleToastMessageView>& r) {
    r.Field("_rect", &SimpleToastMessageView::_rect);
    r.Field("_canvasGroup", &SimpleToastMessageView::_canvasGroup);
    r.Field("_tmpMessage", &SimpleToastMessageView::_tmpMessage);
}

Engine::RectTransform* SimpleToastMessageView::Rect() const {
    return _rect.Get();
}

Engine::CanvasGroup* SimpleToastMessageView::Group() const {
    return _canvasGroup.Get();
}

Engine::Text* SimpleToastMessageView::Message() const {
    return _tmpMessage.Get();
}

void SimpleToastMessageView::ShowMessageView(const std::string& message,
                                             Engine::Vector2 anchoredPosition,
                                             std::function<void()> doneCallback) {
    // The newest toast draws on top of the others.
    GetTransform()->SetAsLastSibling();
    Engine::RectTransform* rect = _rect.Get();
    if (rect != nullptr)
        rect->SetAnchoredPosition(anchoredPosition);
    if (Engine::Text* text = _tmpMessage.Get())
        TranslationsUtil::TranslateText(text, message, 2);
    if (rect != nullptr) {
        // The rise ends at x = 0 whatever the toast's own x.
        Engine::Vector2 top(0.0f, anchoredPosition.y + TWEEN_MOVE_POS_Y);
        // A toast shown at (100, 200) moves to (0, 250). Forget lets the tween run on its own, so
        // the pop and the fade start without waiting for it.
        DoTween::DOMoveAsyncUnscaleTime(rect, rect->AnchoredPosition(), top, MOVE_TIME,
                                        ETweenCurveType::EaseOutSine, {},
                                        DestroyCancellationToken())
            .Forget();
    }
    PlayPop();
    // Showing the view again before its fade has ended stops that fade, and the callback of the
    // stopped run is not called.
    if (_coFade)
        StopCoroutine(_coFade);
    _coFade = StartCoroutine(CoFade(std::move(doneCallback)));
}

void SimpleToastMessageView::PlayPop() {
    // Made on the first show and kept, since a pooled view is shown many times.
    if (!_sequence)
        _sequence = std::make_unique<Quarn::Tween::DoTweenSequence>(this);
    Engine::Transform* tf = GetTransform();
    Engine::CancellationToken token = DestroyCancellationToken();
    Engine::Vector3 popped(TWEEN_SCALE, TWEEN_SCALE, TWEEN_SCALE);
    // Each step is a lambda, so its tween is created when the sequence calls the step, not when it
    // is appended.
    _sequence->Append([tf, popped, token] {
        return DoTween::DOScaleAsync(tf, Engine::Vector3::One(), popped, SCALE_TIME,
                                     ETweenCurveType::EaseOutSine, {}, token);
    });
    // LocalScale is read inside the lambda, so the way back starts from the scale the toast has at
    // that moment instead of the one it had when the step was appended.
    _sequence->Append([tf, token] {
        return DoTween::DOScaleAsync(tf, tf->LocalScale(), Engine::Vector3::One(), SCALE_TIME,
                                     ETweenCurveType::EaseOutSine, {}, token);
    });
    _sequence->Play();
}

Engine::Routine SimpleToastMessageView::CoFade(std::function<void()> doneCallback) {
    float remaining = ACTIVE_TIME;
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
        group->alpha = 1.0f;
    while (remaining > 0.0f) {
        remaining -= Engine::Time::DeltaTime();
        // The seconds left serve directly as the alpha: from 2.0 down to 1.0 the clamp holds it at
        // 1, and with 0.4 s left it is 0.4.
        if (Engine::CanvasGroup* group = _canvasGroup.Get())
            group->alpha = std::clamp(remaining, 0.0f, 1.0f);
        co_yield nullptr;
    }
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
        group->alpha = 0.0f;
    // Cleared before the callback: if the callback led to this view being shown again, clearing
    // afterwards would wipe the handle of the new fade.
    _coFade = {};
    if (doneCallback)
        doneCallback();
}

}  // namespace Quarn::SimpleToastMessage
