#include "game/lobby/TutorialManager.h"

#include "engine/core/StaticReset.h"

namespace Quarn::Lobby {
namespace {

bool& Flag() {
    static bool isTutorial = false;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::StaticReset::Register("Quarn::Lobby::TutorialManager", [] {
            isTutorial = false;
            registered = false;
        });
    }
    return isTutorial;
}

}  // namespace

bool TutorialManager::IsTutorial() {
    return Flag();
}

void TutorialManager::SetIsTutorial(bool isTutorial) {
    Flag() = isTutorial;
}

}  // namespace Quarn::Lobby
