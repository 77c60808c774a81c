/*
 * Runs the lobby's guided steps, each of which points at one button and moves on when it is
 * pressed or when the game reaches a state. A step's Initialize fetches the shared overlay and
 * arrow and registers with TutorialManager. StartStep then shows the highlight, usually from a
 * routine that waits first. The press runs the step's callback, which leads to EndStep, and
 * EndStep hands the queue back through EndInQueue. The steps share one overlay and one arrow, so a
 * step has to leave the queue before the next one takes them.
 */
#include "game/lobby/TutorialSteps.h"

#include "engine/assets/AssetFields.h"
#include "game/data/DataManager.h"
#include "game/data/ITutorialData.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/TutorialOverlay.h"
#include "game/popups/PopupManager.h"
#include "game/stage/InGameManager.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "presentation/util/CoroutineUtil.h"

namespace Quarn::Lobby {

using Quarn::Data::ETutorial;

ZEMBRANT_REGISTER_COMPONENT(StageTapTutorial, "StageTapTutorial",
                            StageTapTutorial::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(FirstUpgradeTutorial, "FirstUpgradeTutorial",
                            FirstUpgradeTutorial::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(UnitBuyTutorial, "UnitBuyTutorial", UnitBuyTutorial::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(FirstArtifactTutorial, "FirstArtifactTutorial",
                            FirstArtifactTutorial::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(FirstPlayTutorial, "FirstPlayTutorial",
                            FirstPlayTutorial::RegisterFields(r));

// TutorialStepBase has no registration of its own, so each concrete step registers the inherited
// highlight fields through the shared template. A new step needs the same call.
void StageTapTutorial::RegisterFields(Engine::ComponentRegistration<StageTapTutorial>& r) {
    AddHighlightFields(r);
}
void FirstUpgradeTutorial::RegisterFields(Engine::ComponentRegistration<FirstUpgradeTutorial>& r) {
    AddHighlightFields(r);
}
void UnitBuyTutorial::RegisterFields(Engine::ComponentRegistration<UnitBuyTutorial>& r) {
    AddHighlightFields(r);
}
void FirstArtifactTutorial::RegisterFields(
    Engine::ComponentRegistration<FirstArtifactTutorial>& r) {
    AddHighlightFields(r);
}
void FirstPlayTutorial::RegisterFields(Engine::ComponentRegistration<FirstPlayTutorial>& r) {
    AddHighlightFields(r);
}

// ---- shared -------------------------------------------------------------------

void TutorialStepBase::Fetch() {
    // Both refs may come back empty. Highlight tests them when the step starts, so a missing
    // overlay or arrow does not stop a step from registering.
    _buttonClickTutorial =
        Engine::Ref<ButtonClickTutorial>(TutorialManager::GetButtonClickTutorial());
    _guideArrow = Engine::Ref<GuideArrow>(TutorialManager::UIGuideArrow());
}

// Looks the save up on each call instead of keeping a pointer. Null means there is no user save,
// and callers then skip the flag but still end the step.
Quarn::Data::ITutorialData* TutorialStepBase::TutorialData() const {
    auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    return save != nullptr ? &save->TutorialData() : nullptr;
}

// Marks the step as running, then takes one of three paths: the overlay's copy of the button, a
// single press on the real button, or, with neither at hand, the actions at once so that the queue
// cannot stall on this step.
void TutorialStepBase::Highlight(float dimColor, std::function<void()> actions) {
    _running = true;
    ButtonClickTutorial* overlay = _buttonClickTutorial.Get();
    Engine::Button* real = _button.Get();
    if (overlay == nullptr) {
        if (real == nullptr) {
            actions();
            return;
        }
        // No overlay: the real button's own press moves the step on, once.
        Engine::Ref<Engine::Button> held(real);
        // The actions sit behind a shared pointer so that copies of the listener refer to one
        // function instead of each carrying its own.
        auto once = std::make_shared<std::function<void()>>(std::move(actions));
        // The token is stored in _ownPress and read back at press time to remove this listener, so
        // later presses on the real button do not advance the tutorial again.
        _ownPress = real->onClick.AddListener([this, held, once] {
            if (Engine::Button* button = held.Get())
                button->onClick.RemoveListener(_ownPress);
            auto run = std::move(*once);
            if (run)
                run();
        });
        return;
    }
    // The lists are not filtered: an unset entry reaches the overlay as a null pointer at the same
    // index.
    std::vector<Engine::Image*> images;
    for (const auto& image : _childImages)
        images.push_back(image.Get());
    std::vector<Engine::Text*> texts;
    for (const auto& text : _childTexts)
        texts.push_back(text.Get());
    overlay->Initialize(_parent.Get(), _dimdRTF.Get(), _buttonRTF.Get(), _buttomIMG.Get(),
                        _buttonTMP.Get(), images, texts, dimColor, real);
    // The overlay is set up first and the actions are added after. The arrow comes last because it
    // is placed under the overlay's transform.
    overlay->ButtonAddListener(std::move(actions));
    if (GuideArrow* arrow = _guideArrow.Get())
        arrow->Show(overlay->GetTransform(), _guideArrowTF.Get());
}

void TutorialStepBase::EndInQueue() {
    // Cleared before the manager is told, so IsRunning already answers false to code that runs
    // inside TutorialManager::EndStep.
    _running = false;
    TutorialManager::EndStep(this);
}

// ---- steps -------------------------------------------------------------------------

void StageTapTutorial::Initialize() {
    // Fetch comes before registration so that the overlay and arrow refs are in place should the
    // manager start the step straight away. The other steps keep the same order.
    Fetch();
    TutorialManager::RegisterStep(this);
}

void StageTapTutorial::StartStep() {
    struct Wait {
        // A static function with the step as parameter, not a capturing lambda: a coroutine copies
        // its parameters into its frame, while captures live in the lambda object and would dangle
        // once that is gone.
        static Engine::Routine ForFade(StageTapTutorial* step) {
            co_yield Engine::WaitUntilTrue{
                [] { return Quarn::SimpleLoading::SimpleLoadingManager::IsDone; }};
            step->Highlight(0.5f, [step] {
                // The step leaves the queue before StepEvent is raised and before the next step
                // registers, so both find this step finished.
                step->EndStep();
                step->StepEvent.Invoke();
                if (step->NextTutorial != nullptr)
                    step->NextTutorial->Initialize();
            });
        }
    };
    Engine::RoutineRunner::Start(this, Wait::ForFade(this));
}

void StageTapTutorial::EndStep() {
    EndInQueue();
}

void FirstUpgradeTutorial::Initialize() {
    Fetch();
    TutorialManager::RegisterStep(this);
}

void FirstUpgradeTutorial::StartStep() {
    struct Wait {
        static Engine::Routine OneFrame(FirstUpgradeTutorial* step) {
            co_yield nullptr;
            step->Highlight(0.5f, [step] {
                step->EndStep();
                // The queue refuses a step it holds, so asking twice registers once.
                if (step->NextTutorial != nullptr)
                    step->NextTutorial->Initialize();
            });
        }
    };
    Engine::RoutineRunner::Start(this, Wait::OneFrame(this));
}

// Sets the flag first, then leaves the queue, then opens the popup and registers the next step.
// Without save data the flag is skipped and the rest still happens.
void FirstUpgradeTutorial::EndStep() {
    if (auto* tutorials = TutorialData())
        tutorials->SetTutorial(ETutorial::FirstUnitUpgrade, true);
    EndInQueue();
    Quarn::Popup::PopupManager::Instance().ShowPopup(Quarn::Popup::EPopup::TreeInfoPopup);
    if (NextTutorial != nullptr)
        NextTutorial->Initialize();
}

void UnitBuyTutorial::Initialize() {
    Fetch();
    TutorialManager::RegisterStep(this);
}

void UnitBuyTutorial::StartStep() {
    struct Wait {
        static Engine::Routine OneFrame(UnitBuyTutorial* step) {
            co_yield nullptr;
            // Asked here and not in Initialize, because the card that owns the button may not
            // exist when the step registers. A null answer leaves the fields as they were.
            if (step->ButtonSource)
                step->TakeButton(step->ButtonSource());
            step->Highlight(0.5f, [step] {
                // The callback runs while the step still holds the queue. The real button's own
                // press comes before it and may already have bought the unit, so the callback has
                // to tolerate an owned unit.
                if (step->CallbackEvent)
                    step->CallbackEvent();
                step->EndStep();
            });
        }
    };
    Engine::RoutineRunner::Start(this, Wait::OneFrame(this));
}

void UnitBuyTutorial::EndStep() {
    EndInQueue();
}

// Points the highlight at a button made at run time by replacing the registered fields. Null
// changes nothing.
void UnitBuyTutorial::TakeButton(Engine::Button* button) {
    if (button == nullptr)
        return;
    _button = Engine::Ref<Engine::Button>(button);
    _buttonRTF = Engine::Ref<Engine::RectTransform>(
        dynamic_cast<Engine::RectTransform*>(button->GetTransform()));
    _buttomIMG = Engine::Ref<Engine::Image>(button->GetGameObject()->GetComponent<Engine::Image>());
    // The single text slot is emptied because the walk below collects the texts under the button
    // into _childTexts; keeping an old one would show another button's label.
    _buttonTMP = {};
    _childImages.clear();
    _childTexts.clear();
    // The card's price sits one level down, in its own row.
    std::vector<Engine::Transform*> open{button->GetTransform()};
    // Walks the whole subtree with a stack. Children are visited last to first and inserted at the
    // front, so siblings end up in their own order, with deeper levels ahead of shallower ones.
    // Children A and B, where A holds a0 and a1, give a0, a1, A, B. The button's own image is not
    // in the list, since it is already in _buttomIMG.
    while (!open.empty()) {
        Engine::Transform* at = open.back();
        open.pop_back();
        for (size_t i = at->ChildCount(); i-- > 0;) {
            Engine::Transform* child = at->GetChild(i);
            if (child->GetGameObject()->Name() == "ArrowAt")
                _guideArrowTF = Engine::Ref<Engine::Transform>(child);
            if (auto* image = child->GetGameObject()->GetComponent<Engine::Image>())
                _childImages.insert(_childImages.begin(), Engine::Ref<Engine::Image>(image));
            if (auto* text = child->GetGameObject()->GetComponent<Engine::Text>())
                _childTexts.insert(_childTexts.begin(), Engine::Ref<Engine::Text>(text));
            open.push_back(child);
        }
    }
}

void FirstArtifactTutorial::Initialize() {
    Fetch();
    TutorialManager::RegisterStep(this);
}

void FirstArtifactTutorial::StartStep() {
    // The pull button's page has just opened: its texts take their language
    // on their first frame, and the copy must show them translated.
    struct Wait {
        static Engine::Routine OneFrame(FirstArtifactTutorial* step) {
            co_yield nullptr;
            step->Highlight(0.5f, [step] { step->EndStep(); });
        }
    };
    Engine::RoutineRunner::Start(this, Wait::OneFrame(this));
}

void FirstArtifactTutorial::EndStep() {
    if (auto* tutorials = TutorialData())
        tutorials->SetTutorial(ETutorial::FirstArtifact, true);
    EndInQueue();
}

void FirstPlayTutorial::Initialize() {
    Fetch();
    TutorialManager::RegisterStep(this);
}

void FirstPlayTutorial::StartStep() {
    // The press has nothing to do here: the step ends when the game state becomes InGame, not when
    // the button is pressed.
    Highlight(0.5f, [] {});
    struct Wait {
        static Engine::Routine ForStage(FirstPlayTutorial* step) {
            co_yield Engine::WaitUntilTrue{[] {
                return Quarn::Stage::InGameManager::GameState() == Quarn::Stage::EGameState::InGame;
            }};
            // This routine is ending: nothing is left to stop.
            step->_coroutine = {};
            // With the handle already emptied, EndStep skips the stop call and does not try to
            // stop the routine it is called from.
            step->EndStep();
        }
    };
    _coroutine = Quarn::Util::CoroutineUtil::Util_StartCoroutine(Wait::ForStage(this));
}

void FirstPlayTutorial::EndStep() {
    // Matters when the step is ended from outside while still waiting: a routine left alive would
    // call EndStep a second time once a stage starts.
    if (_coroutine)
        Quarn::Util::CoroutineUtil::Util_StopCoroutine(_coroutine);
    _coroutine = {};
    if (auto* tutorials = TutorialData())
        tutorials->SetTutorial(ETutorial::FirstPlay, true);
    EndInQueue();
}

}  // namespace Quarn::Lobby
