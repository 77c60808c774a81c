#pragma once
// The shop tab, locked whatever the player's progress: its lock tells the
// player so.
#include "game/lobby/LobbyCategoryPanel.h"

namespace Quarn::Lobby {

class ShopPanel : public LobbyCategoryPanel {
public:
    static constexpr const char* KEY_LOCKED_TOAST = "토스트_스테이지_언락";

    const char* TypeName() const override { return "ShopPanel"; }

    // Asks the unit record about every unit row; the answers are not used.
    void AllLoadUnit();

protected:
    Engine::Task<void> OnInit() override;
    void OnRelease() override {}
    void OnShow() override;
    void OnHide() override {}
    void OnRefresh() override {}
};

}  // namespace Quarn::Lobby
