/*
 * Shows a hero's health as a bar and a number, and runs a separate timed fill for the wave bar.
 * Widgets are looked up at each use, and a missing one is skipped. _coWaveFill owns the
 * cancellation of the current fill, which is stopped when a new one starts, when the canvas hides
 * and when it is destroyed.
 */
#include "game/stage/hero/HeroWorldCanvas.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Stage {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

HeroWorldCanvas::HeroWorldCanvas(Engine::GameObject* parent, Engine::Image* healthBarFill,
                                 Engine::Text* healthTMP)
    : _parent(parent), _healthBarFill(healthBarFill), _healthTMP(healthTMP) {}

HeroWorldCanvas::~HeroWorldCanvas() {
    // The fill's completion callback points into this object, at OnWarningPanel, so the fill must
    // not outlive it.
    StopWaveFill();
}

const PlainFields<HeroWorldCanvas>& HeroWorldCanvas::Fields() {
    // Built on the first call and shared by all canvases afterwards.
    static const PlainFields<HeroWorldCanvas> fields =
        PlainFields<HeroWorldCanvas>("a hero's world canvas")
            .Field("_parent", &HeroWorldCanvas::_parent)
            .Field("_healthBarFill", &HeroWorldCanvas::_healthBarFill)
            .Field("_healthTMP", &HeroWorldCanvas::_healthTMP)
            .Field("_waveBarParent", &HeroWorldCanvas::_waveBarParent)
            .Field("_waveBarFill", &HeroWorldCanvas::_waveBarFill);
    return fields;
}

void HeroWorldCanvas::Init(int health, Engine::Quaternion) {
    if (Engine::GameObject* wave = _waveBarParent.Get())
        wave->SetActive(false);
    if (Engine::Text* text = _healthTMP.Get())
        text->SetText(std::to_string(health));
    if (Engine::Image* fill = _healthBarFill.Get())
        fill->fillAmount = health > 0 ? 1.0f : 0.0f;
    if (health <= 0)
        ReportNoMaximum();
}

void HeroWorldCanvas::ReportNoMaximum() {
    // Hit can come here again and again for the same hero, so the flag keeps the log to one line.
    if (_reportedNoMaximum)
        return;
    _reportedNoMaximum = true;
    Engine::Log::Error("HeroWorldCanvas: a hero without maximum health shows an empty bar");
}

void HeroWorldCanvas::Hit(float current, float max) {
    float fill = 0.0f;
    // Dividing only by a positive maximum keeps infinity and NaN out of the bar: 30 of 120 fills
    // 0.25, while 30 of 0 leaves it at 0.
    if (max > 0.0f) {
        fill = current / max;
    } else {
        ReportNoMaximum();
    }
    if (Engine::Image* bar = _healthBarFill.Get())
        bar->fillAmount = fill;
    if (Engine::Text* text = _healthTMP.Get())
        text->SetText(VexilFramework::Util::Format("{0}", current));
}

void HeroWorldCanvas::StopWaveFill() {
    // Empty until the first wave fill, when there is nothing to stop.
    if (_coWaveFill)
        DoTween::StopTween(_coWaveFill);
}

void HeroWorldCanvas::Hide() {
    // Stopped first, so a hidden canvas does not raise the warning later.
    StopWaveFill();
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(false);
}

void HeroWorldCanvas::ShowWaveFill(float waveTime) {
    Engine::GameObject* wave = _waveBarParent.Get();
    Engine::Image* fill = _waveBarFill.Get();
    if (wave == nullptr || fill == nullptr)
        return;
    wave->SetActive(true);
    fill->fillAmount = 0.0f;
    // The old fill has to stop before its token source is replaced below; otherwise it would run
    // on beside the new one, and its completion would hide the bar too early.
    StopWaveFill();
    _coWaveFill = std::make_unique<Engine::CancellationTokenSource>();
    Engine::Ref<Engine::GameObject> waveRef(wave);
    Engine::Event<void()>* warning = &OnWarningPanel;
    DoTween::DOFillAmountAsync(
        fill, 0.0f, 1.0f, waveTime, ETweenCurveType::Linear,
        [waveRef, warning] {
            if (Engine::GameObject* bar = waveRef.Get())
                bar->SetActive(false);
            warning->Invoke();
        },
        _coWaveFill->Token())
        .Forget();
}

void HeroWorldCanvas::SetParent(Engine::Transform* parent) {
    if (Engine::GameObject* bar = _parent.Get())
        bar->GetTransform()->SetParent(parent, true);
}

}  // namespace Quarn::Stage
