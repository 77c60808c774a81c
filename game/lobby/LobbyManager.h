#pragma once
// The lobby's entry point: start-up shows it once the game is ready, and
// every stage shows it again on its way back. The first show loads and
// builds the lobby; later shows reopen the kept lobby on the Stage tab.
//
// A player who has not played yet is sent into the selected stage at once.
// A stage start pays stamina, leaves the lobby and hands the stage to the
// stage manager; a stage that fails to load gives the stamina back and
// returns to the lobby.
#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"
#include "game/lobby/ELobbyCategory.h"
#include "game/lobby/LobbyEvents.h"

namespace Quarn::Data {
class SaveData_User;
class TutorialData;
}  // namespace Quarn::Data

namespace Quarn::Lobby {

class IView;
class LobbyView;
class StagePanel;

class LobbyManager {
public:
    static constexpr const char* ADDRESSABLE_KEY = "LobbyView";
    static constexpr const char* KEY_NO_STAMINA = "토스트_에너지_부족";

    // Fire and forget: the first call loads the lobby, the load runs on.
    static void Show();
    // The same, for callers that wait; a failed load reaches them.
    static Engine::Task<void> ShowAsync();
    // Hides the view for a stage; the view and its template stay.
    static void Release();
    // A stage milestone reward: the gain effect, then the amount is saved.
    static void StageClearReward(Vexil::Mendro::ECurrency currency, int value);
    // The stage start (the start button's handler).
    static Engine::Task<void> StartStage(StagePanel* panel);

    static AirBridgeValueSendEvent& UnlockUnitIdSendEvent();
    static AirBridgeValueSendEvent& UnlockTierSendEvent();
    static AirBridgeIntegerSendEvent& TryStageSendEvent();
    static AirBridgeSendEvent& OnUserPlayTimeTracking();

    // The lobby view once built; null before the first show has loaded it.
    static LobbyView* View();
    static bool Exists();

    void LoadStageAddListener(Quarn::Data::TutorialData& tutorial);

private:
    struct State;
    static State& Current();

    IView* _view = nullptr;
};

}  // namespace Quarn::Lobby
