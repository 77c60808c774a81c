/*
 * Draws the loading cover by running one colour fade at a time on a single image. FadeIn and
 * FadeOut both stop the running fade, activate the object and start CoFade; FadeOut also wraps the
 * caller's callback so that the object is hidden afterwards. _coFade holds the running fade and is
 * empty when there is none.
 */
#include "presentation/overlays/SimpleLoadingView.h"

#include <cstdint>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/util/CameraUtil.h"

namespace Quarn::SimpleLoading {
namespace {

using Quarn::Util::Color32;

// Byte by byte, each channel cut to a whole byte, as 8-bit colours blend.
uint8_t Channel(uint8_t from, uint8_t to, float c) {
    // The difference is signed, so a channel can fall: from 255 to 0 at c = 0.25 gives 255 - 63.75
    // = 191.25, stored as 191. The caller keeps c within 0 to 1, which keeps the result within a
    // byte.
    return static_cast<uint8_t>(static_cast<float>(from) +
                                static_cast<float>(static_cast<int>(to) - from) * c);
}

Color32 Interpolate(Color32 start, Color32 end, float c) {
    return {Channel(start.r, end.r, c), Channel(start.g, end.g, c), Channel(start.b, end.b, c),
            Channel(start.a, end.a, c)};
}

}  // namespace

ZEMBRANT_REGISTER_COMPONENT(SimpleLoadingView, "SimpleLoadingView",
                            SimpleLoadingView::RegisterFields(r));

void SimpleLoadingView::RegisterFields(Engine::ComponentRegistration<SimpleLoadingView>& r) {
    r.Field("_canvas", &SimpleLoadingView::_canvas);
    r.Field("_dimd", &SimpleLoadingView::_dimd);
    r.Field("_curve", &SimpleLoadingView::_curve);
}

Engine::Canvas* SimpleLoadingView::Canvas() const {
    return _canvas.Get();
}

Engine::Image* SimpleLoadingView::Dimd() const {
    return _dimd.Get();
}

void SimpleLoadingView::Init() {
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = Quarn::Util::CameraUtil::MainCamera();
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = SORTING_ORDER;
    }
    GetGameObject()->SetActive(false);
}

void SimpleLoadingView::FadeIn(Color32 startColor, std::function<void()> donecallback) {
    StopFade();
    // Init and a finished FadeOut leave the object inactive, so it is shown again before the fade
    // starts.
    GetGameObject()->SetActive(true);
    _coFade = StartCoroutine(CoFade(startColor, FADE_IN, std::move(donecallback)));
}

void SimpleLoadingView::FadeOut(std::function<void()> donecallback) {
    StopFade();
    GetGameObject()->SetActive(true);
    // The caller's callback runs while the cover is still active; hiding comes last.
    auto completion = [this, done = std::move(donecallback)] {
        if (done)
            done();
        GetGameObject()->SetActive(false);
    };
    _coFade = StartCoroutine(CoFade(FADE_IN, FADE_OUT, std::move(completion)));
}

void SimpleLoadingView::StopFade() {
    if (_coFade)
        StopCoroutine(_coFade);
    _coFade = {};
}

Engine::Routine SimpleLoadingView::CoFade(Color32 start, Color32 end, std::function<void()> done) {
    float elapsed = 0.0f;
    while (elapsed < DIMD_DURATION) {
        // The colour is set before the time advances, so progress starts at 0. With the linear
        // curve and frames of 0.1 s, c takes the values 0, 0.25, 0.5 and 0.75, and then the loop
        // ends.
        float c = Engine::Mathf::Clamp01(_curve.Evaluate(elapsed / DIMD_DURATION));
        if (Engine::Image* dimd = _dimd.Get())
            dimd->color = Interpolate(start, end, c).ToColor();
        elapsed += Engine::Time::DeltaTime();
        co_yield nullptr;
    }
    // No last step sets the end colour: the view is hidden or stays covered.
    _coFade = {};
    // The handle is already empty here, so a callback that starts another fade finds nothing to
    // stop, and its new handle is not wiped afterwards.
    if (done)
        done();
}

}  // namespace Quarn::SimpleLoading
