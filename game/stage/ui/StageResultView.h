#pragma once
// The stage's result: the victory or the defeat panel with the coins and
// diamonds the run brings home, and the button back to the lobby, which
// raises the HUD's lobby event as it stood when the view was set up.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "game/stage/StageEvents.h"
#include "game/stage/StageResultDataContainer.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Button;
class Canvas;
class GameObject;
class HorizontalLayoutGroup;
class Text;
}  // namespace Engine

namespace Quarn::Stage {

class StageResultView : public Quarn::Util::BehaviourBase {
public:
    static inline const int ANIM_WINNER = Engine::Animator::StringToHash("is_winner");

    static void RegisterFields(Engine::ComponentRegistration<StageResultView>& r);
    const char* TypeName() const override { return "StageResultView"; }

    // Keeps a copy of the handler; the view starts hidden.
    void Init(const StageToLobbyEventHandler& onStageToLobby);
    void Show(const StageResultDataContainer& data);
    void Hide() {}
    void Release();

    bool IsShown() const;
    static constexpr const char* REWARD_ITEM = "Result X2";

    Engine::Button* NormalRewardButton() const { return _normalRewardButton.Get(); }
    Engine::Button* RVRewardButton() const { return _rvRewardButton.Get(); }
    Engine::Text* RewardCoinText() const { return _rewardCoinTMP.Get(); }
    Engine::GameObject* DiamondPanel() const { return _diamondPanel.Get(); }
    Engine::Animator* ResultAnimator() const { return _animator.Get(); }
    Engine::Text* CoinText() const { return _getCoinTMP.Get(); }
    Engine::Text* DiamondText() const { return _getDiamondTMP.Get(); }
    Engine::GameObject* ResultPanel(EResult result) const;

private:
    void NormalReward();
    void RVReward();
    // Rewards once: the first press closes both buttons to presses.
    void SetButtonsInteractable(bool interactable);
    void HideButtons();

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::HorizontalLayoutGroup> _horizontalGroup;
    std::vector<Engine::Ref<Engine::GameObject>> _resultPanels;
    Engine::Ref<Engine::GameObject> _diamondPanel;
    Engine::Ref<Engine::Button> _normalRewardButton;
    Engine::Ref<Engine::Button> _rvRewardButton;
    Engine::Ref<Engine::Text> _getCoinTMP;
    Engine::Ref<Engine::Text> _getDiamondTMP;
    Engine::Ref<Engine::Text> _rewardCoinTMP;
    Engine::Ref<Engine::Animator> _animator;
    StageToLobbyEventHandler _onStageToLobby;
};

}  // namespace Quarn::Stage
