// The unit tab: the tier rows and their cards, a purchase from a card as the
// player presses it, the tab's red dot, the unlock dot, the buy-button pop,
// the detail card and the collection tree.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/data/CurrencyData.h"
#include "game/lobby/TierUpViews.h"
#include "game/lobby/TutorialManager.h"
#include "game/lobby/TutorialOverlay.h"
#include "game/lobby/UnitInfoPanel.h"
#include "tests/game/lobby/LobbyTest.h"

namespace LobbyTests {
namespace {

using Quarn::Lobby::ELobbyCategory;
using Quarn::Lobby::UnitInfo::LobbyUnitInfo;
using Quarn::Lobby::UnitInfo::UnitCard;
using Quarn::Lobby::UnitInfo::UnitInfoPanel;
using Quarn::Lobby::UnitInfo::UnitTierPanel;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::EUnit;

// The tests name this unit twice, by id for the save and by EUnit for its card, so id, price and
// enumerator must agree with the game's unit data. Balances are built from the price:
// SLINGER_PRICE + 50 leaves 50 after a purchase, SLINGER_PRICE - 1 is one coin short.
constexpr int SLINGER_ID = 1002;
constexpr int SLINGER_PRICE = 300;
constexpr int GARDENER_ID = 1003;
constexpr int GARDENER_PRICE = 1200;

// Each helper looks the view or the save up anew at the moment of the call, so none works before
// Start has booted the game, and Coins() still answers after UnlockedOnDisk has restarted it.
class UnitTabTest : public LobbyGameTest {
protected:
    // The coins are added to what the prepared save already holds. The tier is raised one step at
    // a time from 1, so tier 2 runs AgeLevelUp once and the default runs it not at all.
    void Start(int coins, int tier = 1) {
        PrepareSave([&](Quarn::Data::SaveData_User& save) {
            save.CurrencyData().ChangeCurrency(ECurrency::Coin, coins);
            for (int t = 1; t < tier; ++t)
                save.UnitData().AgeLevelUp();
        });
        ASSERT_TRUE(Boot());
    }
    UnitInfoPanel* Tab() {
        return dynamic_cast<UnitInfoPanel*>(View()->GetCategory(ELobbyCategory::UnitInfo));
    }
    UnitCard* Card(EUnit unit) { return Tab()->GetCard(unit); }
    // Tiers count from 1 and the panels from 0, so Row(2) reads element 1. A tier of 0 is out of
    // range.
    UnitTierPanel* Row(int tier) {
        return Tab()->TierPanels()[static_cast<size_t>(tier - 1)].Get();
    }
    // Grey is told by the material alone: any material on the button's image counts as grey and
    // null as the normal look. Thumbnails and tier badges are judged the same way below.
    bool BuyLooksGrey(EUnit unit) {
        return Card(unit)->BuyButton()->GetGameObject()->GetComponent<Engine::Image>()->material !=
               nullptr;
    }
    bool TabDot() { return Tab()->IsShowingRedDot(); }
    int Coins() { return Save().CurrencyData().Coin(); }
    Quarn::Lobby::UnlockUnitPopup* Popup() {
        return Find("Popups/UnlockUnitPopup")->GetComponent<Quarn::Lobby::UnlockUnitPopup>();
    }
    // The popup's canvas draws over the lobby's figure layer, so a figure
    // left there is hidden behind the dim and the panel: it must stand
    // under the popup, on its anchor, with its drawn parts visible.
    void ExpectFigureInThePopup(EUnit unit) {
        Quarn::Lobby::LobbyUnit* figure = Popup()->Figure();
        // The asserts leave this helper at the first null, before the pointer is used by the
        // checks that follow.
        ASSERT_NE(figure, nullptr) << "the unit's lobby figure stands in the popup";
        EXPECT_EQ(figure->UnitType(), unit);
        EXPECT_TRUE(figure->GetGameObject()->ActiveInHierarchy());
        Engine::Transform* anchor = Popup()->RenderUnitTF();
        ASSERT_NE(anchor, nullptr);
        // Parentage and place are checked apart, because a child of the popup can still stand far
        // from the anchor. Only x and y are compared, to within 0.01.
        EXPECT_TRUE(figure->GetTransform()->IsChildOf(Popup()->GetTransform()));
        const Engine::Vector3 at = figure->GetTransform()->Position();
        EXPECT_NEAR(at.x, anchor->Position().x, 0.01f);
        EXPECT_NEAR(at.y, anchor->Position().y, 0.01f);
        // An active root does not prove that anything is drawn. The body image also needs a
        // sprite, an active chain of parents and an alpha above zero.
        Engine::Transform* bodyTF = figure->GetTransform()->Find("Model/Body");
        ASSERT_NE(bodyTF, nullptr);
        auto* body = bodyTF->GetGameObject()->GetComponent<Engine::Image>();
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->sprite, nullptr);
        EXPECT_TRUE(body->GetGameObject()->ActiveInHierarchy());
        EXPECT_GT(body->color.a, 0.0f);
    }
    // The save as a restart reads it from disk.
    bool UnlockedOnDisk(int id) {
        // The restart comes before the read, so the answer cannot come from the save still in
        // memory. The game stays restarted afterwards, and later checks in the same test see the
        // loaded save too.
        EXPECT_TRUE(RestartGame());
        return Save().UnitData().IsUnlockedUnit(id);
    }
};

TEST_F(UnitTabTest, TheTabIsOpenWithARowPerTierAndACardPerUnitInRowOrder) {
    Start(0);
    EXPECT_FALSE(Tab()->LockBtn()->GetGameObject()->ActiveSelf());
    // Asserted, not just expected, since Row(2) indexes into this list right after.
    ASSERT_EQ(Tab()->TierPanels().size(), 5u);
    std::vector<EUnit> tierTwo;
    for (const auto& card : Row(2)->Cards())
        tierTwo.push_back(card->Unit());
    EXPECT_EQ(tierTwo, (std::vector<EUnit>{EUnit::Gardener, EUnit::Construction_Worker,
                                           EUnit::Bartender, EUnit::Bow_Hunter}));
    // With nothing bought, the Vagabond is already owned: no buy button and a plain thumbnail. The
    // Slinger is the locked counterpart.
    EXPECT_TRUE(Card(EUnit::Vagabond)->IsUnlocked());
    EXPECT_FALSE(Card(EUnit::Vagabond)->IsBuyButtonShown());
    EXPECT_EQ(Card(EUnit::Vagabond)->Thumbnail()->material, nullptr);
    EXPECT_NE(Card(EUnit::Slinger)->Thumbnail()->material, nullptr) << "a locked unit is grey";
    // The price has its own currency per unit: the Pistol asks 150 diamonds, so a balance of coins
    // says nothing about it.
    EXPECT_EQ(Card(EUnit::Pistol)->Currency(), ECurrency::Diamond);
    EXPECT_EQ(Card(EUnit::Pistol)->Price(), 150);
}

TEST_F(UnitTabTest, ALockedUnitOfAReachedTierIsBoughtWithItsRowsPrice) {
    // 350 coins against a price of 300 must leave exactly 50, which shows both that the row's
    // price was taken and that it was taken once.
    Start(SLINGER_PRICE + 50);
    OpenTab(ELobbyCategory::UnitInfo);
    ASSERT_TRUE(Card(EUnit::Slinger)->IsBuyButtonShown());
    EXPECT_FALSE(BuyLooksGrey(EUnit::Slinger));

    // The purchase goes through the button, not through BuyUnit, so the whole way from the card to
    // the save and the popup is covered.
    Press(Card(EUnit::Slinger)->BuyButton());

    EXPECT_TRUE(Save().UnitData().IsUnlockedUnit(SLINGER_ID));
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(Card(EUnit::Slinger)->IsBuyButtonShown());
    EXPECT_TRUE(Card(EUnit::Slinger)->IsUnlocked());
    EXPECT_EQ(Card(EUnit::Slinger)->Thumbnail()->material, nullptr);
    ASSERT_TRUE(Popup()->IsShown());
    EXPECT_EQ(TextOf("Popups/UnlockUnitPopup/Panel/Name"), "Slinger");
    ExpectFigureInThePopup(EUnit::Slinger);
    // This restarts the game, so it has to come after the checks on the open popup. The balance
    // below is then the one read back from disk.
    EXPECT_TRUE(UnlockedOnDisk(SLINGER_ID));
    EXPECT_EQ(Coins(), 50);
}

TEST_F(UnitTabTest, AnUnaffordableUnitHasAGreyButtonAndItsPressOnlyToasts) {
    // The edge case: 299 coins against a price of 300.
    Start(SLINGER_PRICE - 1);
    OpenTab(ELobbyCategory::UnitInfo);
    ASSERT_TRUE(Card(EUnit::Slinger)->IsBuyButtonShown());
    EXPECT_TRUE(BuyLooksGrey(EUnit::Slinger));

    // A grey button still takes the press. The answer is a toast, and the save, the card and the
    // popup stay as they were.
    Press(Card(EUnit::Slinger)->BuyButton());

    EXPECT_EQ(ShownToasts(), std::vector<std::string>{"You cannot buy this unit yet."});
    EXPECT_FALSE(Save().UnitData().IsUnlockedUnit(SLINGER_ID));
    EXPECT_EQ(Coins(), SLINGER_PRICE - 1);
    EXPECT_TRUE(Card(EUnit::Slinger)->IsBuyButtonShown());
    EXPECT_FALSE(Popup()->IsShown());
}

TEST_F(UnitTabTest, AUnitOfATierNotReachedHasNoBuyButtonAndItsTierIsGrey) {
    // 12000 coins are ten times the Gardener's price, so only the tier can be the reason that its
    // button is missing.
    Start(GARDENER_PRICE * 10);
    OpenTab(ELobbyCategory::UnitInfo);
    EXPECT_FALSE(Card(EUnit::Gardener)->IsBuyButtonShown());
    auto badge = [&](int tier) {
        return Find("Pages/UnitInfo/Rows/Tier" + std::to_string(tier) + "/Badge")
            ->GetComponent<Engine::Image>()
            ->material;
    };
    EXPECT_EQ(badge(1), nullptr);
    EXPECT_NE(badge(2), nullptr);
}

// The card's flag is from the last refresh; the panel checks the balance
// again and the card keeps its look when the panel refuses.
TEST_F(UnitTabTest, ACardChangesOnlyWhenThePanelBuysTheUnit) {
    // The balance equals the price when the tab opens, so the card is refreshed as affordable.
    // Taking one coin without a refresh leaves the card out of date at 299.
    Start(SLINGER_PRICE);
    OpenTab(ELobbyCategory::UnitInfo);
    Save().CurrencyData().ChangeCurrency(ECurrency::Coin, -1);  // spent elsewhere

    Press(Card(EUnit::Slinger)->BuyButton());

    // The wording tells who refused: this toast comes from the panel's balance check, while a card
    // that knows it is unaffordable says "You cannot buy this unit yet."
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{"Not enough coins."});
    EXPECT_FALSE(Save().UnitData().IsUnlockedUnit(SLINGER_ID));
    EXPECT_TRUE(Card(EUnit::Slinger)->IsBuyButtonShown());
    EXPECT_FALSE(Card(EUnit::Slinger)->IsUnlocked());
}

TEST_F(UnitTabTest, BuyingAnUnlockedUnitChargesNothing) {
    // 900 coins leave 600 after the first purchase, enough for two more, so a refusal below cannot
    // be due to a lack of coins.
    Start(SLINGER_PRICE * 3);
    OpenTab(ELobbyCategory::UnitInfo);
    Press(Card(EUnit::Slinger)->BuyButton());
    ASSERT_EQ(Coins(), SLINGER_PRICE * 2);

    // One unit was bought just now and the other was owned from the start; both are refused with
    // false.
    EXPECT_FALSE(Tab()->BuyUnit(EUnit::Slinger));
    EXPECT_FALSE(Tab()->BuyUnit(EUnit::Vagabond));
    // The handler is called directly because the button is no longer shown once the unit is owned.
    Card(EUnit::Slinger)->BuyButtonClick();

    EXPECT_EQ(Coins(), SLINGER_PRICE * 2);
}

TEST_F(UnitTabTest, TheTutorialsBuyPressChargesOnceHoweverOftenItIsSetUp) {
    Start(SLINGER_PRICE * 3);
    OpenTab(ELobbyCategory::UnitInfo);
    auto& step = *Engine::GameObject::Create("Step")->AddComponent<Quarn::Lobby::UnitBuyTutorial>();
    // The same step is set up twice on purpose. With 900 coins a doubled charge would be
    // affordable and would show as 300 instead of 600.
    View()->SetUnitBuyTutorial(step, EUnit::Slinger);
    View()->SetUnitBuyTutorial(step, EUnit::Slinger);

    step.CallbackEvent();
    EXPECT_EQ(Coins(), SLINGER_PRICE * 2);
    // A repeated callback must not charge either, now that the unit is unlocked.
    step.CallbackEvent();
    EXPECT_EQ(Coins(), SLINGER_PRICE * 2);
    EXPECT_TRUE(Save().UnitData().IsUnlockedUnit(SLINGER_ID));
}

// The guide arrow stands on the buy button's "ArrowAt", pivoted at its foot
// and pointing down at the button; it must stay on its own card and off the
// button, never over the card of the row below.
TEST_F(UnitTabTest, TheBuyGuidesArrowStaysOnItsOwnCardAboveTheButton) {
    Start(SLINGER_PRICE);
    OpenTab(ELobbyCategory::UnitInfo);
    // Two opposite corners are enough to compare edges: the first holds the left and bottom, the
    // second the right and top. The transform must be a RectTransform, as the cast result is used
    // at once.
    auto corners = [](Engine::Transform* transform) {
        Engine::Vector3 at[4];
        dynamic_cast<Engine::RectTransform*>(transform)->GetWorldCorners(at);
        return std::pair{at[0], at[2]};  // bottom left, top right
    };
    auto* card = Card(EUnit::Slinger);
    Engine::Transform* buy = card->BuyButton()->GetTransform();
    Engine::Transform* arrowAt = buy->Find("ArrowAt");
    ASSERT_NE(arrowAt, nullptr);
    auto* arrow = Quarn::Lobby::TutorialManager::UIGuideArrow();
    ASSERT_NE(arrow, nullptr);
    // Show places the arrow, so its corners can only be measured after this call.
    arrow->Show(Tab()->GetTransform(), arrowAt);
    auto [arrowLow, arrowHigh] = corners(arrow->GetTransform());
    auto [cardLow, cardHigh] = corners(card->GetTransform());
    auto [buyLow, buyHigh] = corners(buy);
    EXPECT_GE(arrowLow.y, buyHigh.y) << "off the button it points at";
    EXPECT_LE(arrowHigh.y, cardHigh.y) << "on its own card";
    EXPECT_GE(arrowLow.x, cardLow.x);
    EXPECT_LE(arrowHigh.x, cardHigh.x);
    // The first card of row 2 stands for the row below. Its top edge must not reach above the
    // arrow's lowest point.
    Engine::Transform* below = Row(2)->Cards().front()->GetTransform();
    EXPECT_GE(arrowLow.y, corners(below).second.y) << "clear of the tier II card";
    arrow->GetGameObject()->SetActive(false);
}

TEST_F(UnitTabTest, TheTabsDotMarksOnlyLockedUnitsThatBecameAffordableInReachedTiers) {
    Start(0);
    // The dot is checked with another tab open, because opening the unit tab refreshes the rows
    // and so changes what counts as newly affordable.
    OpenTab(ELobbyCategory::PlayableUpgrade);
    View()->GetCategory(ELobbyCategory::UnitInfo)->Refresh();
    ASSERT_FALSE(TabDot());

    // Enough for every tier-1 and tier-2 unit, but the player is at tier 1.
    Save().CurrencyData().ChangeCurrency(ECurrency::Coin, GARDENER_PRICE * 10);
    Tab()->Refresh();
    EXPECT_TRUE(TabDot()) << "the Slinger became affordable";

    // Opening the tab takes note of the affordable Slinger. With the same balance afterwards,
    // nothing is new and the dot stays off.
    OpenTab(ELobbyCategory::UnitInfo);  // the rows are refreshed
    OpenTab(ELobbyCategory::PlayableUpgrade);
    Tab()->Refresh();
    EXPECT_FALSE(TabDot());

    // The Slinger bought and the rows refreshed with no coins: then only
    // tier-2 units become affordable, and their tier is not reached.
    Save().UnitData().UnitUnlock(SLINGER_ID);
    // Taking away the whole balance brings it to exactly 0 whatever it was, so the rows are next
    // refreshed with nothing affordable.
    Save().CurrencyData().ChangeCurrency(ECurrency::Coin, -Coins());
    OpenTab(ELobbyCategory::UnitInfo);
    OpenTab(ELobbyCategory::PlayableUpgrade);
    Save().CurrencyData().ChangeCurrency(ECurrency::Coin, GARDENER_PRICE * 10);
    Tab()->Refresh();
    EXPECT_FALSE(TabDot());
}

TEST_F(UnitTabTest, TheUpgradeTabsTutorialEventPopsTheBuyButtonsOfTheTierReachedThen) {
    Start(0);
    OpenTab(ELobbyCategory::UnitInfo);
    // At 20 frames a second one step is 0.05 s, which gives the times noted below: 3 steps make
    // 0.15 s, and 5 more make 0.4 s.
    UseFrameRate(20);
    Save().UnitData().AgeLevelUp();  // tier 2 after the wiring was made
    // The row is chosen when the event fires, not when it was wired, so the buttons of tier 2 pop
    // although the tab was opened at tier 1.
    Upgrade()->OnTutorialStepEvent.Invoke();

    const auto& cards = Row(2)->Cards();
    // The checks below index cards 0 to 3, so the count has to hold first.
    ASSERT_EQ(cards.size(), 4u);
    auto scale = [&](size_t i) { return cards[i]->BuyButton()->GetTransform()->LocalScale().x; };
    // The waiting buttons are at zero scale before any frame has run. The first is left out, as
    // its own pop is the one that begins.
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(scale(i), 0.0f);
    // A row of another tier is left alone and keeps its full scale.
    EXPECT_EQ(Row(1)->Cards()[1]->BuyButton()->GetTransform()->LocalScale().x, 1.0f);
    Step(3);  // 0.15 s
    EXPECT_GT(scale(0), 0.0f);
    EXPECT_LT(scale(0), 1.0f);
    EXPECT_EQ(scale(1), 0.0f);
    Step(5);  // 0.4 s
    // The pops are staggered: at 0.4 s the first is done, the second is under way and the third
    // has not begun.
    EXPECT_FLOAT_EQ(scale(0), 1.0f);
    EXPECT_GT(scale(1), 0.0f);
    EXPECT_EQ(scale(2), 0.0f);
    Step(20);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(scale(i), 1.0f);
}

TEST_F(UnitTabTest, AnUpgradesUnlockDotSitsOnTheUnitsCardUntilThatCardIsPressed) {
    Start(0, 2);
    OpenTab(ELobbyCategory::UnitInfo);
    // There is a single dot, which is parented to the anchor of the card it marks.
    Tab()->UnlockUnitRedDotActive(EUnit::Gardener);
    auto* dot = Tab()->UnlockUnitRedDot();
    ASSERT_TRUE(dot->GetGameObject()->ActiveSelf());
    EXPECT_EQ(dot->Parent(), Card(EUnit::Gardener)->RTF_RedDot());

    // Another card is pressed first, to tell a dot that goes with its own card from one that any
    // press would clear.
    Press(Card(EUnit::Slinger)->CardButton());
    EXPECT_TRUE(dot->GetGameObject()->ActiveSelf());
    Press(Card(EUnit::Gardener)->CardButton());
    EXPECT_FALSE(dot->GetGameObject()->ActiveSelf());
}

TEST_F(UnitTabTest, ACardPressOpensTheDetailCardOfItsUnit) {
    Start(0);
    OpenTab(ELobbyCategory::UnitInfo);
    Press(Card(EUnit::Slinger)->CardButton());

    ASSERT_TRUE(Tab()->CardInfo()->IsShown());
    const std::string panel = "Popups/UnitCardInfo/Panel/";
    EXPECT_EQ(TextOf(panel + "Name"), "Slinger");
    EXPECT_EQ(TextOf(panel + "TierBox/Text"), "Tier I");
    EXPECT_EQ(TextOf(panel + "Description"), "Hurls stones from a distance.");
    EXPECT_EQ(TextOf(panel + "Stats/Speed/Value"), "Normal");
    EXPECT_EQ(TextOf(panel + "Stats/Range/Value"), "Mid range");
    Press(panel + "Close");
    EXPECT_FALSE(Tab()->CardInfo()->IsShown());
}

TEST_F(UnitTabTest, TheDetailCardShowsATagForEveryAbilityButNone) {
    Start(0);
    // The info is built by hand, so the panel can be shown without a card and with abilities of
    // the test's choosing. The 12 comes back below as the cost text.
    LobbyUnitInfo info(EUnit::Slinger, nullptr, "유닛_투석꾼", "유닛설명_투석꾼", 12, 30, 6,
                       "이동속도_보통", "사거리_중거리", 1, {"Shield", "None", "Knockback"});
    Tab()->CardInfo()->Show(info);

    const auto& tags = Tab()->CardInfo()->Tags();
    // "None" keeps its slot but is inactive, so tags and abilities share their indices: 0 and 2
    // are shown, 1 is not.
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_TRUE(tags[0].IsActive());
    EXPECT_FALSE(tags[1].IsActive());
    EXPECT_TRUE(tags[2].IsActive());
    EXPECT_EQ(tags[2]._tagTMP->text, "Knockback");
    EXPECT_EQ(TextOf("Popups/UnitCardInfo/Panel/Stats/Cost/Value"), "12");
}

TEST_F(UnitTabTest, TheSwitchShowsTheCollectionTreeAndBack) {
    Start(0);
    OpenTab(ELobbyCategory::UnitInfo);
    auto* tree = Tab()->TreeView();
    ASSERT_FALSE(tree->IsShown());

    Press("Pages/UnitInfo/Switch");
    ASSERT_TRUE(tree->IsShown());
    EXPECT_TRUE(Tab()->IsTreeViewActive());
    const auto& sprites = tree->CollectionSprites();
    for (const auto& node : tree->Nodes()) {
        // Only the Vagabond is owned in this save, so its frame takes sprite 0 and the frame of
        // each other node takes sprite 1.
        const bool collected = node.Unit == EUnit::Vagabond;
        EXPECT_EQ(node.Frame->sprite, sprites[collected ? 0 : 1]) << static_cast<int>(node.Unit);
    }
    // The loop above would pass on an empty tree; this count rules that out.
    EXPECT_EQ(tree->Nodes().size(), 20u);

    Press("Pages/UnitInfo/Switch");
    EXPECT_FALSE(tree->IsShown());
    EXPECT_FALSE(Tab()->IsTreeViewActive());
}

}  // namespace
}  // namespace LobbyTests
