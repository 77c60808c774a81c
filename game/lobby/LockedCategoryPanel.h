#pragma once
// A tab that is not in the game yet: its lock stays over the tab and its
// page holds nothing. The kinds of tab that come later grow from here.
#include "game/lobby/LobbyCategoryPanel.h"

namespace Quarn::Lobby {

class LockedCategoryPanel : public LobbyCategoryPanel {
protected:
    Engine::Task<void> OnInit() override {
        ShowLocked();
        co_return;
    }
    void OnRelease() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnRefresh() override {}
};

}  // namespace Quarn::Lobby
