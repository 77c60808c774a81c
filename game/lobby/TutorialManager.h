#pragma once
// The tutorial step queue. For now it holds only the flag that says a
// tutorial step is under way, which the tree-merge popup reads when it
// closes; the queue itself, the highlight overlay and the guide arrow come
// with the tutorial steps.
namespace Quarn::Lobby {

class TutorialManager {
public:
    // False at start; a newly registered step sets it and any step's end
    // clears it.
    static bool IsTutorial();
    static void SetIsTutorial(bool isTutorial);
};

}  // namespace Quarn::Lobby
