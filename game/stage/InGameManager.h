#pragma once
// The stage run lives here: the coordinator that starts a stage, serves it to
// the other subsystems and leaves it again. It grows with the stage; for now
// it keeps the run's collected coins and diamonds and lends the currency
// manager the stage HUD's two counters.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"
#include "game/data/DataManager.h"

namespace Engine {
class RectTransform;
}

namespace Quarn::Stage {

// Where the game is: set to InGame by the lobby's stage start, to Lobby on
// the way back. Result is never set.
enum class EGameState : int32_t { None = 0, Lobby = 1, InGame = 2, Result = 3 };

class InGameManager {
public:
    // Raised with the currency and the run's total that its counter should
    // now show.
    using CounterTextEvent = Engine::Event<void(Vexil::Mendro::ECurrency, int)>;

    static InGameManager& Instance();

    static EGameState GameState();
    static void SetGameState(EGameState state);

    // Raised when a stage starts loading and again when it is released.
    Quarn::Data::AirBridgeSendEvent OnUserPlayTimeTracking;
    // Raised when a victory opens the next stage.
    Quarn::Data::AirBridgeSendEvent OnUserFinalStage;

    // ---- Stand-in until the stage is built; the stage replaces this seam.
    // There is no stage scene yet: a stage start opens the in-stage menu,
    // whose exit leads back to the lobby as a finished stage would. It fails
    // (the lobby then refunds the stamina) when the menu is missing.
    Engine::Task<void> LoadStage(int stageLevel, std::string addressableKey, std::string stageName);
    void StageToLobby(bool isReward);
    // The last stage started: its level, key and translated name.
    struct StartedStage {
        int stageLevel = 0;
        std::string addressableKey;
        std::string stageName;
    };
    const StartedStage& LastStartedStage() const { return _lastStarted; }
    int StartedStageCount() const { return _startedCount; }
    // ---- end of the stand-in

    // The stage HUD's coin and diamond counters; null once the HUD is gone
    // (or before one registered).
    Engine::RectTransform* RTF_Coin() const { return _coinCounter.Get(); }
    Engine::RectTransform* RTF_Diamond() const { return _diamondCounter.Get(); }

    // Adds a dropped amount to the run's coins or diamonds; other currencies
    // are ignored.
    void UpdateCoin(Vexil::Mendro::ECurrency currency, int amount);
    // Makes the HUD's counter show the run's current total.
    void UpdateCoinText();
    void UpdateDiamondText();

    // The run's collected totals.
    int GetCoin() const { return _coin; }
    int GetDiamond() const { return _diamond; }

    // The seam a stage HUD plugs into until the HUD itself is built: it hands
    // over its two counter rectangles and listens to OnCounterText.
    void SetHUDCounters(Engine::RectTransform* coin, Engine::RectTransform* diamond);
    CounterTextEvent OnCounterText;

private:
    StartedStage _lastStarted;
    int _startedCount = 0;
    bool _menuWired = false;
    int _coin = 0;
    int _diamond = 0;
    Engine::Ref<Engine::RectTransform> _coinCounter;
    Engine::Ref<Engine::RectTransform> _diamondCounter;
};

}  // namespace Quarn::Stage
