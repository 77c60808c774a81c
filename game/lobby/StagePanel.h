#pragma once
// The Stage tab, where a run begins: the selected stage's name over its
// picture, a parade of the player's units, the milestone reward view, arrows
// that step the selection between stage 1 and the furthest stage opened, and
// the start button (the lobby manager runs the start).
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/lobby/LobbyCategoryPanel.h"
#include "game/lobby/LobbyEvents.h"
#include "game/lobby/LobbyStageThumbnail.h"
#include "game/lobby/LobbyUnit.h"
#include "game/lobby/StageRewardView.h"

namespace Quarn::Lobby {

class StagePanel : public LobbyCategoryPanel {
public:
    static constexpr int MAX_LOAD_UNIT_COUNT = 5;
    static constexpr int MIN_STAGE_LEVEL = 1;

    const char* TypeName() const override { return "StagePanel"; }

    StageStartEventHandler OnStartStage;
    GetCurrencyReward OnGetCurrencyRewardEvent;
    GetLobbyUnitEventHandler OnAddUnitEvent;

    int SelectStageLevel() const { return _selectStageLevel; }
    int MaxStageLevel() const { return _maxStageLevel; }

    // Presses the start button, as a player would.
    void StartStage();
    void ChangeStage(int delta);
    void UpdateArrowButtons();
    void GetStageName();
    void RefreshStageView();
    void LoadStageThumbnail();
    void LoadMaxStage();
    void AddUnit();
    void NewAddUnit(LobbyUnit* unit);
    void RefreshUnit();
    std::vector<InfoData> StageDataInfo();

    // The furthest stage a save may hold: the last stage row.
    static int LastStageLevel();

    StageRewardView* RewardView() const { return _stageRewardView.Get(); }
    LobbyStageThumbnail* Thumbnail() const { return _lobbyStageThumbnail.Get(); }
    Engine::Text* StageNameText() const { return _stageNameText.Get(); }
    Engine::Button* StartButton() const { return _btn_Start.Get(); }
    Engine::Button* NextButton() const { return _btn_NextStage.Get(); }
    Engine::Button* PrevButton() const { return _btn_PrevStage.Get(); }
    Engine::GameObject* ResultViewRedDot() const { return _resultViewRedDot.Get(); }
    const std::vector<Engine::Ref<LobbyUnit>>& LobbyUnits() const { return _lobbyUnits; }
    bool IsInit() const { return _isInit; }

    static void RegisterFields(Engine::ComponentRegistration<StagePanel>& r);

protected:
    Engine::Task<void> OnInit() override;
    void OnRelease() override;
    void OnShow() override;
    void OnHide() override {}
    void OnRefresh() override;

private:
    int SavedStageLevel();
    void Claim();
    bool PlaceUnit(Vexil::Mendro::EUnit unit, size_t slot);

    Engine::Ref<StageRewardView> _stageRewardView;
    Engine::Ref<Engine::GameObject> _resultViewRedDot;
    Engine::Ref<Engine::Button> _btn_Start;
    Engine::Ref<Engine::Button> _btn_NextStage;
    Engine::Ref<Engine::Button> _btn_PrevStage;
    Engine::Ref<Engine::Button> _rewardViewButton;
    Engine::Ref<Engine::Text> _stageNameText;
    Engine::Ref<LobbyStageThumbnail> _lobbyStageThumbnail;
    std::vector<Engine::Ref<Engine::Transform>> _unitSpawnsTfTransforms;
    bool _isInit = false;
    int _selectStageLevel = MIN_STAGE_LEVEL;
    int _maxStageLevel = MIN_STAGE_LEVEL;
    int _rewardedStageLevel = MIN_STAGE_LEVEL;
    std::vector<Engine::Ref<LobbyUnit>> _lobbyUnits;
    bool _warnedStageLevel = false;
    bool _warnedThumbnail = false;
};

}  // namespace Quarn::Lobby
