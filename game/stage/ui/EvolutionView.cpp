/*
 * Shows an evolved unit's picture and runs a glow over it by animating one float on a material.
 * Show stores the new sprite and opens the view, Change puts that sprite on the image, and
 * ShowGlow starts the particles and the glow. Nothing here pauses the game; Hide only resumes it,
 * so the pause belongs to whoever opens the view.
 */
#include "game/stage/ui/EvolutionView.h"

#include "engine/assets/Asset.h"
#include "engine/assets/AssetFields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/tween/DoTween.h"
#include "presentation/util/TimeUtil.h"

namespace Quarn::Stage {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

ZEMBRANT_REGISTER_COMPONENT(EvolutionView, "EvolutionView", EvolutionView::RegisterFields(r));

void EvolutionView::RegisterFields(Engine::ComponentRegistration<EvolutionView>& r) {
    r.Field("_evolutionUnitImage", &EvolutionView::_evolutionUnitImage);
    r.Field("_vfx", &EvolutionView::_vfx);
    r.Field("_glowMaterial", &EvolutionView::_glowMaterial);
    r.Field("_duration", &EvolutionView::_duration);
    r.Field("_exitButton", &EvolutionView::_exitButton);
}

void EvolutionView::Init() {
    ShineEffectBlend(GLOW_INTENSITY_MIN);
    if (Engine::Button* exit = _exitButton.Get())
        exit->onClick.AddListener([this] { Hide(); });
    GetGameObject()->SetActive(false);
}

// The picture stays as it was until Change is called, so the swap can be timed against the glow.
void EvolutionView::Show(const std::shared_ptr<Engine::Sprite>& sprite) {
    _nextUnitThumbnail = sprite;
    GetGameObject()->SetActive(true);
}

void EvolutionView::Change() {
    if (Engine::Image* image = _evolutionUnitImage.Get())
        image->sprite = _nextUnitThumbnail;
}

void EvolutionView::ShineEffectBlend(float value) {
    if (_glowMaterial)
        _glowMaterial->SetFloat(GLOW_INTENSITY, value);
}

// Raises the glow, holds it for a second and lowers it again, two seconds in all with the default
// _duration of 0.5. The view can go away during a wait, so the duration is copied up front and the
// blend reaches the view through a Ref.
Engine::Task<void> EvolutionView::Glow(Engine::CancellationToken token) {
    Engine::Ref<EvolutionView> self(this);
    float duration = _duration;
    auto blend = [self](float value) {
        if (EvolutionView* view = self.Get())
            view->ShineEffectBlend(value);
    };
    co_await DoTween::DOFloatAsync(GLOW_INTENSITY_MIN, GLOW_INTENSITY_MAX, duration,
                                   ETweenCurveType::EaseInSine, blend, {}, token);
    co_await Engine::Delay(1.0, Engine::DelayType::Realtime, token);
    co_await DoTween::DOFloatAsync(GLOW_INTENSITY_MAX, GLOW_INTENSITY_MIN, duration,
                                   ETweenCurveType::EaseInSine, blend, {}, token);
}

void EvolutionView::ShowGlow() {
    if (Engine::ParticleSystem* vfx = _vfx.Get())
        vfx->Play();
    // Tied to the view's destruction, not to Hide, so closing the view does not cancel a running
    // glow.
    Glow(DestroyCancellationToken()).Forget();
}

void EvolutionView::Hide() {
    Quarn::Util::TimeUtil::ResumeTime();
    GetGameObject()->SetActive(false);
}

}  // namespace Quarn::Stage
