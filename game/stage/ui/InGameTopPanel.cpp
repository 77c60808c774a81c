/*
 * Drives the top bar from Init to Release. Init resets both counters, shows the bar and queues the
 * fade of the stage name; the two update methods then write totals they are given, adding nothing
 * up themselves. The diamond counter is hidden by a delayed task that each new diamond replaces,
 * with _ctsDiamond holding the current one. Release ends both the task and the fade before hiding
 * the bar.
 */
#include "game/stage/ui/InGameTopPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "framework/localization/TranslationsUtil.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Stage {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

ZEMBRANT_REGISTER_COMPONENT(InGameTopPanel, "InGameTopPanel", InGameTopPanel::RegisterFields(r));

void InGameTopPanel::RegisterFields(Engine::ComponentRegistration<InGameTopPanel>& r) {
    r.Field("coinRTF", &InGameTopPanel::coinRTF);
    r.Field("_diamondRTF", &InGameTopPanel::_diamondRTF);
    r.Field("_currencyGetCoin", &InGameTopPanel::_currencyGetCoin);
    r.Field("_currencyGetDiamond", &InGameTopPanel::_currencyGetDiamond);
    r.Field("_stageName", &InGameTopPanel::_stageName);
    r.Field("_coinAnimator", &InGameTopPanel::_coinAnimator);
    r.Field("_diamondAnimator", &InGameTopPanel::_diamondAnimator);
    r.Field("_diamondPanel", &InGameTopPanel::_diamondPanel);
}

void InGameTopPanel::Init(const std::string& stageName) {
    Engine::Text* name = _stageName.Get();
    if (name != nullptr)
        TranslationsUtil::TranslateText(name, stageName, 2);
    if (Engine::Text* coin = _currencyGetCoin.Get())
        coin->SetText("0");
    if (Engine::Text* diamond = _currencyGetDiamond.Get())
        diamond->SetText("0");
    if (Engine::GameObject* panel = _diamondPanel.Get())
        panel->SetActive(false);
    // Done before the check for a name text, so a bar without one still shows its counters.
    GetGameObject()->SetActive(true);
    if (name == nullptr)
        return;
    Engine::Color shown = name->color;
    Engine::Color faded = shown;
    faded.a = 0.0f;
    auto toBytes = [](Engine::Color c) {
        // The cast cuts the fraction off, so 0.5 is added to round to the nearest byte: 0.5
        // becomes 128 and 1.0 becomes 255. Components are expected between 0 and 1.
        auto byte = [](float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); };
        return Quarn::Util::Color32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    };
    Engine::Ref<Engine::Text> text(name);
    _nameFade = std::make_unique<Quarn::Tween::DoTweenSequence>(this);
    _nameFade->Delay(NAME_SHOWN_TIME);
    Engine::CancellationToken token = DestroyCancellationToken();
    // Runs only after the delay, when the text may be gone; the Ref is therefore checked then, and
    // a missing text counts as a finished step. The name is fully faded about 3 s after Init.
    _nameFade->Append([text, from = toBytes(shown), to = toBytes(faded), token] {
        Engine::Text* target = text.Get();
        if (target == nullptr)
            return Engine::Task<void>::CompletedTask();
        return DoTween::DOTextColorAsync(target, from, to, NAME_FADE_TIME, ETweenCurveType::Linear,
                                         {}, token);
    });
    _nameFade->Play();
}

void InGameTopPanel::UpdateCoinTMP(int value) {
    if (Engine::Animator* animator = _coinAnimator.Get())
        animator->SetTrigger(ANIM_SHOW);
    if (Engine::Text* coin = _currencyGetCoin.Get())
        coin->SetText(VexilFramework::Util::Format("{0}", value));
}

void InGameTopPanel::UpdateDiamondTMP(int value) {
    if (Engine::GameObject* panel = _diamondPanel.Get())
        panel->SetActive(true);
    // The wait of the previous diamond has to end first. With diamonds at 0 s and 0.6 s, the first
    // wait would otherwise hide the panel at 1.0 s instead of 1.6 s.
    StopDiamondTimer();
    _ctsDiamond = std::make_unique<Engine::CancellationTokenSource>();
    HideDiamondLater(_ctsDiamond->Token()).Forget();
    if (Engine::Animator* animator = _diamondAnimator.Get())
        animator->SetTrigger(ANIM_SHOW);
    if (Engine::Text* diamond = _currencyGetDiamond.Get())
        diamond->SetText(VexilFramework::Util::Format("{0}", value));
}

Engine::Task<void> InGameTopPanel::HideDiamondLater(Engine::CancellationToken token) {
    auto wait = Engine::Delay(DIAMOND_SHOWN_TIME, Engine::DelayType::Scaled, token);
    co_await wait;
    if (Engine::GameObject* panel = _diamondPanel.Get())
        panel->SetActive(false);
}

void InGameTopPanel::StopDiamondTimer() {
    // Emptying the member before cancelling makes a repeated call, as from Release and then
    // OnDestroy, do nothing.
    std::unique_ptr<Engine::CancellationTokenSource> running = std::move(_ctsDiamond);
    if (running)
        running->Cancel();
}

void InGameTopPanel::Release() {
    StopDiamondTimer();
    if (_nameFade)
        _nameFade->Kill();
    GetGameObject()->SetActive(false);
}

}  // namespace Quarn::Stage
