/*
 * Fills a research bar frame by frame; when it is full, progress returns to zero, OnUpdateResearch
 * is raised and an icon rises while changing colour. Init reads the target and the rate,
 * StartResearch runs the routine that uses them, and Release stops it and drops the listeners. A
 * camp used again therefore needs Init before StartResearch.
 */
#include "game/stage/ResearchCamp.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "framework/core/VexilBuildSetting.h"
#include "framework/data/ConfigValues.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Stage {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

ZEMBRANT_REGISTER_COMPONENT(ResearchCamp, "ResearchCamp", ResearchCamp::RegisterFields(r));

void ResearchCamp::RegisterFields(Engine::ComponentRegistration<ResearchCamp>& r) {
    r.Field("_researchWorldUI", &ResearchCamp::_researchWorldUI);
    r.Field("_researchObject", &ResearchCamp::_researchObject);
    r.Field("_spawnObjectTF", &ResearchCamp::_spawnObjectTF);
}

const PlainFields<ResearchCamp::ResearchWorldUI>& ResearchCamp::ResearchWorldUI::Fields() {
    static const PlainFields<ResearchWorldUI> fields =
        PlainFields<ResearchWorldUI>("a research bar")
            .Field("_researchFill", &ResearchWorldUI::_researchFill);
    return fields;
}

// A max of zero gives an empty bar instead of a division by zero.
void ResearchCamp::ResearchWorldUI::UpdateFill(float current, float max) {
    if (Engine::Image* fill = _researchFill.Get())
        fill->fillAmount = max > 0.0f ? current / max : 0.0f;
}

void ResearchCamp::Init(bool isEvolve) {
    if (!isEvolve) {
        GetGameObject()->SetActive(false);
        return;
    }
    _currentResearch = 0.0f;
    if (Engine::Image* icon = _researchObject.Get())
        icon->GetGameObject()->SetActive(false);
    _needResearch = Vexil::Mendro::ConfigValues::GetFloatValue(
        Vexil::Mendro::ConfigValues::KEY_RESEARCH_NEED_COUNT);
    _researchRate = Quarn::Lobby::PlayableUpgradeHelper::PlayableResearchRate();
}

void ResearchCamp::Release() {
    // The routine has to stop before the target is zeroed: progress of 0 against a target of 0
    // would complete research on each frame.
    if (_coResearch) {
        StopCoroutine(_coResearch);
        _coResearch = {};
    }
    OnUpdateResearch.Clear();
    _currentResearch = 0.0f;
    _needResearch = 0.0f;
}

void ResearchCamp::StartResearch() {
    // A second routine would add to the same progress and double the speed.
    if (!_coResearch)
        _coResearch = StartCoroutine(Co_Research());
}

// A development build's shortcut; nothing reads the progress while the
// routine is not running.
void ResearchCamp::Update() {
    if (VexilFramework::Core::VexilBuildSetting::IsDevEnvironment() &&
        Engine::Input::GetKeyDown(Engine::KeyCode::Space))
        _currentResearch += SHORTCUT_PROGRESS;
}

Engine::Routine ResearchCamp::Co_Research() {
    while (true) {
        // Tested before adding, so a full bar is kept until the next frame. Progress above the
        // target is dropped: with a target of 10, 9.9 plus 0.3 gives 10.2, and the next frame
        // starts from 0.
        if (_currentResearch >= _needResearch) {
            _currentResearch = 0.0f;
            OnUpdateResearch.Invoke();
            GetResearchEffect();
        }
        _currentResearch += _researchRate * Engine::Time::DeltaTime();
        _researchWorldUI.UpdateFill(_currentResearch, _needResearch);
        co_yield nullptr;
    }
}

void ResearchCamp::GetResearchEffect() {
    Engine::Image* icon = _researchObject.Get();
    if (icon == nullptr)
        return;
    Engine::Transform* tf = icon->GetTransform();
    // The previous move left the icon one unit higher, so it goes back to the spawn point first.
    if (Engine::Transform* at = _spawnObjectTF.Get())
        tf->SetPosition(at->Position());
    icon->GetGameObject()->SetActive(true);
    DoTween::DOColorAsync(icon, ENABLE_COLOR.ToColor(), DISABLE_COLOR.ToColor(), 1.0f,
                          ETweenCurveType::EaseInSine, {}, DestroyCancellationToken())
        .Forget();
    // The callback runs when the one-second move ends, so it checks a Ref instead of keeping a raw
    // pointer to an icon that may be gone.
    Engine::Ref<Engine::Image> shown(icon);
    Engine::Vector3 from = tf->Position();
    DoTween::DOMoveAsyncTimeBase(
        tf, from, from + Engine::Vector3(0.0f, 1.0f, 0.0f), 1.0f, ETweenCurveType::Linear,
        [shown] {
            if (Engine::Image* done = shown.Get())
                done->GetGameObject()->SetActive(false);
        },
        DestroyCancellationToken())
        .Forget();
}

}  // namespace Quarn::Stage
