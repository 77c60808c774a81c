// The upgrade tab: the node cards' looks and purchases, the bar toward the
// next unlock row with its era rise, the unit unlock and hero boost it
// brings, the tier-up, the last tier, and research opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/ConfigValues.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/lobby/TierUpViews.h"
#include "game/lobby/UpgradeEffects.h"
#include "game/popups/EPopup.h"
#include "game/popups/PopupManager.h"
#include "presentation/popup/PopupBase.h"
#include "tests/game/lobby/LobbyTest.h"

namespace LobbyTests {
namespace {

using Quarn::Lobby::ECardType;
using Quarn::Lobby::ELobbyCategory;
using Quarn::Lobby::LobbyManager;
using Quarn::Lobby::PlayableUpgradeHelper;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::EUpgradePanel;
using Card = Quarn::Lobby::PlayableUpgradeNode::UpgradePanel;

// The fill animation and a little more, at 60 frames a second.
constexpr int FILL_FRAMES = 40;

// The defaults describe a player who has bought nothing. Tests fill it with designated
// initializers, which must follow the declaration order, so moving a field breaks calls such as
// {.era = 2, .unlocked = {1, 2}}. The fields are not checked against each other: a player at tier
// 5 needs tier 5 and tierUp 4, since tiers count from 1 and tier-ups from 0.
struct Progress {
    int era = 0;
    int total = 0;
    int supply = 0;
    int hero = 0;
    int research = 0;
    int tierUp = 0;
    int tier = 1;
    std::vector<int> unlocked;
};

class UpgradeTabTest : public LobbyGameTest {
protected:
    // Builds the save, boots and opens the upgrade tab, so a test can press cards right away. With
    // researchSeen false the research tutorial counts as not yet done, which the test of its popup
    // needs.
    void StartWith(int coins, const Progress& progress = {}, bool researchSeen = true) {
        PrepareSave([&](Quarn::Data::SaveData_User& save) {
            // ChangeCurrency adds, so the difference is passed to end at exactly the wanted
            // balance, whatever the prepared save held.
            save.CurrencyData().ChangeCurrency(ECurrency::Coin, coins - save.CurrencyData().Coin());
            std::string nodes = "[";
            // Every id from 1 to 15 gets an entry, the locked ones with false. The comma goes
            // before each entry but the first, which keeps the array valid JSON.
            for (int id = 1; id <= 15; ++id) {
                bool on = std::find(progress.unlocked.begin(), progress.unlocked.end(), id) !=
                          progress.unlocked.end();
                nodes += (id > 1 ? ", " : "") + std::string("{\"upgradeId\": ") +
                         std::to_string(id) + ", \"unlock\": " + (on ? "true" : "false") + "}";
            }
            nodes += "]";
            // Going through Load lets a test start from any state without buying its way there,
            // even from a level such as 999 that has no row.
            save.UpgradeData().Load(Engine::Json::parse(
                "{\"upgradeLevel\": " + std::to_string(progress.era) +
                ", \"totalNodeLevel\": " + std::to_string(progress.total) +
                ", \"upgradeNode\": [{\"upgradeNode\": \"SupplyDepot\", \"nodeLevel\": " +
                std::to_string(progress.supply) +
                "}, {\"upgradeNode\": \"HeroStat\", \"nodeLevel\": " +
                std::to_string(progress.hero) +
                "}, {\"upgradeNode\": \"ResearchSpeed\", \"nodeLevel\": " +
                std::to_string(progress.research) +
                "}, {\"upgradeNode\": \"TierUp\", \"nodeLevel\": " +
                std::to_string(progress.tierUp) + "}], \"nodaData\": " + nodes + "}"));
            // Tier 5 takes four calls, tier 1 none.
            for (int t = 1; t < progress.tier; ++t)
                save.UnitData().AgeLevelUp();
            save.TutorialData().SetTutorial(Quarn::Data::ETutorial::Research, researchSeen);
        });
        ASSERT_TRUE(Boot());
        OpenTab(ELobbyCategory::PlayableUpgrade);
        Step(2);
    }
    Card* CardOf(EUpgradePanel type) { return Upgrade()->NodeCard(type); }
    // Presses the button as the player does, so a button that takes no presses stops the purchase
    // too. Tests that want the card's own refusal call its Press instead.
    void Buy(EUpgradePanel type) { Press(CardOf(type)->Button()); }
    int Coins() { return Save().CurrencyData().Coin(); }
    bool TabDot() { return Upgrade()->RedDot()->ActiveSelf() || Upgrade()->IsShowingRedDot(); }
};

// One row of the table below: the state to start from and what the card must look like and do in
// it. The tier is not part of it and stays at 1.
struct LookCase {
    int coins;
    int supplyLevel;
    ECardType look;
    bool buyable;  // a press buys the node
    bool asks;     // the card lights the tab's red dot
};

class CardLookTest : public UpgradeTabTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(CardLookTest, TheCardsLookFollowsTheCoinsAndTheTier) {
    StartWith(GetParam().coins, {.supply = GetParam().supplyLevel});
    Card* card = CardOf(EUpgradePanel::SupplyDepot);
    // At level 0 the price is 100, so 99 coins give Lock while 100 and 101 give Default. At level
    // 10 the tier is missing too: 5000 coins give Max, but 300 give Lock, as the coins fall short
    // of 310 and that look wins over the tier's.
    EXPECT_EQ(card->Look(), GetParam().look);
    // Read before the press, because a purchase changes the level and the balance the dot depends
    // on.
    EXPECT_EQ(card->CheckRedDot(), GetParam().asks);

    Buy(EUpgradePanel::SupplyDepot);
    Step(FILL_FRAMES);

    int level = Save().UpgradeData().GetNodeLevel(EUpgradePanel::SupplyDepot);
    EXPECT_EQ(level, GetParam().supplyLevel + (GetParam().buyable ? 1 : 0));
    // Only a lack of coins is answered with this toast. The Max case is refused as well, but for
    // its tier, so its toast is not compared here.
    if (!GetParam().buyable && GetParam().look == ECardType::Lock) {
        EXPECT_EQ(ShownToasts(), std::vector<std::string>{"Not enough coins."});
    }
}

// Level 0 costs 100 and needs tier 1; level 10 costs 310 and needs tier 2.
INSTANTIATE_TEST_SUITE_P(Looks, CardLookTest,
                         ::testing::Values(LookCase{99, 0, ECardType::Lock, false, false},
                                           LookCase{100, 0, ECardType::Default, true, true},
                                           LookCase{101, 0, ECardType::Default, true, true},
                                           LookCase{5000, 10, ECardType::Max, false, false},
                                           LookCase{300, 10, ECardType::Lock, false, false}));

TEST_F(UpgradeTabTest, ANodeAtItsLastRowIsMaxedAndSellsNothing) {
    // Level 50 is the last row. A million coins and the highest tier leave the missing row as the
    // only thing that can stop a sale.
    StartWith(1000000, {.supply = 50, .tier = 5});
    Card* card = CardOf(EUpgradePanel::SupplyDepot);
    EXPECT_TRUE(card->IsMaxed());
    EXPECT_EQ(card->LevelText()->text, "MAX");
    EXPECT_FALSE(card->Button()->interactable);
    EXPECT_FALSE(card->CheckRedDot());

    // The button is not interactable, so the card's Press is called directly to show that the card
    // refuses by itself as well.
    card->Press();
    Step(FILL_FRAMES);
    EXPECT_EQ(Coins(), 1000000);
    EXPECT_EQ(Save().UpgradeData().GetNodeLevel(EUpgradePanel::SupplyDepot), 50);
}

TEST_F(UpgradeTabTest, ADamagedNodeLevelReadsAsTheLastRow) {
    // The level is far past the last row, and the card must treat it as level 50. The message has
    // to appear exactly once, however often the level is read.
    StartWith(1000, {.supply = 999});
    EXPECT_TRUE(CardOf(EUpgradePanel::SupplyDepot)->IsMaxed());
    EXPECT_EQ(LogCount("The saved level 999 of the upgrade node SupplyDepot has no row; it reads "
                       "as level 50"),
              1u);
}

TEST_F(UpgradeTabTest, PurchasesFillTheBarAndAFullBarRaisesTheEraAndUnlocksItsUnit) {
    StartWith(1000);
    std::vector<int> unlockedUnits;
    // Added after the boot, so the list holds only what the purchases of this test unlock.
    LobbyManager::UnlockUnitIdSendEvent().Add([&](int id) { unlockedUnits.push_back(id); });
    auto* bar = Upgrade()->CurrentProgress();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);

    Buy(EUpgradePanel::SupplyDepot);
    Step(FILL_FRAMES);
    // The first level costs 100, leaving 900. The row needs two nodes, so one purchase fills half
    // the bar.
    EXPECT_EQ(Coins(), 900);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f) << "one of the first row's two nodes";
    EXPECT_EQ(Save().UpgradeData().GetUpgradeLevel(), 0);
    EXPECT_EQ(CardOf(EUpgradePanel::SupplyDepot)->LevelText()->text, "LV.1");

    Buy(EUpgradePanel::SupplyDepot);
    Step(FILL_FRAMES);
    // The second level costs 110, so 900 becomes 790. It completes the row: the era goes from 0 to
    // 1, the node count starts again at 0, and row 1 unlocks unit 1002.
    EXPECT_EQ(Coins(), 790);
    EXPECT_EQ(Save().UpgradeData().GetUpgradeLevel(), 1);
    EXPECT_EQ(Save().UpgradeData().TotalNodeLevel(), 0);
    EXPECT_TRUE(Save().UpgradeData().IsUnlockedNode(1));
    EXPECT_EQ(unlockedUnits, std::vector<int>{1002});
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f) << "the bar moves on to the next row";
    EXPECT_FALSE(Upgrade()->IsUpgrading());
}

TEST_F(UpgradeTabTest, APurchaseDuringTheBarsAnimationIsIgnoredAndCostsNothing) {
    StartWith(1000);
    Buy(EUpgradePanel::SupplyDepot);
    // Without a running animation the second press would be an ordinary purchase, and the test
    // would prove nothing.
    ASSERT_TRUE(Upgrade()->IsUpgrading());
    Buy(EUpgradePanel::SupplyDepot);
    Step(FILL_FRAMES);

    // A second sale would have cost 110 more and left 790.
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(Save().UpgradeData().GetNodeLevel(EUpgradePanel::SupplyDepot), 1);
}

TEST_F(UpgradeTabTest, LeavingTheTabDuringTheAnimationKeepsWhatThePurchaseUnlocked) {
    // One of the first row's two nodes is already counted, so a single purchase completes the row.
    StartWith(1000, {.total = 1, .supply = 1});
    std::vector<int> unlockedUnits;
    LobbyManager::UnlockUnitIdSendEvent().Add([&](int id) { unlockedUnits.push_back(id); });

    Buy(EUpgradePanel::SupplyDepot);
    // The tab is left before the fill frames are stepped, so the unlock cannot depend on the bar
    // finishing in view.
    OpenTab(ELobbyCategory::Stage);
    Step(FILL_FRAMES);

    EXPECT_EQ(Save().UpgradeData().GetUpgradeLevel(), 1);
    EXPECT_TRUE(Save().UpgradeData().IsUnlockedNode(1));
    EXPECT_EQ(unlockedUnits, std::vector<int>{1002});
    // The flag must clear as well, since purchases are ignored while it is set.
    EXPECT_FALSE(Upgrade()->IsUpgrading());
}

TEST_F(UpgradeTabTest, AHeroBoostShowsTheValuesTheStageWillUse) {
    // Two rows are done, so the purchases work on the third, which takes two nodes and brings the
    // hero boost. The fill has to end between them, or the second press would be ignored.
    StartWith(5000, {.era = 2, .unlocked = {1, 2}});
    Buy(EUpgradePanel::ResearchSpeed);
    Step(FILL_FRAMES);
    Buy(EUpgradePanel::ResearchSpeed);
    Step(FILL_FRAMES);
    auto* popup = Upgrade()->HeroPopup();
    ASSERT_TRUE(popup->IsShown());
    Step(90);  // the show animation and both count-ups

    // The helper's values and the popup's texts are compared with the same numbers. The texts
    // count up, so they only match once the animations are over.
    EXPECT_EQ(PlayableUpgradeHelper::PlayableHeroHealth(), 1000);
    EXPECT_EQ(PlayableUpgradeHelper::PlayableHeroATK(), 40);
    EXPECT_EQ(popup->CurrentHpText()->text, "1000");
    EXPECT_EQ(popup->CurrentAtkText()->text, "40");
    EXPECT_EQ(popup->UpwardHpText()->text, "500");
    EXPECT_TRUE(popup->UpwardAtkText()->GetGameObject()->ActiveSelf());
}

TEST_F(UpgradeTabTest, ATierWithEveryRowUnlockedSellsTheTierUpInsteadOfNodes) {
    // Four unlocked rows complete tier 1. The balance is one coin short of the price, so the panel
    // is shown while its button stays off.
    StartWith(1999, {.era = 4, .supply = 9, .unlocked = {1, 2, 3, 4}});
    EXPECT_TRUE(Upgrade()->IsTierUpShown());
    // The tier-up panel takes the place of the node cards; the two are not on offer together.
    EXPECT_FALSE(IsShown("Pages/PlayableUpgrade/Cards"));
    auto* tierUp = Upgrade()->TierUpPanelView();
    EXPECT_FALSE(tierUp->Button()->interactable) << "1999 coins do not buy a 2000-coin tier";
    EXPECT_EQ(tierUp->PriceText()->text, "2.0K");
    EXPECT_EQ(tierUp->CurrentAgeText()->text, "Civilian I");
    EXPECT_EQ(tierUp->NextAgeText()->text, "Civilian II");
}

TEST_F(UpgradeTabTest, TheTierUpChargesItsPriceAndOpensTheNextTiersRows) {
    StartWith(2500, {.era = 4, .supply = 9, .unlocked = {1, 2, 3, 4}});
    std::vector<int> tiers;
    // Reports the tier reached, not the one left, so the list must hold a single 2.
    LobbyManager::UnlockTierSendEvent().Add([&](int tier) { tiers.push_back(tier); });
    ASSERT_TRUE(Upgrade()->TierUpPanelView()->Button()->interactable);

    Press(Upgrade()->TierUpPanelView()->Button());
    Step(2);

    // 2500 coins less the price of 2000.
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Save().UnitData().Tier(), 2);
    EXPECT_EQ(Save().UpgradeData().GetNodeLevel(EUpgradePanel::TierUp), 1);
    EXPECT_EQ(tiers, std::vector<int>{2});
    EXPECT_TRUE(Upgrade()->TierUpPopupView()->IsShown());
    EXPECT_EQ(Upgrade()->TierUpPopupView()->AgeText()->text, "Civilian II");
    // Tier 2 has rows still to unlock, so the tier-up panel goes and the node cards come back.
    EXPECT_FALSE(Upgrade()->IsTierUpShown());
    EXPECT_TRUE(IsShown("Pages/PlayableUpgrade/Cards"));
    EXPECT_EQ(TextOf("Pages/PlayableUpgrade/Progress/StartEra/Label"), "II");
    EXPECT_EQ(TextOf("Pages/PlayableUpgrade/Progress/EndEra/Label"), "III");
    // Four nodes are needed here, against two for the first row of tier 1.
    EXPECT_EQ(Upgrade()->CurrentProgress()->MaxLevel(), 4) << "the first row of tier 2";

    Press(Upgrade()->TierUpPopupView()->ExitButton());
    EXPECT_FALSE(Upgrade()->TierUpPopupView()->IsShown());
}

TEST_F(UpgradeTabTest, TheLastTierIsFinishedTheNodesStayOnSaleAndNoTierIsCharged) {
    std::vector<int> all;
    for (int id = 1; id <= 15; ++id)
        all.push_back(id);
    // Every row is unlocked and the player is at tier 5 after four tier-ups, so neither an era nor
    // a tier is left to gain.
    StartWith(100000, {.era = 15, .supply = 40, .tierUp = 4, .tier = 5, .unlocked = all});

    EXPECT_TRUE(Upgrade()->IsFinished());
    EXPECT_FALSE(Upgrade()->IsTierUpShown());
    EXPECT_TRUE(IsShown("Pages/PlayableUpgrade/Cards"));
    // No tier-up button is shown in this state, so the method is called directly. It has to leave
    // the balance alone.
    Upgrade()->TierUp();
    EXPECT_EQ(Coins(), 100000) << "there is no tier left to buy";

    Buy(EUpgradePanel::SupplyDepot);
    Step(FILL_FRAMES);
    // Nodes have their own levels, up to 50, so level 41 can still be bought after the last era.
    EXPECT_EQ(Save().UpgradeData().GetNodeLevel(EUpgradePanel::SupplyDepot), 41);
    EXPECT_EQ(Save().UpgradeData().GetUpgradeLevel(), 15) << "the era stays at its last row";
    // With no next row to move on to, the purchase must still end its upgrading state, or later
    // presses would be ignored.
    EXPECT_FALSE(Upgrade()->IsUpgrading());
}

TEST_F(UpgradeTabTest, ResearchOpensWithItsPopupOnceTheEraReachesIt) {
    StartWith(1000, {.era = 2, .unlocked = {1, 2}}, false);
    auto* popup =
        Quarn::Popup::PopupManager::Instance().GetPopup(Quarn::Popup::EPopup::ResearchPopup);
    ASSERT_TRUE(popup->IsShown());
    // The tutorial is marked as done as soon as the popup opens, before the player presses its
    // button.
    EXPECT_TRUE(Save().TutorialData().IsSuccessTutorial(Quarn::Data::ETutorial::Research));
    EXPECT_FALSE(CardOf(EUpgradePanel::HeroStat)->GetGameObject()->ActiveSelf())
        << "the hero card needs era 3";

    // The research object and card are checked only after the popup's button is pressed and 30
    // frames have run.
    Press(popup->EnterButton());
    Step(30);

    EXPECT_TRUE(Upgrade()->ResearchObjectView()->ActiveSelf());
    EXPECT_TRUE(CardOf(EUpgradePanel::ResearchSpeed)->GetGameObject()->ActiveSelf());
}

TEST_F(UpgradeTabTest, BeforeResearchItsCardAndObjectAreHidden) {
    // At era 0 only the supply card is on offer. Research appears at era 2 and the hero card at
    // era 3.
    StartWith(1000);
    EXPECT_FALSE(Upgrade()->ResearchObjectView()->ActiveSelf());
    EXPECT_FALSE(CardOf(EUpgradePanel::ResearchSpeed)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(CardOf(EUpgradePanel::HeroStat)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(CardOf(EUpgradePanel::SupplyDepot)->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace LobbyTests
