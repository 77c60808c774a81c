#pragma once
// The upgrade tab, the game's coin economy: node cards sell SupplyDepot,
// HeroStat and ResearchSpeed levels; every node bought fills the bar toward
// the next unlock row of the player's tier; a full bar raises the era and
// unlocks that row (a unit or a hero boost); once a tier's rows are all
// unlocked the cards give way to the tier-up. The tab also hosts the orchard
// and shows the research object once research is open.
//
// A purchase books everything it changes at once (node level, coins and,
// when it fills the bar, the era and its unlock), so the save file is
// written for the purchase and a tab left during the bar's animation loses
// nothing; the views follow when the animation ends.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "framework/data/DataContainer.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/UnitUnlockData.h"
#include "framework/data/rows/UpgradeNodeData.h"
#include "game/lobby/LobbyCategoryPanel.h"
#include "game/lobby/LobbyEvents.h"
#include "game/lobby/RecordFields.h"
#include "game/lobby/TierUpViews.h"
#include "game/lobby/TutorialSteps.h"
#include "game/lobby/UpgradeCardResource.h"
#include "game/lobby/UpgradeEffects.h"
#include "game/lobby/UpgradePanel.h"
#include "game/lobby/UpgradeProgress.h"
#include "game/lobby/UpgradeViewTreeController.h"

namespace Quarn::Lobby {

class UpgradeNodePanel : public LobbyCategoryPanel {
public:
    static constexpr const char* GlowIntensity = "_HitEffectBlend";
    static constexpr int PROGRESS_COUNT = 2;

    enum class EEra : int32_t { Start = 0, End = 1 };

    class ProgressEra {
    public:
        EEra Era() const { return _eraType; }
        void Activate(bool active) const;
        void ChangeEraText(const std::string& text) const;
        bool IsShown() const;
        Engine::Text* Text() const { return TMP_Era.Get(); }
        static void DescribeFields(RecordFields<ProgressEra>& f);

    private:
        EEra _eraType = EEra::Start;
        Engine::Ref<Engine::GameObject> OBJ_Era;
        Engine::Ref<Engine::Text> TMP_Era;
    };

    using NodeRow = PlayableUpgradeNode::NodeRow;
    using UnlockRow = Vexil::Util::DataControl::RowPtr<Vexil::Mendro::UnitUnlockData>;

    const char* TypeName() const override { return "UpgradeNodePanel"; }

    AirBridgeSendEvent AppleTreeUpgradeSendEvent;
    AirBridgeValueSendEvent UnlockTierSendEvent;
    AirBridgeValueSendEvent UnlockUnitIDSendEvent;
    AirBridgeSendEvent OnUserPlayTimeSendEvent;
    RedDotEventHandler UnlockCardRedDot;
    GetLobbyUnitEventHandler OnAddUnitEvent;
    UnitUnlockEventHandler OnUnlockUnitEvent;
    NewUnitEventHandler OnNewUnitEvent;
    Engine::Event<void()> OnTutorialStepEvent;

    // A node card's purchase (every card's OnUpgrade).
    void UpgradePanel(NodeRow row);
    // The tier-up button; nothing is charged without a tier to buy.
    void TierUp();
    void RefreshUpgradePanel();
    void WaitForPopupToClose();
    void CheckRedDot();
    void CheckPanelOnOff();

    NodeRow CurrentData(Vexil::Mendro::EUpgradePanel type);
    NodeRow NextNodeData(Vexil::Mendro::EUpgradePanel type);
    int GetNodeLevel(Vexil::Mendro::EUpgradePanel type);
    int PlayableCoin();
    UnlockRow GetUnlockUnitData();
    bool IsMaxUpgradePanels();
    UpgradeProgress* FirstProgressBar() const;
    UpgradeProgress* LastProgressBar() const;

    void AddUnitEvent(Vexil::Mendro::EUnit unit);
    void RefreshProgressBar();

    // Every unlock row of the last tier is done and no tier-up is left.
    bool IsFinished() const { return _isFinished; }
    bool IsTierUpShown() const;
    bool IsUpgrading() const { return _isUpgrade; }
    PlayableUpgradeNode::UpgradePanel* NodeCard(Vexil::Mendro::EUpgradePanel type) const;
    PlayableUpgradeNode::UpgradeViewTreeController* TreeController() const {
        return _appleTreeController.Get();
    }
    UpgradeProgress* CurrentProgress() const { return _currentProgress.Get(); }
    TierUpPanel* TierUpPanelView() const { return _tierUpPanel.Get(); }
    TierUpPopup* TierUpPopupView() const { return _tierUpPopup.Get(); }
    UpgradeHeroPopup* HeroPopup() const { return _heroUpgradePopup.Get(); }
    Engine::GameObject* ResearchObjectView() const { return _researchObject.Get(); }
    const ProgressEra* Era(EEra era) const;
    bool IsInitialized() const { return _isInitialized; }

    void Update() override;

    static void RegisterFields(Engine::ComponentRegistration<UpgradeNodePanel>& r);

protected:
    Engine::Task<void> OnInit() override;
    void OnRelease() override {}
    void OnShow() override;
    void OnHide() override;
    void OnRefresh() override {}

private:
    Engine::Task<void> LoadTreeView();
    Engine::Task<void> InitTreeView();
    void InitEra();
    void AddProgress();
    void InitUpgradePanel();
    void InitUnitData();
    void InitProgress();
    void RefreshProgress();
    bool WalkProgress(bool init);
    void ChangeUpgradePanel(bool isActivePanel);
    void ShowFinished();
    Engine::Task<void> TreeHandler(NodeRow row);
    // Books the purchase; true when it fills the bar and raised the era.
    bool BookPurchase(const NodeRow& row);
    void BarFull(bool eraRaised);
    void RefreshCards();
    void ShowResearchObject();
    void DevResearchShortcut();
    int Tier() const;
    const UpgradeCardResource* CardSet(ECardType type) const;
    UnlockRow CurrentUnlockRow() const;

    std::vector<ProgressEra> _progressEras;
    Engine::Ref<UpgradeProgress> _upgradeProgressPrefab;
    Engine::Ref<Engine::RectTransform> _progressParent;
    std::vector<std::shared_ptr<Engine::Sprite>> _rewardBoxSprites;
    std::shared_ptr<Engine::Sprite> _heroUpgradeSprite;
    std::vector<UpgradeCardResource> _cardResources;
    std::vector<Engine::Ref<PlayableUpgradeNode::UpgradePanel>> _upgradePanels;
    Engine::Ref<UnLockCardView> _cardView;
    Engine::Ref<Quarn::Lobby::TierUpPanel> _tierUpPanel;
    Engine::Ref<Engine::GameObject> _upgradePanelParent;
    Engine::Ref<UnlockUnitPopup> _unlockPopup;
    Engine::Ref<UpgradeHeroPopup> _heroUpgradePopup;
    Engine::Ref<TierUpPopup> _tierUpPopup;
    Engine::Ref<Engine::Transform> _cardCategoryTF;
    Engine::Ref<StageTapTutorial> _unitInfoTapTutorial;

    Engine::Ref<PlayableUpgradeNode::UpgradeViewTreeController> _appleTreeController;
    Engine::Ref<UpgradeProgress> _currentProgress;
    int _currentProgressIndex = 0;
    int _maxProgressIndex = 0;
    Engine::Ref<Engine::GameObject> _researchObject;
    std::vector<Engine::Ref<UpgradeProgress>> _progressList;
    std::map<EEra, size_t> _eraDict;
    std::map<ECardType, size_t> _cardDict;
    std::map<Vexil::Mendro::EUpgradePanel, Engine::Ref<PlayableUpgradeNode::UpgradePanel>>
        _panelDict;
    std::map<int, UnlockRow> _unlockUnitDict;
    std::vector<UnlockRow> _unlockUnitDatas;
    bool _isUpgrade = false;
    bool _isFinished = false;
    bool _isInitialized = false;
    mutable bool _warnedTier = false;
};

bool TryParseEnumName(std::string_view name, UpgradeNodePanel::EEra& out);

}  // namespace Quarn::Lobby
