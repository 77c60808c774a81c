#pragma once
// The tutorial step queue. Steps run one at a time: the first queued step is
// the running one, and a step registered while another runs waits behind it.
// Which tutorials are finished lives in the save; the queue is memory only.
#include <vector>

namespace Engine {
class Transform;
}

namespace Quarn::Lobby {

class ButtonClickTutorial;
class GuideArrow;

class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;
    // Registers the step with the queue (and fetches what it highlights with).
    virtual void Initialize() = 0;
    // Called by the queue when the step becomes the first in it.
    virtual void StartStep() = 0;
    // Finishes the step, saves its flag if it has one, and tells the queue.
    virtual void EndStep() = 0;
};

class TutorialManager {
public:
    static constexpr const char* BUTTON_TUTORIAL_PATH = "ButtonTutorial";
    static constexpr const char* GUIDE_ARROW_PATH = "GuideArrow";

    // The root object "Tutorial" that keeps the overlay and the arrow while
    // no step shows them; made on first use and kept across scenes.
    static Engine::Transform* Root();
    // The one overlay and the one arrow, made from the built-in resources on
    // first use. Null (said once in the log) when a resource is missing or
    // broken: a step then waits for a press on its real button.
    static ButtonClickTutorial* GetButtonClickTutorial();
    static GuideArrow* UIGuideArrow();

    // True while any step is queued, the running one included.
    static bool IsTutorial();

    // Appends the step and starts it when it is the only one; a step already
    // queued is left alone and false returned.
    static bool RegisterStep(ITutorialStep* step);
    // Removes the step wherever it is. Only when it was the running step is
    // the new first step started: a waiting step leaving does not restart
    // the one that runs.
    static void EndStep(ITutorialStep* step);
    // The running step, or null.
    static ITutorialStep* FirstStep();
    // The queue, running step first.
    static const std::vector<ITutorialStep*>& Steps();
    // Writes each queued step's type to the log, in order.
    static void TutorialList();
};

}  // namespace Quarn::Lobby
