/*
 * Shows a message and fades its canvas group out in a coroutine. ShowMessageView sets the text at
 * once and restarts CoFade, which waits, makes the group opaque and then lowers its alpha frame by
 * frame.
 */
#include "presentation/overlays/SimpleToastMessageButtonView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "presentation/util/CoroutineUtil.h"

namespace Util::SimpleToast {

ZEMBRANT_REGISTER_COMPONENT(SimpleToastMessageButtonView, "SimpleToastMessageButtonView",
                            SimpleToastMessageButtonView::RegisterFields(r));

void SimpleToastMessageButtonView::RegisterFields(
    Engine::ComponentRegistration<SimpleToastMessageButtonView>& r) {
    r.Field("_closeButton", &SimpleToastMessageButtonView::_closeButton);
    r.Field("_tmpMessage", &SimpleToastMessageButtonView::_tmpMessage);
    r.Field("_canvasGroup", &SimpleToastMessageButtonView::_canvasGroup);
}

void SimpleToastMessageButtonView::ShowMessageView(const std::string& message) {
    if (Engine::Text* text = _tmpMessage.Get())
        text->SetText(message);
    // A message shown during a fade starts the wait and the fade afresh; two running coroutines
    // would both write the alpha.
    if (_coFade)
        StopCoroutine(_coFade);
    _coFade = StartCoroutine(CoFade());
}

Engine::Routine SimpleToastMessageButtonView::CoFade() {
    // The alpha keeps its earlier value during the wait, which is 0 after a completed fade.
    co_yield Quarn::Util::CoroutineUtil::Wait_500ms;
    float remaining = DURATION_TIME;
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
        group->alpha = 1.0f;
    while (remaining > 0.0f) {
        // Time is taken off before the alpha is set: a first frame of 0.25 s gives 0.75, and an
        // overshoot below zero is clamped to 0.
        remaining -= Engine::Time::DeltaTime();
        // A straight fade over the whole duration.
        if (Engine::CanvasGroup* group = _canvasGroup.Get())
            group->alpha = std::clamp(remaining / DURATION_TIME, 0.0f, 1.0f);
        co_yield nullptr;
    }
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
        group->alpha = 0.0f;
    _coFade = {};
}

}  // namespace Util::SimpleToast
