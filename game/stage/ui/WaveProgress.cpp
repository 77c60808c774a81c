/*
 * Runs a small pool of icons that slide along a strip. Init clones a template icon into an idle
 * queue, SetWaveProgress takes the front icon and launches it, and the icon's hide event brings it
 * back through HideProgress when the slide ends. Init has to come first, since with an empty queue
 * a wave is not shown.
 */
#include "game/stage/ui/WaveProgress.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(ProgressIcon, "ProgressIcon", ProgressIcon::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(WaveProgress, "WaveProgress", WaveProgress::RegisterFields(r));

void ProgressIcon::RegisterFields(Engine::ComponentRegistration<ProgressIcon>& r) {
    r.Field("_icon", &ProgressIcon::_icon);
    r.Field("_countText", &ProgressIcon::_countText);
    r.Field("_eliteIcon", &ProgressIcon::_eliteIcon);
}

void ProgressIcon::Show(const std::shared_ptr<Engine::Sprite>& sprite, int count, float time,
                        bool isElite, Engine::Vector3 start, Engine::Vector3 end) {
    if (Engine::GameObject* elite = _eliteIcon.Get())
        elite->SetActive(isElite);
    if (Engine::Image* icon = _icon.Get()) {
        icon->sprite = sprite;
        icon->GetTransform()->SetPosition(start);
    }
    if (Engine::Text* text = _countText.Get())
        text->SetText(VexilFramework::Util::Format("x{0}", count));
    GetGameObject()->SetActive(true);
    // The slide may outlast the icon, so the callback holds a Ref instead of a raw pointer and
    // does nothing once Get gives null.
    Engine::Ref<ProgressIcon> self(this);
    Quarn::Tween::DoTween::DOMoveAsyncTimeBase(
        GetTransform(), start, end, time, Quarn::Tween::ETweenCurveType::Linear,
        [self] {
            if (ProgressIcon* icon = self.Get()) {
                // Raised from a copy, so a handler that changes OnHideEvent does not disturb the
                // call under way.
                Engine::Event<void(ProgressIcon*)> hide = icon->OnHideEvent;
                hide.Invoke(icon);
            }
        },
        DestroyCancellationToken())
        .Forget();
}

void WaveProgress::RegisterFields(Engine::ComponentRegistration<WaveProgress>& r) {
    r.Field("_originProgress", &WaveProgress::_originProgress);
    r.Field("_startWaveTF", &WaveProgress::_startWaveTF);
    r.Field("_endWaveTF", &WaveProgress::_endWaveTF);
}

void WaveProgress::Init() {
    ProgressIcon* origin = _originProgress.Get();
    if (origin == nullptr)
        return;
    // The template is only copied from: it stays hidden and never joins the queue.
    origin->GetGameObject()->SetActive(false);
    for (int i = 0; i < PROGRESS_COUNT; ++i) {
        ProgressIcon* icon = Engine::Instantiate(origin, GetTransform());
        // Subscribed once per clone and kept across trips, so every finished slide requeues its
        // icon.
        icon->OnHideEvent.Add([this](ProgressIcon* hidden) { HideProgress(hidden); });
        icon->GetGameObject()->SetActive(false);
        _progressQueue.emplace_back(icon);
    }
}

void WaveProgress::SetWaveProgress(const std::shared_ptr<Engine::Sprite>& sprite, int count,
                                   float time, bool isElite) {
    // With three icons, a fourth wave that comes while three are still sliding is dropped, not
    // kept for later.
    if (_progressQueue.empty())
        return;
    ProgressIcon* icon = _progressQueue.front().Get();
    _progressQueue.pop_front();
    Engine::Transform* start = _startWaveTF.Get();
    Engine::Transform* end = _endWaveTF.Get();
    if (icon == nullptr || start == nullptr || end == nullptr)
        return;
    icon->Show(sprite, count, time, isElite, start->Position(), end->Position());
}

void WaveProgress::HideProgress(ProgressIcon* icon) {
    if (icon == nullptr)
        return;
    icon->GetGameObject()->SetActive(false);
    // Joins at the back, so the icon that has been idle longest is used next.
    _progressQueue.emplace_back(icon);
}

}  // namespace Quarn::Stage
