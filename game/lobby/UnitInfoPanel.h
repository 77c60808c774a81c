/*
 * Declares the tab as a chain of behaviours: the panel holds the tier rows, each row holds its
 * cards, and each card keeps one unit's price, currency and lock state. Unit data and callbacks
 * are handed down through the Init calls, while a purchase request travels up through the card's
 * event and its answer comes back as a bool. Balances and tier reach are passed in on each update,
 * since neither cards nor rows have a field for them. A card describes itself as a LobbyUnitInfo,
 * which is what the detail card takes to show. The tree view sits beside the rows and is given the
 * user's unit data on each call.
 */
#pragma once
// The unit collection tab: one row per unit tier with a card per unit. A
// locked unit of a reached tier is bought from its card with the price of
// its unit row; the purchase unlocks it in the save, shows the unlock popup
// with its lobby figure and refreshes every row. A card press opens the
// unit's detail card; the switch button swaps the rows for a collection tree.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/UnitData.h"
#include "game/lobby/LobbyCategoryPanel.h"
#include "game/lobby/LobbyEvents.h"
#include "game/lobby/RecordFields.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {
// Declared in Quarn::Lobby on purpose: the same line inside UnitInfo below would introduce a
// different class. The panel only keeps a Ref to the popup, so its full definition is not included
// here.
class UnlockUnitPopup;
}

namespace Quarn::Lobby::UnitInfo {

// What the detail card shows of one unit.
class LobbyUnitInfo {
public:
    // The sprite, strings and tags come in by value and are moved into place, so a caller can move
    // its own copies in and avoid a second copy. Cost, health and damage are neighbouring ints, so
    // swapping two of them still compiles and shows wrong numbers. Members are initialised in
    // declaration order, which this list follows; keep the two in step when adding one.
    LobbyUnitInfo(Vexil::Mendro::EUnit unit, std::shared_ptr<Engine::Sprite> thumbnail,
                  std::string name, std::string description, int cost, int health, int damage,
                  std::string speed, std::string range, int tier, std::vector<std::string> tags)
        : Unit(unit),
          _thumbnail(std::move(thumbnail)),
          _name(std::move(name)),
          _description(std::move(description)),
          _cost(cost),
          _health(health),
          _damage(damage),
          _speed(std::move(speed)),
          _range(std::move(range)),
          _tier(tier),
          _tags(std::move(tags)) {}

    // The one field that can be written directly. The others have read accessors only, so they
    // cannot be changed one by one after construction.
    Vexil::Mendro::EUnit Unit;

    // This and the other accessors that return a reference point into this object. Copy the value
    // if it must outlive the info, for example when the info is a temporary.
    const std::shared_ptr<Engine::Sprite>& Thumbnail() const { return _thumbnail; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    int Cost() const { return _cost; }
    int Health() const { return _health; }
    int Damage() const { return _damage; }
    const std::string& Speed() const { return _speed; }
    const std::string& Range() const { return _range; }
    int Tier() const { return _tier; }
    const std::vector<std::string>& Tags() const { return _tags; }

private:
    std::shared_ptr<Engine::Sprite> _thumbnail;
    std::string _name;
    std::string _description;
    int _cost;
    int _health;
    int _damage;
    std::string _speed;
    std::string _range;
    int _tier;
    std::vector<std::string> _tags;
};

using ShowCardInfoDelegate = std::function<void(const LobbyUnitInfo&)>;
using Balances = std::pair<int, int>;  // coins, diamonds

// The detail card of one unit.
class UnitCardInfo : public Quarn::Util::BehaviourBase {
public:
    // One tag slot of the detail card, grouping the slot's object, its label and its button so
    // that they are handled together.
    class Tag {
    public:
        Engine::Ref<Engine::GameObject> _parent;
        Engine::Ref<Engine::Text> _tagTMP;
        Engine::Ref<Engine::Button> _button;
        // Ties each field name to a member pointer. The names are plain strings, so renaming a
        // member does not rename its field, and a new member is not described until it gets its
        // own Field call.
        static void DescribeFields(RecordFields<Tag>& f) {
            f.Field("_parent", &Tag::_parent)
                .Field("_tagTMP", &Tag::_tagTMP)
                .Field("_button", &Tag::_button);
        }
        void Activate(bool active);
        void ChangeTMP(const std::string& text);
        bool IsActive() const;
    };
    // Counterpart of Tag with a picture in place of the label and no button of its own.
    class EvolveInfo {
    public:
        Engine::Ref<Engine::GameObject> _parent;
        Engine::Ref<Engine::Image> _thumbnail;
        static void DescribeFields(RecordFields<EvolveInfo>& f) {
            f.Field("_parent", &EvolveInfo::_parent).Field("_thumbnail", &EvolveInfo::_thumbnail);
        }
        void Activate(bool active);
        void ChangeThumbnail(const std::shared_ptr<Engine::Sprite>& sprite);
        bool IsActive() const;
    };

    // The Korean characters are part of the key itself, so saving this file in another encoding
    // could change the bytes and make the key a different one.
    static constexpr const char* KEY_TIER_TEXT = "티어_텍스트";

    const char* TypeName() const override { return "UnitCardInfo"; }
    static void RegisterFields(Engine::ComponentRegistration<UnitCardInfo>& r);

    void Init();
    // Everything to display comes from the argument. The class has no field for the unit, so the
    // card cannot say later which unit it showed; a caller that needs to know has to remember it.
    void Show(const LobbyUnitInfo& info);
    void Hide();
    bool IsShown() const;
    const std::vector<Tag>& Tags() const { return _tags; }
    const std::vector<EvolveInfo>& Evolves() const { return _evolveInfo; }

private:
    std::vector<Tag> _tags;
    Engine::Ref<Engine::GameObject> _parent;
    // A list, because more than one button can close the card.
    std::vector<Engine::Ref<Engine::Button>> _exitButtons;
    Engine::Ref<Engine::Image> _tierBox;
    Engine::Ref<Engine::Image> _thumbnail;
    std::vector<EvolveInfo> _evolveInfo;
    Engine::Ref<Engine::Text> _nameTMP;
    Engine::Ref<Engine::Text> _discTMP;
    Engine::Ref<Engine::Text> _tierTMP;
    Engine::Ref<Engine::Text> _costTMP;
    Engine::Ref<Engine::Text> _healthTMP;
    Engine::Ref<Engine::Text> _damageTMP;
    Engine::Ref<Engine::Text> _speedTMP;
    Engine::Ref<Engine::Text> _rangeTMP;
};

// One unit's card in a tier row.
class UnitCard : public Quarn::Util::BehaviourBase {
public:
    static constexpr const char* KEY_BUY_FAILED_TOAST = "토스트_유닛_구매_실패";
    static constexpr float BUY_BUTTON_POP_TIME = 0.25f;

    const char* TypeName() const override { return "UnitCard"; }
    static void RegisterFields(Engine::ComponentRegistration<UnitCard>& r);

    Vexil::Mendro::EUnit Unit() const { return _unit; }
    Engine::RectTransform* RTF_RedDot() const { return _redDotRTF.Get(); }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsBuying() const { return _isBuying; }
    Vexil::Mendro::ECurrency Currency() const { return _currency; }
    int Price() const { return _price; }
    Engine::Button* BuyButton() const { return _buyButton.Get(); }
    Engine::Button* CardButton() const { return _button.Get(); }
    Engine::Image* Thumbnail() const { return _thumbmnail.Get(); }
    bool IsBuyButtonShown() const;

    // The purchase the card asks for; the handler answers whether it was made.
    Engine::Event<bool(Vexil::Mendro::EUnit)> OnBuyUnitEvent;

    // The purchase handler is not among the arguments: it is attached separately through
    // OnBuyUnitEvent. The showInfo callback receives a whole LobbyUnitInfo, while onPress receives
    // just the unit.
    void Init(Vexil::Mendro::EUnit unit, const std::shared_ptr<Engine::Sprite>& sprite,
              bool unlocked, const std::shared_ptr<Engine::Material>& material,
              ShowCardInfoDelegate showInfo, std::function<void(Vexil::Mendro::EUnit)> onPress);
    // Balances holds coins first and diamonds second, so {500, 20} means 500 coins and 20
    // diamonds. Both are ints, so a swapped pair compiles unnoticed. Currency() tells which of the
    // two the price is counted in.
    void UpdateBuyButton(Balances balances, bool tierReached,
                         const std::shared_ptr<Engine::Material>& material);
    // A locked unit that has become affordable since the last refresh.
    bool SetRedDotActive(Balances balances) const;
    void UseUnitCard(bool unlocked);
    void BuyButtonClick();
    // Returns a task, unlike BuyButtonClick and BuyButtonScale, so a caller that needs the effect
    // to be over has to await it.
    Engine::Task<void> BuyButtonEffect();
    void BuyButtonScale(float scale);
    // Returned by value, so the result is a snapshot that does not follow later changes to the
    // card.
    LobbyUnitInfo UnitInfo() const;

private:
    void ShowUnlocked();

    // Until Init has run, a card reports the defaults in this block: no unit, a price of 0 in
    // coins, locked and not buying. Reading the price before then would make the unit look free.
    Vexil::Mendro::EUnit _unit = Vexil::Mendro::EUnit::None;
    Engine::Ref<Engine::RectTransform> _redDotRTF;
    Engine::Ref<Engine::Image> _thumbmnail;
    Engine::Ref<Engine::GameObject> _shadow;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Text> _priceTMP;
    Engine::Ref<Engine::Image> _currencyIcon;
    Vexil::Mendro::ECurrency _currency = Vexil::Mendro::ECurrency::Coin;
    int _price = 0;
    bool _isBuying = false;
    bool _isUnlocked = false;
};

// One tier's row of cards.
class UnitTierPanel : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "UnitTierPanel"; }
    static void RegisterFields(Engine::ComponentRegistration<UnitTierPanel>& r);

    int Tier() const { return _tier; }
    const std::vector<Engine::Ref<UnitCard>>& Cards() const { return _cards; }

    // The buy callback has the same shape as the card's OnBuyUnitEvent and the panel's BuyUnit,
    // which lets the bool answer pass through unchanged. The rows are shared pointers to const
    // data, so they can be shared but not edited from here. No field keeps unitData, which is why
    // CheckUseCard asks for it again.
    void Init(Quarn::Data::IUserUnit& unitData, UnitCard* cardTemplate,
              const std::vector<std::shared_ptr<const Vexil::Mendro::UnitData>>& rows,
              const std::shared_ptr<Engine::Material>& material, ShowCardInfoDelegate showInfo,
              std::function<bool(Vexil::Mendro::EUnit)> buy,
              std::function<void(Vexil::Mendro::EUnit)> onPress);
    UnitCard* CheckCard(Vexil::Mendro::EUnit unit) const;
    Engine::RectTransform* ActiveRedDot(Vexil::Mendro::EUnit unit) const;
    // The three refreshes that follow differ in what they depend on: this one on the user's units,
    // CheckBuyCard on balances and tier reach, and CheckUnlockTier on tier reach alone. After a
    // purchase both the units and the balances have changed, so the first two are affected.
    void CheckUseCard(Quarn::Data::IUserUnit& unitData,
                      const std::shared_ptr<Engine::Material>& material);
    void CheckBuyCard(Balances balances, bool tierReached,
                      const std::shared_ptr<Engine::Material>& material);
    void CheckUnlockTier(bool tierReached, const std::shared_ptr<Engine::Material>& material);
    // Only a reached tier can offer a purchase.
    bool CheckRedDot(Balances balances, bool tierReached) const;
    Engine::Task<void> BuyButtonEffectWithDelay();

private:
    std::vector<Engine::Ref<Engine::Image>> _tierImages;
    int _tier = 0;
    Engine::Ref<Engine::Transform> _cardParent;
    std::vector<Engine::Ref<UnitCard>> _cards;
};

// Every unit of the collection, marked collected or not.
class UnitTreeView : public Quarn::Util::BehaviourBase {
public:
    // A node carries its unit as described data beside its two images. The unit defaults to None,
    // so a node whose field is left unset stands for no unit.
    class UnitTreeNode {
    public:
        Vexil::Mendro::EUnit Unit = Vexil::Mendro::EUnit::None;
        Engine::Ref<Engine::Image> Frame;
        Engine::Ref<Engine::Image> Thumbnail;
        static void DescribeFields(RecordFields<UnitTreeNode>& f) {
            f.Field("Unit", &UnitTreeNode::Unit)
                .Field("Frame", &UnitTreeNode::Frame)
                .Field("Thumbnail", &UnitTreeNode::Thumbnail);
        }
    };

    const char* TypeName() const override { return "UnitTreeView"; }
    static void RegisterFields(Engine::ComponentRegistration<UnitTreeView>& r);

    // Nothing to prepare: the view stores no user data and receives it anew in Show and
    // CheckCollection.
    void Init() {}
    void Show(Quarn::Data::IUserUnit& unitData);
    void Hide();
    bool IsShown() const;
    void CheckCollection(Quarn::Data::IUserUnit& unitData);
    const std::vector<UnitTreeNode>& Nodes() const { return _nodes; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& CollectionSprites() const {
        return _collectionSprites;
    }

private:
    Engine::Ref<Engine::GameObject> _view;
    std::vector<std::shared_ptr<Engine::Sprite>> _collectionSprites;
    std::vector<Engine::Color> _unlockedColor;
    std::vector<UnitTreeNode> _nodes;
};

// Holds the state that spans several rows: which view is active, which unit has the red dot, and
// the popup and detail card that the rows share.
class UnitInfoPanel : public LobbyCategoryPanel {
public:
    enum class EInfoType { UnitInfo = 0, UnitTree = 1 };

    // The name and sprite have the types that InfoButton::SetButtonVisual takes, so one entry can
    // supply the whole look of the switch button. An entry with no type set counts as UnitInfo.
    class InfoPanelData {
    public:
        EInfoType InfoType = EInfoType::UnitInfo;
        std::string InfoName;
        std::shared_ptr<Engine::Sprite> InfoSprite;
        static void DescribeFields(RecordFields<InfoPanelData>& f);
    };

    class InfoButton {
    public:
        Engine::Ref<Engine::Button> Button;
        Engine::Ref<Engine::Image> ButtonImage;
        Engine::Ref<Engine::Text> ButtonText;
        static void DescribeFields(RecordFields<InfoButton>& f) {
            f.Field("Button", &InfoButton::Button)
                .Field("ButtonImage", &InfoButton::ButtonImage)
                .Field("ButtonText", &InfoButton::ButtonText);
        }
        // The action takes no arguments, so whatever it needs, such as the panel, has to be
        // captured.
        void AddListener(std::function<void()> action);
        void SetButtonVisual(const std::shared_ptr<Engine::Sprite>& sprite,
                             const std::string& text);
    };

    static constexpr const char* KEY_DIAMOND_SHORT_TOAST = "토스트_다이아몬드_부족";
    static constexpr const char* KEY_COIN_SHORT_TOAST = "토스트_코인_부족";

    const char* TypeName() const override { return "UnitInfoPanel"; }
    static void RegisterFields(Engine::ComponentRegistration<UnitInfoPanel>& r);

    GetLobbyUnitEventHandler OnAddUnitEvent;

    UnitCard* GetCard(Vexil::Mendro::EUnit unit) const;
    void UnlockUnitRedDotActive(Vexil::Mendro::EUnit unit);
    // Takes a tier number and returns nothing, so unlike the row and card effects there is no task
    // here for the caller to await.
    void BuyButtonEffect(int tier);
    void CheckRedDot();
    // The purchase a card asks for; true when the unit was bought.
    bool BuyUnit(Vexil::Mendro::EUnit unit);

    bool IsTreeViewActive() const { return _isTreeViewActive; }
    Vexil::Mendro::EUnit RedDotUnit() const { return _redDotUnit; }
    const std::vector<Engine::Ref<UnitTierPanel>>& TierPanels() const { return _tierPanels; }
    UnitCardInfo* CardInfo() const { return _cardInfo.Get(); }
    UnitTreeView* TreeView() const { return _treeView.Get(); }
    Engine::RectTransform* UnlockUnitRedDot() const { return _unlockUnitRedDot.Get(); }
    const InfoButton& SwitchButton() const { return _infoButton; }

protected:
    Engine::Task<void> OnInit() override;
    // Empty, so this class releases nothing by hand. Anything added to OnInit that needs an
    // explicit release has to be given back here.
    void OnRelease() override {}
    void OnShow() override;
    void OnHide() override;
    // Calls CheckRedDot and not RefreshTierPanels, so do not count on this hook to call the
    // latter.
    void OnRefresh() override { CheckRedDot(); }

private:
    bool InitTierPanels();
    void RefreshTierPanels();
    void SwitchView();
    void OnCardPressed(Vexil::Mendro::EUnit unit);
    const InfoPanelData* FindInfoPanelData(EInfoType type) const;

    std::vector<InfoPanelData> _infoPanelDatas;
    InfoButton _infoButton;
    Engine::Ref<UnitCardInfo> _cardInfo;
    std::vector<Engine::Ref<UnitTierPanel>> _tierPanels;
    Engine::Ref<UnitCard> _unitCard;
    Engine::Ref<Engine::Transform> _panelParent;
    std::shared_ptr<Engine::Material> _hueMaterial;
    Engine::Ref<UnitTreeView> _treeView;
    std::vector<std::shared_ptr<Engine::Sprite>> _collectionSprites;
    Engine::Ref<Engine::RectTransform> _unlockUnitRedDot;
    Engine::Ref<UnlockUnitPopup> _unlockPopup;
    // Starts false, so the rows are the view the panel assumes first.
    bool _isTreeViewActive = false;
    Vexil::Mendro::EUnit _redDotUnit = Vexil::Mendro::EUnit::None;
    // A vector of pairs rather than a map, so the container neither sorts the types nor stops one
    // from appearing twice.
    std::vector<std::pair<EInfoType, size_t>> _infoPanelDataDict;
};

}  // namespace Quarn::Lobby::UnitInfo
