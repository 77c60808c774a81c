#pragma once
// The whole game as a player meets it, headless: the boot scene starts it,
// and from then on the tests only touch the screen, pressing what is shown
// at an object's place (a tutorial's highlighted copy when one covers it)
// or putting a finger on the field. What they check is what the player
// sees, the records and the save file on disk.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Math.h"
#include "engine/platform/Json.h"
#include "game/data/SaveData_User.h"
#include "support/EngineTest.h"

namespace Engine {
class Button;
}

namespace ZembrantPlay {

inline constexpr const char* STAGE_HUD = "InGameMainCanvas";
inline constexpr const char* MENU = "InGameMainCanvas/Top/Menu";
inline constexpr const char* MENU_EXIT = "PopupCanvas/InGameSetting/Parent/Panel/ExitButton";
inline constexpr const char* MELEE_BUY = "InGameMainCanvas/Bottom/UnitPanel/Melee/Create";
inline constexpr const char* MELEE_EVOLVE = "InGameMainCanvas/Bottom/UnitPanel/Melee/Evolve";
inline constexpr const char* FIRST_CARD = "InGameMainCanvas/Full/UpgradeView/Panel/Cards/Card0";
inline constexpr const char* RESULT = "InGameMainCanvas/Full/Result/Parent";
inline constexpr const char* CLAIM = "InGameMainCanvas/Full/Result/Parent/Buttons/Claim";
inline constexpr const char* LOBBY_STAGE = "LobbyView/Pages/Stage";
inline constexpr const char* LOBBY_START = "LobbyView/Pages/Stage/StartButton";
inline constexpr const char* TAB_STAGE = "LobbyView/TabRow/Stage";
inline constexpr const char* TAB_UPGRADE = "LobbyView/TabRow/PlayableUpgrade";
inline constexpr const char* SUPPLY_BUY =
    "LobbyView/Pages/PlayableUpgrade/Cards/SupplyDepot/BuyButton";
// What a purchase in the lobby can bring up, closed by its own button.
inline constexpr const char* LOBBY_POPUP_OKS[] = {
    "PopupCanvas/TreeMergePopup/Parent/Panel/EnterButton",
    "PopupCanvas/TreeInfoPopup/Parent/Panel/EnterButton",
    "LobbyView/Popups/HeroPopup/Panel/OkButton",
    "LobbyView/Popups/UnlockUnitPopup/Panel/OkButton",
    "LobbyView/Popups/TierUpPopup/Panel/OkButton",
};

// One fold of what a frame shows: every unit's kind, team, place, health and
// state, the heroes' health, the stage's and the save's currencies and the
// HUD's texts.
uint64_t FrameChecksum();

class PlayTest : public ZembrantTest::EngineTest {
public:
    static Quarn::Data::SaveData_User& Save();

protected:
    // The boot scene's start-up, to its end.
    void Boot();
    // A save as a player leaves it who has played the first stage, opened
    // stage `furthest` and kept `coins`; written before the game starts.
    void PrepareReturningPlayer(int furthest, int coins);
    // The game ends and starts again over the same data folder.
    void RestartGame();

    // Steps frames; each one is seen by `afterFrame` when it is set.
    void Step(int frames = 1);
    std::function<void()> afterFrame;
    int frameCount = 0;  // frames stepped through Step
    // When set, every event the fixture queues is noted here under the
    // frame (`frameCount`) it is delivered in.
    std::map<int, std::vector<Engine::PlatformEvent>>* recordInput = nullptr;
    // Steps until the predicate holds; false when maxFrames passed first.
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames);

    static bool Shown(const std::string& path);
    // Shown, its button interactable and on the screen.
    static bool CanPress(const std::string& path);
    // A finger down and up at the middle of the object (two frames). Fails
    // the test when the object cannot be pressed.
    void Press(const std::string& path);
    // A finger down and up at a place in pixels, origin bottom-left.
    void TapAt(Engine::Vector2 pixels);
    // The place of an object's middle in pixels; false when it has none.
    static bool CentreOf(const std::string& path, Engine::Vector2& centre);
    static bool CentreOf(const Engine::Button& button, Engine::Vector2& centre);
    // A tutorial's highlighted copy, pressed when one is up (after closing
    // what a purchase brought up over it); true if something was pressed.
    bool PressTutorialCopy();
    // The screen centres of the tutorial copies shown now.
    static std::vector<Engine::Vector2> ShownTutorialCopies();
    // What covers the screen now (a tutorial's copy and what is on top of
    // it), for failure messages.
    static std::string ScreenState(const std::string& path = "");
    // Closes one popup that a lobby purchase brought up; true if one was.
    bool ClosePurchasePopup();
    // Goes through whatever tutorial chain is up, as a player does (closing
    // what its purchases bring up), until nothing has come for a second and
    // a half; the presses made.
    int FollowTutorial(int maxFrames = 60 * 30);

    // Waits for the object to be shown, a frame at a time; false when the
    // frames ran out first.
    bool WaitShown(const std::string& path, int maxFrames);
    bool InLobby();
    bool InStage();

    // Plays the running stage as a steady player: buys a melee unit
    // whenever it can, evolves when research allows (and `evolve` asks),
    // and follows the tutorial; ends when the result is shown or the frames
    // run out. `buyEvery` frames apart.
    bool PlayStageToResult(bool buy, bool evolve, int maxFrames, int buyEvery = 20);

    // A steady player's session, one decision at a time (a frame or two):
    // follows the tutorial, plays every stage by buying and evolving,
    // claims the result, buys a few supply depots in the lobby, starts the
    // next stage and leaves a second stage's run early through the menu.
    struct Session {
        int stageFrames = 0;
        int resultFrames = 0;
        int lobbyFrames = 0;
        int supplyPresses = 0;
        int stagesEntered = 0;
        int lobbyVisits = 0;
        bool inStage = false;
        bool inLobby = false;
    };
    void SessionStep(Session& session);

    // userData.json as it is on disk now.
    Engine::Json SaveOnDisk() const;
    // Error lines of the log (ours and the engine's).
    std::vector<std::string> Errors();

    int evolutionsPicked = 0;
    bool skillOfferSeen = false;
};

}  // namespace ZembrantPlay
