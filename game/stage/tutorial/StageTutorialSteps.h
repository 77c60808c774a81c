#pragma once
// The stage's tutorial steps, seated in the HUD. The food-advertisement step
// leads to the first evolution once a research point is in; the unit panel's
// step waits for enough food for the first purchase. Each highlights its
// button through the shared overlay and pauses the stage until the copy is
// pressed.
//
// A step lives and dies with its HUD: when the HUD is released (a defeat,
// leaving by the menu) a queued step leaves the queue without saving its
// flag, gives back the overlay and its pause, so the tutorial runs again in
// the next stage and the lobby's steps are not held up.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Routine.h"
#include "game/lobby/TutorialSteps.h"

namespace Engine {
class GameObject;
}

namespace Quarn::Tutorial {

class StageTutorialStep : public Quarn::Lobby::TutorialStepBase {
public:
    // Every step of the HUD leaves the queue as if it never ran: no flag,
    // no pause, the overlay back under the tutorial root.
    static void ReleaseSteps(Engine::GameObject* hud);

    bool IsQueued() const;
    bool IsPausing() const;
    bool IsWaiting() const { return static_cast<bool>(_coroutine); }

    void OnDestroy() override;

protected:
    void PauseGame();
    void ResumeGame();
    void StopRoutine();
    void LeaveQueue();

    Engine::RoutineHandle _coroutine;
};

class FirstUnitUpgradeTutorial;

// Highlights the food-advertisement button once the fade is done, pausing
// the stage; the press resumes it, saves FirstAdWatch and queues the first
// evolution.
class FirstADWatchTutorial : public StageTutorialStep {
public:
    static void RegisterFields(Engine::ComponentRegistration<FirstADWatchTutorial>& r);
    const char* TypeName() const override { return "FirstADWatchTutorial"; }

    void Initialize() override;
    void StartStep() override;
    void EndStep() override;

    FirstUnitUpgradeTutorial* NextTutorial() const { return _firstUnitUpgradeTutorial.Get(); }

private:
    static Engine::Routine CoStart(FirstADWatchTutorial* step);

    Engine::Ref<FirstUnitUpgradeTutorial> _firstUnitUpgradeTutorial;
};

// Waits for the first research point, then highlights an evolve button and
// pauses the stage; the evolution view it opens holds its own pause.
class FirstUnitUpgradeTutorial : public StageTutorialStep {
public:
    static void RegisterFields(Engine::ComponentRegistration<FirstUnitUpgradeTutorial>& r);
    const char* TypeName() const override { return "FirstUnitUpgradeTutorial"; }

    void Initialize() override;
    void StartStep() override;
    void EndStep() override;

private:
    static Engine::Routine CoStart(FirstUnitUpgradeTutorial* step);
};

// Waits until the stage's food covers the default melee unit, then a tenth
// of a second, then highlights the buy button and pauses the stage; the
// press resumes it and saves FirstUnitSpawn.
class FirstUnitSpawnTutorial : public StageTutorialStep {
public:
    static constexpr float SHOW_DELAY = 0.1f;

    static void RegisterFields(Engine::ComponentRegistration<FirstUnitSpawnTutorial>& r);
    const char* TypeName() const override { return "FirstUnitSpawnTutorial"; }

    void Initialize() override;
    void StartStep() override;
    void EndStep() override;

    // The food the first purchase needs: the default melee unit's cost.
    static int CreateCost();

private:
    static Engine::Routine CoStart(FirstUnitSpawnTutorial* step);
};

// Waits for the fade, reads the food and highlights nothing; nothing in the
// game registers it or ends it.
class FirstWorkerBuyTutorial : public StageTutorialStep {
public:
    static void RegisterFields(Engine::ComponentRegistration<FirstWorkerBuyTutorial>& r);
    const char* TypeName() const override { return "FirstWorkerBuyTutorial"; }

    void Initialize() override;
    void StartStep() override;
    void EndStep() override;

private:
    static Engine::Routine CoStart(FirstWorkerBuyTutorial* step);
};

// Highlights its button without a dim as soon as it is registered, even
// behind a running step; the press ends it, settles the row it sits in and
// queues the first-upgrade step when one is set. Nothing registers it.
class UpgradePanelOpenTutorial : public StageTutorialStep {
public:
    static void RegisterFields(Engine::ComponentRegistration<UpgradePanelOpenTutorial>& r);
    const char* TypeName() const override { return "UpgradePanelOpenTutorial"; }

    void Initialize() override;
    void StartStep() override {}
    void EndStep() override;

private:
    Engine::Ref<Quarn::Lobby::FirstUpgradeTutorial> _firstUpgradeTutorial;
    Engine::Ref<Engine::RectTransform> _horizontalRect;
};

}  // namespace Quarn::Tutorial
