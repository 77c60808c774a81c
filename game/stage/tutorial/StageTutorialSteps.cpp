/*
 * Runs the stage's tutorial steps, which take turns through TutorialManager's queue. A step
 * registers in Initialize; most then wait in a coroutine started by StartStep, for instance for
 * enough food, before they highlight a button and pause the game. The press callback leads to
 * EndStep, which leaves the queue and may start a follow-up step. A step cut short goes through
 * LeaveQueue instead, reached from ReleaseSteps or OnDestroy, which undoes its wait, pause and
 * overlay.
 */
#include "game/stage/tutorial/StageTutorialSteps.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/UnitData.h"
#include "framework/localization/LocalizedText.h"
#include "game/data/ETutorial.h"
#include "game/data/ITutorialData.h"
#include "game/lobby/TutorialManager.h"
#include "game/lobby/TutorialOverlay.h"
#include "game/stage/InGameManager.h"
#include "game/units/StandardUnitInfo.h"
#include "game/units/UnitDataExtension.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "presentation/util/TimeUtil.h"

namespace Quarn::Tutorial {

using Quarn::Data::ETutorial;
using Quarn::Lobby::TutorialManager;

ZEMBRANT_REGISTER_COMPONENT(FirstADWatchTutorial, "FirstADWatchTutorial",
                            FirstADWatchTutorial::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(FirstUnitUpgradeTutorial, "FirstUnitUpgradeTutorial",
                            FirstUnitUpgradeTutorial::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(FirstUnitSpawnTutorial, "FirstUnitSpawnTutorial",
                            FirstUnitSpawnTutorial::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(FirstWorkerBuyTutorial, "FirstWorkerBuyTutorial",
                            FirstWorkerBuyTutorial::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(UpgradePanelOpenTutorial, "UpgradePanelOpenTutorial",
                            UpgradePanelOpenTutorial::RegisterFields(r));

void FirstADWatchTutorial::RegisterFields(Engine::ComponentRegistration<FirstADWatchTutorial>& r) {
    AddHighlightFields(r);
    r.Field("_firstUnitUpgradeTutorial", &FirstADWatchTutorial::_firstUnitUpgradeTutorial);
}
void FirstUnitUpgradeTutorial::RegisterFields(
    Engine::ComponentRegistration<FirstUnitUpgradeTutorial>& r) {
    AddHighlightFields(r);
}
void FirstUnitSpawnTutorial::RegisterFields(
    Engine::ComponentRegistration<FirstUnitSpawnTutorial>& r) {
    AddHighlightFields(r);
}
void FirstWorkerBuyTutorial::RegisterFields(
    Engine::ComponentRegistration<FirstWorkerBuyTutorial>& r) {
    AddHighlightFields(r);
}
void UpgradePanelOpenTutorial::RegisterFields(
    Engine::ComponentRegistration<UpgradePanelOpenTutorial>& r) {
    AddHighlightFields(r);
    r.Field("_firstUpgradeTutorial", &UpgradePanelOpenTutorial::_firstUpgradeTutorial);
    r.Field("_horizontalRect", &UpgradePanelOpenTutorial::_horizontalRect);
}

namespace {

// Polled by the waiting coroutines, so that a step does not highlight anything before the loading
// fade is over.
bool FadeDone() {
    return Quarn::SimpleLoading::SimpleLoadingManager::IsDone;
}

}  // namespace

// ---- shared -------------------------------------------------------------------

bool StageTutorialStep::IsQueued() const {
    // Compares addresses, so it asks about this very component and not about another step of the
    // same type.
    const auto& steps = TutorialManager::Steps();
    return std::find(steps.begin(), steps.end(), this) != steps.end();
}

bool StageTutorialStep::IsPausing() const {
    return Quarn::Util::TimeUtil::IsPausedBy(this);
}

// Each step holds its own pause, so a popup closed over the highlight does
// not run the stage behind it, and the step's end always gives it back.
void StageTutorialStep::PauseGame() {
    Quarn::Util::TimeUtil::PauseTime(this);
}

// The check lets several paths call this freely: a press callback resumes, EndStep resumes again,
// and the second call does nothing.
void StageTutorialStep::ResumeGame() {
    if (IsPausing())
        Quarn::Util::TimeUtil::ResumeTime(this);
}

// Emptying the handle matters beyond the stop itself: the spawn and worker steps start a new wait
// only when it is empty.
void StageTutorialStep::StopRoutine() {
    if (_coroutine)
        StopCoroutine(_coroutine);
    _coroutine = {};
}

// Withdraws the step without marking its tutorial as seen, since SetTutorial is not called here.
// The wait stops first, so it cannot highlight or pause during the clean-up. EndStep comes last
// because it may start the next step, which should find the pause and the overlay already given
// back.
void StageTutorialStep::LeaveQueue() {
    StopRoutine();
    ResumeGame();
    if (_running) {
        // The overlay is drawn under this HUD's canvas and would go with it;
        // once the HUD is being destroyed it goes anyway, and the queue
        // makes a new one when it is next asked for.
        Quarn::Lobby::ButtonClickTutorial* overlay = _buttonClickTutorial.Get();
        // The overlay is moved only when it sits under the same root as this step; one drawn
        // elsewhere is left alone.
        if (overlay != nullptr && overlay->IsShown() &&
            !overlay->GetGameObject()->IsPendingDestroy() &&
            overlay->GetTransform()->IsChildOf(GetTransform()->Root())) {
            overlay->GetTransform()->SetParent(TutorialManager::Root(), false);
            overlay->Release();
        }
        // Takes off just the listener held in _ownPress, so the button keeps its other listeners.
        if (Engine::Button* real = _button.Get(); real != nullptr && _ownPress)
            real->onClick.RemoveListener(_ownPress);
        _ownPress = {};
    }
    _running = false;
    TutorialManager::EndStep(this);
}

void StageTutorialStep::ReleaseSteps(Engine::GameObject* hud) {
    if (hud == nullptr)
        return;
    // The argument true includes inactive children, so steps on hidden panels leave the queue as
    // well.
    auto steps = hud->GetComponentsInChildren<StageTutorialStep>(true);
    // The waiting ones first: the running one's leaving then starts no step
    // of this HUD.
    std::stable_partition(steps.begin(), steps.end(), [](StageTutorialStep* step) {
        // With A running and B and C waiting, the order becomes B, C, A; the stable partition
        // keeps B ahead of C.
        return TutorialManager::FirstStep() != step;
    });
    for (StageTutorialStep* step : steps)
        step->LeaveQueue();
}

// A step that ended normally is neither queued nor pausing, so its destruction changes nothing in
// the queue.
void StageTutorialStep::OnDestroy() {
    if (IsQueued() || IsPausing())
        LeaveQueue();
}

// ---- the food advertisement -----------------------------------------------------

void FirstADWatchTutorial::Initialize() {
    Fetch();
    TutorialManager::RegisterStep(this);
}

void FirstADWatchTutorial::StartStep() {
    // A second start drops the wait in progress and begins a new one, whereas the spawn and worker
    // steps keep theirs.
    StopRoutine();
    _coroutine = StartCoroutine(CoStart(this));
}

Engine::Routine FirstADWatchTutorial::CoStart(FirstADWatchTutorial* step) {
    co_yield Engine::WaitUntilTrue{FadeDone};
    // The wait is over, so the handle is emptied here and the later StopRoutine has nothing to
    // stop.
    step->_coroutine = {};
    // Without the overlay the panel's own button, hidden for the copy, is
    // the way on.
    if (Engine::Button* real = step->_button.Get()) {
        if (step->_buttonClickTutorial.Get() == nullptr)
            real->GetGameObject()->SetActive(true);
        // Hidden since the HUD's first frame, its labels never took their
        // language; the copy shows them as they stand.
        for (auto* label : real->GetGameObject()->GetComponentsInChildren<LocalizedText>(true)) {
            label->UpdateText();
            label->UpdateFont();
        }
    }
    // The callback ends this step before it initializes the next, so the follow-up registers after
    // this one has left the queue.
    step->Highlight(0.5f, [step] {
        step->ResumeGame();
        step->EndStep();
        if (FirstUnitUpgradeTutorial* next = step->_firstUnitUpgradeTutorial.Get())
            next->Initialize();
    });
    step->PauseGame();
}

// Without tutorial data nothing is recorded, but the pause is still given back and the step still
// leaves the queue.
void FirstADWatchTutorial::EndStep() {
    StopRoutine();
    ResumeGame();
    if (auto* tutorials = TutorialData())
        tutorials->SetTutorial(ETutorial::FirstAdWatch, true);
    EndInQueue();
}

// ---- the first evolution --------------------------------------------------------

void FirstUnitUpgradeTutorial::Initialize() {
    Fetch();
    TutorialManager::RegisterStep(this);
}

void FirstUnitUpgradeTutorial::StartStep() {
    StopRoutine();
    _coroutine = StartCoroutine(CoStart(this));
}

Engine::Routine FirstUnitUpgradeTutorial::CoStart(FirstUnitUpgradeTutorial* step) {
    // Looks once per frame: research of 0.9 keeps waiting, 1.0 lets the highlight appear.
    while (Quarn::Stage::InGameManager::Instance().GetResearch() < 1.0f)
        co_yield nullptr;
    step->_coroutine = {};
    step->Highlight(0.5f, [step] { step->EndStep(); });
    step->PauseGame();
}

// The evolution view the press opens holds its own pause; this step's
// pause ends here, or the stage would stay still after the pick.
void FirstUnitUpgradeTutorial::EndStep() {
    StopRoutine();
    ResumeGame();
    EndInQueue();
}

// ---- the first purchase -------------------------------------------------------

void FirstUnitSpawnTutorial::Initialize() {
    // The references are fetched only when the queue accepts the step; a refused one is left
    // untouched.
    if (TutorialManager::RegisterStep(this))
        Fetch();
}

void FirstUnitSpawnTutorial::StartStep() {
    if (!_coroutine)
        _coroutine = StartCoroutine(CoStart(this));
}

// Goes from the configured melee unit to its unit type, from there to the Normal-class profile,
// and reads the cost from that profile's row. A missing link gives 0, and CoStart then skips the
// wait for food altogether.
int FirstUnitSpawnTutorial::CreateCost() {
    using Vexil::Mendro::ConfigValues;
    using Vexil::Util::DataControl::GetData;
    auto melee =
        GetData<Vexil::Mendro::UnitData>::Find(ConfigValues::GetIntValue("DEFAULT_MELEE_ID"));
    if (melee == nullptr)
        return 0;
    auto profile =
        Vexil::Mendro::UnitDataExtension::GetUnitData(melee->EUnit, Vexil::Mendro::EClass::Normal);
    auto row = profile != nullptr ? GetData<Vexil::Mendro::UnitData>::Find(profile->ID())
                                  : std::shared_ptr<const Vexil::Mendro::UnitData>();
    return row != nullptr ? row->create_cost : 0;
}

Engine::Routine FirstUnitSpawnTutorial::CoStart(FirstUnitSpawnTutorial* step) {
    const float cost = static_cast<float>(CreateCost());
    // The food read a frame earlier decides, as the stage's counters move.
    float food = 0.0f;
    // Example with a cost of 50: the frame that reads 50 still yields once, and the loop ends on
    // the next frame.
    while (food < cost) {
        food = Quarn::Stage::InGameManager::Instance().GetFood();
        co_yield nullptr;
    }
    co_yield Engine::WaitForSeconds{SHOW_DELAY};
    step->_coroutine = {};
    step->Highlight(0.5f, [step] {
        step->ResumeGame();
        step->EndStep();
    });
    step->PauseGame();
}

// Recording the spawn tutorial comes before leaving the queue, so it is already marked when
// another step may start.
void FirstUnitSpawnTutorial::EndStep() {
    StopRoutine();
    ResumeGame();
    if (auto* tutorials = TutorialData())
        tutorials->SetTutorial(ETutorial::FirstUnitSpawn, true);
    EndInQueue();
}

// ---- the worker and the upgrade panel ----------------------------------------

void FirstWorkerBuyTutorial::Initialize() {
    if (TutorialManager::RegisterStep(this))
        Fetch();
}

void FirstWorkerBuyTutorial::StartStep() {
    if (!_coroutine)
        _coroutine = StartCoroutine(CoStart(this));
}

Engine::Routine FirstWorkerBuyTutorial::CoStart(FirstWorkerBuyTutorial* step) {
    co_yield Engine::WaitUntilTrue{FadeDone};
    (void)Quarn::Stage::InGameManager::Instance().GetFood();
    step->_coroutine = {};
}

void FirstWorkerBuyTutorial::EndStep() {
    StopRoutine();
    EndInQueue();
}

// This step has no wait: once accepted it highlights at once from Initialize, and it does not
// pause the game here.
void UpgradePanelOpenTutorial::Initialize() {
    if (!TutorialManager::RegisterStep(this))
        return;
    Fetch();
    Highlight(0.0f, [this] { EndStep(); });
}

void UpgradePanelOpenTutorial::EndStep() {
    // The order counts: leaving the queue first frees the turn for the follow-up, and rebuilding
    // the row at once gives its elements their final places before the next step begins.
    EndInQueue();
    if (Engine::RectTransform* row = _horizontalRect.Get())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    if (Quarn::Lobby::FirstUpgradeTutorial* next = _firstUpgradeTutorial.Get())
        next->Initialize();
}

}  // namespace Quarn::Tutorial
