#pragma once
// One upgrade node card: the node's name, level and price in one of three
// looks, a press that checks the coins and reports the purchase, and a short
// glow on the card's own copy of its material. The card reads everything
// through the delegates its tab fills in; an empty delegate gives nothing.
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/DataContainer.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/UpgradeNodeData.h"
#include "game/lobby/UpgradeCardResource.h"
#include "presentation/tween/DoTweenSequence.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby::PlayableUpgradeNode {

using NodeRow = Vexil::Util::DataControl::RowPtr<Vexil::Mendro::UpgradeNodeData>;
using GetPlayableCurrency = Engine::Event<int()>;
using GetNodeLevel = Engine::Event<int(Vexil::Mendro::EUpgradePanel)>;
using GetUpgradeNodeData = Engine::Event<NodeRow(Vexil::Mendro::EUpgradePanel)>;

class UpgradePanel : public Quarn::Util::BehaviourBase {
public:
    static constexpr const char* Glow = "_Glow";
    static constexpr const char* KEY_NO_COINS = "토스트_코인_부족";

    const char* TypeName() const override { return "UpgradePanel"; }

    GetPlayableCurrency OnGetPlayableCoin;
    Engine::Event<void(NodeRow)> OnUpgrade;
    GetNodeLevel OnGetNodeLevel;
    GetUpgradeNodeData OnCurrentUpgradeData;
    GetUpgradeNodeData OnNextUpgradeData;

    Vexil::Mendro::EUpgradePanel UpgradeNodeType() const { return _upgradeNode; }

    void Init(int tier, const UpgradeCardResource* defaultCardSet,
              const UpgradeCardResource* maxCardSet, const UpgradeCardResource* lockCardSet);
    // A node at its last level shows the maxed look.
    void Refresh(int tier, const UpgradeCardResource* defaultCardSet,
                 const UpgradeCardResource* maxCardSet, const UpgradeCardResource* lockCardSet);
    void ShowPanel();
    void HidePanel();
    void Upgrade();
    void TextRefresh(float price);
    // Whether the card asks to be bought: shown, buyable now and affordable.
    bool CheckRedDot();
    // The maxed look: the node has no further level.
    void Release();
    void AppendByEnumString(float current, float next);
    // The click handler of the card's button.
    void Press();

    ECardType Look() const { return _look; }
    bool IsMaxed() const { return _isMaxed; }
    Engine::Button* Button() const { return _upgradeButton.Get(); }
    Engine::Text* LevelText() const { return _levelTMP.Get(); }
    Engine::Text* PriceText() const { return _priceTMP.Get(); }
    Engine::Text* NameText() const { return _nameTMP.Get(); }
    Engine::Image* PanelImage() const { return _panelImg.Get(); }
    const std::shared_ptr<Engine::Material>& Material() const { return _material; }

    static void RegisterFields(Engine::ComponentRegistration<UpgradePanel>& r);

private:
    NodeRow Current() const;
    void ApplyLook(ECardType look, const UpgradeCardResource* set);
    void SetGlow(float value);

    Vexil::Mendro::EUpgradePanel _upgradeNode = Vexil::Mendro::EUpgradePanel::SupplyDepot;
    Engine::Ref<Engine::Button> _upgradeButton;
    Engine::Ref<Engine::Image> _panelImg;
    Engine::Ref<Engine::Image> _panelCircle;
    Engine::Ref<Engine::Image> _iconImg;
    Engine::Ref<Engine::GameObject> _arrowImage;
    Engine::Ref<Engine::GameObject> _currencyImage;
    Engine::Ref<Engine::GameObject> _maxUpgradeImage;
    Engine::Ref<Engine::Text> _nameTMP;
    Engine::Ref<Engine::Text> _levelTMP;
    Engine::Ref<Engine::Text> _priceTMP;
    Engine::Ref<Engine::Text> _currentValueTMP;
    Engine::Ref<Engine::Text> _nextValueTMP;
    Engine::Ref<Engine::RectTransform> _horizontalRTF;
    std::shared_ptr<Engine::Material> _material;
    std::unique_ptr<Quarn::Tween::DoTweenSequence> _sequence;
    ECardType _look = ECardType::Default;
    bool _isMaxed = false;
    bool _tierLocked = false;
    bool _pressBound = false;
};

}  // namespace Quarn::Lobby::PlayableUpgradeNode
