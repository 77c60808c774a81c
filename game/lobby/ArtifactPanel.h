#pragma once
// The artifact tab. Until artifacts are in the game the tab is locked and
// its page empty.
#include "game/lobby/LockedCategoryPanel.h"

namespace Quarn::Lobby {

class ArtifactPanel : public LockedCategoryPanel {
public:
    const char* TypeName() const override { return "ArtifactPanel"; }
};

}  // namespace Quarn::Lobby
