#pragma once
// The lobby's tutorial steps. Each highlights one real button through the
// shared overlay and arrow, waits for the press, then ends, saves its flag
// when it has one, and often registers the next step.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lobby/TutorialManager.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Data {
class ITutorialData;
}

namespace Quarn::Lobby {

class ButtonClickTutorial;
class GuideArrow;

// What every step hands to the overlay, and the highlight itself.
class TutorialStepBase : public Quarn::Util::BehaviourBase, public ITutorialStep {
public:
    template <class T>
    static void AddHighlightFields(Engine::ComponentRegistration<T>& r) {
        r.Field("_parent", &TutorialStepBase::_parent);
        r.Field("_guideArrowTF", &TutorialStepBase::_guideArrowTF);
        r.Field("_dimdRTF", &TutorialStepBase::_dimdRTF);
        r.Field("_buttonRTF", &TutorialStepBase::_buttonRTF);
        r.Field("_buttomIMG", &TutorialStepBase::_buttomIMG);
        r.Field("_buttonTMP", &TutorialStepBase::_buttonTMP);
        r.Field("_childImages", &TutorialStepBase::_childImages);
        r.Field("_childTexts", &TutorialStepBase::_childTexts);
        r.Field("_button", &TutorialStepBase::_button);
    }

    Engine::Button* RealButton() const { return _button.Get(); }
    bool IsRunning() const { return _running; }

protected:
    void Fetch();
    // Shows the highlight; `actions` run after a press on the copy (after
    // the real button and the overlay's release). Without the overlay the
    // step waits for one press on the real button itself.
    void Highlight(float dimColor, std::function<void()> actions);
    void EndInQueue();
    Quarn::Data::ITutorialData* TutorialData() const;

    Engine::Ref<Engine::Transform> _parent;
    Engine::Ref<Engine::Transform> _guideArrowTF;
    Engine::Ref<Engine::RectTransform> _dimdRTF;
    Engine::Ref<Engine::RectTransform> _buttonRTF;
    Engine::Ref<Engine::Image> _buttomIMG;
    Engine::Ref<Engine::Text> _buttonTMP;
    std::vector<Engine::Ref<Engine::Image>> _childImages;
    std::vector<Engine::Ref<Engine::Text>> _childTexts;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<GuideArrow> _guideArrow;
    Engine::Ref<ButtonClickTutorial> _buttonClickTutorial;
    Engine::EventToken _ownPress;
    bool _running = false;
};

// Highlights a tab; its press raises StepEvent and registers the next step.
class StageTapTutorial : public TutorialStepBase {
public:
    const char* TypeName() const override { return "StageTapTutorial"; }
    static void RegisterFields(Engine::ComponentRegistration<StageTapTutorial>& r);

    ITutorialStep* NextTutorial = nullptr;
    Engine::Event<void()> StepEvent;
    void SetNextTutorial(ITutorialStep* next) { NextTutorial = next; }

    void Initialize() override;
    void StartStep() override;
    void EndStep() override;
};

// Highlights an upgrade node: sets FirstUnitUpgrade and opens the tree
// information popup.
class FirstUpgradeTutorial : public TutorialStepBase {
public:
    const char* TypeName() const override { return "FirstUpgradeTutorial"; }
    static void RegisterFields(Engine::ComponentRegistration<FirstUpgradeTutorial>& r);

    ITutorialStep* NextTutorial = nullptr;
    void SetNextTutorial(ITutorialStep* next) { NextTutorial = next; }

    void Initialize() override;
    void StartStep() override;
    void EndStep() override;
};

// Highlights a unit's buy button; its press raises CallbackEvent, which
// the lobby sets to buy the unit.
class UnitBuyTutorial : public TutorialStepBase {
public:
    const char* TypeName() const override { return "UnitBuyTutorial"; }
    static void RegisterFields(Engine::ComponentRegistration<UnitBuyTutorial>& r);

    // Assigned, never added to: one press buys once.
    std::function<void()> CallbackEvent;
    // For a button made at run time (a unit card's buy button): asked when
    // the step starts, and the highlight then copies that button, its child
    // images and texts, and points at its child "ArrowAt" when it has one.
    std::function<Engine::Button*()> ButtonSource;

    void Initialize() override;
    void StartStep() override;
    void EndStep() override;

private:
    void TakeButton(Engine::Button* button);
};

// Highlights the artifact pull button and sets FirstArtifact.
class FirstArtifactTutorial : public TutorialStepBase {
public:
    const char* TypeName() const override { return "FirstArtifactTutorial"; }
    static void RegisterFields(Engine::ComponentRegistration<FirstArtifactTutorial>& r);

    void Initialize() override;
    void StartStep() override;
    void EndStep() override;
};

// Highlights the stage start and ends once a stage runs, setting FirstPlay.
// The lobby links it behind the stage tap step, which nothing starts: a
// first start goes straight into the first stage instead.
class FirstPlayTutorial : public TutorialStepBase {
public:
    const char* TypeName() const override { return "FirstPlayTutorial"; }
    static void RegisterFields(Engine::ComponentRegistration<FirstPlayTutorial>& r);

    void Initialize() override;
    void StartStep() override;
    void EndStep() override;

private:
    Engine::RoutineHandle _coroutine;
};

}  // namespace Quarn::Lobby
