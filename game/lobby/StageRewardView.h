/*
 * Connects the view with its owner in both directions: the owner passes in a list of InfoData and
 * the button's state, and the view answers through OnGetCurrencyRewardEvent and OnGetRewardEvent.
 * The owner connects both and calls Init before the first RefreshRewardView. The nested StageInfo
 * and RewardPanelInfo wrap scene objects named in DescribeFields, and their setters skip a
 * reference that is empty.
 */
#pragma once
// The milestone reward of a cleared stage, collected once: the stage before,
// the stage itself and the one after, the reward's currencies, and a button
// that pays them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/DataContainer.h"
#include "framework/data/rows/MilestoneData.h"
#include "framework/data/rows/RewardData.h"
#include "framework/data/rows/StageData.h"
#include "game/lobby/LobbyEvents.h"
#include "game/lobby/RecordFields.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {

// The values double as positions in the name table of TryParseEnumName, so a new entry has to be
// added there at the matching place, with the loop's bound raised.
enum class EStageInfoType : int32_t { Previous = 0, Current = 1, Next = 2 };
bool TryParseEnumName(std::string_view name, EStageInfoType& out);

// One stage for one panel. A null StageData hides the panel; a null MilestoneData on the Current
// entry means there is nothing to collect.
struct InfoData {
    InfoData(EStageInfoType infoType,
             Vexil::Util::DataControl::RowPtr<Vexil::Mendro::StageData> stage,
             Vexil::Util::DataControl::RowPtr<Vexil::Mendro::MilestoneData> milestone)
        : InfoType(infoType), StageData(std::move(stage)), MilestoneData(std::move(milestone)) {}
    EStageInfoType InfoType;
    Vexil::Util::DataControl::RowPtr<Vexil::Mendro::StageData> StageData;
    Vexil::Util::DataControl::RowPtr<Vexil::Mendro::MilestoneData> MilestoneData;
};

class StageRewardView : public Quarn::Util::BehaviourBase {
public:
    class StageInfo {
    public:
        EStageInfoType InfoType() const { return _infoType; }
        void ActivatePanel(bool active) const;
        void SetInfoView(const std::string&) const {}
        Engine::GameObject* MainPanel() const { return _mainPanel.Get(); }
        static void DescribeFields(RecordFields<StageInfo>& f);

    private:
        EStageInfoType _infoType = EStageInfoType::Previous;
        Engine::Ref<Engine::GameObject> _mainPanel;
    };

    class RewardPanelInfo {
    public:
        void ActivatePanel(bool active) const;
        void SetRewardInfo(const std::shared_ptr<Engine::Sprite>& sprite, int value) const;
        Engine::GameObject* Parent() const { return _parent.Get(); }
        Engine::Text* ValueText() const { return _valueText.Get(); }
        static void DescribeFields(RecordFields<RewardPanelInfo>& f);

    private:
        Engine::Ref<Engine::GameObject> _parent;
        Engine::Ref<Engine::Image> _rewardPanelImg;
        Engine::Ref<Engine::Text> _valueText;
    };

    const char* TypeName() const override { return "StageRewardView"; }

    // Fired once for each currency and value pair of the reward, before OnGetRewardEvent.
    GetCurrencyReward OnGetCurrencyRewardEvent;
    // Called once per payout, after the currencies. It may be left empty, since Reward tests it
    // first.
    std::function<void()> OnGetRewardEvent;

    void Init();
    void Show();
    void HideRewardView();
    bool IsShown() const;
    void RefreshRewardButton(bool isInteractable);
    void RefreshRewardView(const std::vector<InfoData>& infos);
    // Replaces every listener on the reward button, including those added from outside this class.
    void RewardButtonAddListener(Vexil::Util::DataControl::RowPtr<Vexil::Mendro::RewardData> data);
    void Reward(const Vexil::Util::DataControl::RowPtr<Vexil::Mendro::RewardData>& rewardData);

    Engine::Button* RewardButton() const { return _rewardButton.Get(); }
    Engine::Text* StageNameText() const { return _stageNameTMP.Get(); }
    const std::vector<StageInfo>& StageInfos() const { return _stageInfos; }
    const std::vector<RewardPanelInfo>& RewardPanels() const { return _rewardPanels; }

    static void RegisterFields(Engine::ComponentRegistration<StageRewardView>& r);

private:
    const StageInfo* Info(EStageInfoType type) const;

    Engine::Ref<Engine::Text> _stageNameTMP;
    // The object that Show and HideRewardView switch and IsShown reads, instead of the component's
    // own object.
    Engine::Ref<Engine::GameObject> _parnet;
    Engine::Ref<Engine::Button> _rewardButton;
    Engine::Ref<Engine::Button> _exitButton;
    std::vector<std::shared_ptr<Engine::Sprite>> _rewardButtonSprite;
    std::vector<StageInfo> _stageInfos;
    std::vector<RewardPanelInfo> _rewardPanels;
    // Maps a type to its index in _stageInfos, with one entry per type; it is empty until Init
    // builds it.
    std::vector<std::pair<EStageInfoType, size_t>> _stageInfoDictionary;
};

}  // namespace Quarn::Lobby
