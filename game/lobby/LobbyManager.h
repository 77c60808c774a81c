#pragma once
// The way back from a stage. Until the lobby itself is in the game, showing
// it means showing the currency bars again, as start-up leaves them.
namespace Quarn::Lobby {

class LobbyManager {
public:
    static void Show();
    // How often Show ran, for the stage's tests.
    static int ShowCount();
};

}  // namespace Quarn::Lobby
