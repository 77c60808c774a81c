// The orchard on the upgrade tab: the trees a saved SupplyDepot level shows,
// purchases that merge trees into the next level with a popup the first
// time, the lock that keeps quick purchases apart while sprites load, and
// merge counts the rule cannot use.
#include <gtest/gtest.h>

#include <string>

#include "framework/data/ConfigValues.h"
#include "framework/data/rows/ConfigData.h"
#include "game/lobby/UpgradeViewTreeController.h"
#include "game/popups/EPopup.h"
#include "game/popups/PopupManager.h"
#include "presentation/popup/PopupBase.h"
#include "tests/game/lobby/LobbyTest.h"

namespace LobbyTests {
namespace {

using Quarn::Lobby::PlayableUpgradeNode::UpgradeViewTreeController;
using Vexil::Mendro::EUpgradePanel;

// The fixture writes the orchard's starting state into a save, boots the lobby on it and keeps a
// pointer to the tree controller. Tests then buy trees through that controller, or through the
// node card, and compare what it counts with what it shows.
class OrchardTest : public LobbyGameTest {
protected:
    // Sets up the save before Boot, so the lobby builds its trees from this level. The mergeFlags
    // argument is the length of the saved flag list, and a short list leaves higher levels without
    // a flag. It returns void because the ASSERT macros need that.
    void StartWith(int supplyLevel, int mergeFlags = 5) {
        PrepareSave([&](Quarn::Data::SaveData_User& save) {
            save.UpgradeData().Load(Engine::Json::parse(
                R"({"upgradeNode": [{"upgradeNode": "SupplyDepot", "nodeLevel": )" +
                std::to_string(supplyLevel) + "}]}"));
            Engine::Json flags = Engine::Json::object();
            // The current tutorial record is copied out first, so only the merge flags are
            // replaced and its other fields load back as they were.
            save.TutorialData().Save(flags);
            flags["first_merge_effect"] = Engine::Json::array();
            for (int i = 0; i < mergeFlags; ++i)
                flags["first_merge_effect"].push_back(false);
            save.TutorialData().Load(flags);
        });
        ASSERT_TRUE(Boot());
        tree = Upgrade()->TreeController();
        ASSERT_NE(tree, nullptr);
    }
    // One purchase's tree, awaited to its end.
    void AddTree() {
        // The purchase is only started here. Its merges are finished once the awaited call has
        // completed, so checks on the trees belong after this helper.
        auto add = tree->TreeAddCount(0);
        ASSERT_TRUE(StepUntil([&] { return add.IsCompleted(); }, 30));
        add.GetResult();
    }
    bool MergePopupShown() {
        auto* popup =
            Quarn::Popup::PopupManager::Instance().GetPopup(Quarn::Popup::EPopup::TreeMergePopup);
        // A popup that the manager does not have counts as not shown, so the tests that expect no
        // popup need no null check.
        return popup != nullptr && popup->IsShown();
    }
    bool FieldShown(size_t level) { return tree->TreePoints()[level].IsFieldShown(); }

    UpgradeViewTreeController* tree = nullptr;
};

// The counts are the base-three digits of supplyLevel, lowest first. The number of grounds is kept
// apart because a ground can show with no tree on it.
struct OrchardCase {
    int supplyLevel;
    int level0;
    int level1;
    int level2;
    int fields;  // grounds shown, from level 0 up
};

class OrchardLayoutTest : public OrchardTest, public ::testing::WithParamInterface<OrchardCase> {};

TEST_P(OrchardLayoutTest, TheSavedLevelShowsItsTreesInBaseThree) {
    StartWith(GetParam().supplyLevel);
    EXPECT_EQ(tree->MergeCount(), 3);
    EXPECT_EQ(tree->ShownTrees(0), static_cast<size_t>(GetParam().level0));
    EXPECT_EQ(tree->ShownTrees(1), static_cast<size_t>(GetParam().level1));
    EXPECT_EQ(tree->ShownTrees(2), static_cast<size_t>(GetParam().level2));
    // Walks all five levels, so a ground shown too high up fails as surely as a missing one.
    for (int level = 0; level < 5; ++level)
        EXPECT_EQ(FieldShown(static_cast<size_t>(level)), level < GetParam().fields) << level;
}

// 7 is 1 + 2*3, which gives one tree of level 0 and two of level 1. 10 is 1 + 0*3 + 1*9: level 1
// has no tree, yet its ground shows because level 2 is reached, hence three grounds.
INSTANTIATE_TEST_SUITE_P(Counts, OrchardLayoutTest,
                         ::testing::Values(OrchardCase{0, 0, 0, 0, 0}, OrchardCase{2, 2, 0, 0, 1},
                                           OrchardCase{7, 1, 2, 0, 2},
                                           OrchardCase{10, 1, 0, 1, 3}));

TEST_F(OrchardTest, APurchaseThatCompletesALevelMergesItWithAPopupTheFirstTime) {
    StartWith(2);
    AddTree();

    EXPECT_EQ(tree->ShownTrees(0), 0u);
    EXPECT_EQ(tree->ShownTrees(1), 1u);
    EXPECT_EQ(tree->TreeCount(0), 0);
    EXPECT_EQ(tree->TreeCount(1), 1);
    EXPECT_TRUE(MergePopupShown());
    // The flag is indexed by the level merged into, here 1, and turns true with the popup.
    EXPECT_TRUE(Save().TutorialData().IsFirstMergeEffect(1));
}

// The ninth tree makes three of level 0, their merge makes three of level 1, and those leave one
// tree of level 2. Both levels passed through get their flag.
TEST_F(OrchardTest, AChainOfMergesEndsInOneTreeOfTheLevelItReaches) {
    StartWith(8);  // two trees of level 1, two of level 0
    AddTree();

    EXPECT_EQ(tree->ShownTrees(0), 0u);
    EXPECT_EQ(tree->ShownTrees(1), 0u);
    EXPECT_EQ(tree->ShownTrees(2), 1u);
    EXPECT_TRUE(Save().TutorialData().IsFirstMergeEffect(1));
    EXPECT_TRUE(Save().TutorialData().IsFirstMergeEffect(2));
}

TEST_F(OrchardTest, ALevelMergedIntoBeforeShowsNoPopup) {
    StartWith(2);
    // Marked after the boot and before the purchase, so the merge itself finds level 1 already
    // done.
    Save().TutorialData().CompleteMergeTutorial(1);
    AddTree();
    EXPECT_EQ(tree->ShownTrees(1), 1u);
    EXPECT_FALSE(MergePopupShown());
}

TEST_F(OrchardTest, ALevelBeyondTheSavedMergeFlagsCountsAsShown) {
    // One flag covers index 0 only, while the merge of 2 + 1 trees reaches level 1, one past the
    // end of the list.
    StartWith(2, 1);
    AddTree();

    EXPECT_EQ(tree->ShownTrees(1), 1u) << "the merged tree is still added";
    EXPECT_FALSE(MergePopupShown());
    EXPECT_EQ(Save().TutorialData().MergeEffects().size(), 1u) << "no flag is added for it";
}

TEST_F(OrchardTest, QuickPurchasesWaitForEachOtherWhileTheirSpritesLoad) {
    StartWith(1);
    // Neither call is awaited before the next is made, so the second arrives while the first still
    // holds the controller.
    auto first = tree->TreeAddCount(0);
    auto second = tree->TreeAddCount(0);
    EXPECT_TRUE(tree->IsBusy());
    EXPECT_FALSE(second.IsCompleted());
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 30));
    first.GetResult();
    second.GetResult();

    // 1 saved tree and 2 purchases make 3, which is one merge. A lost or doubled purchase would
    // leave another count here.
    EXPECT_EQ(tree->TreeCount(0), 0);
    EXPECT_EQ(tree->TreeCount(1), 1);
    EXPECT_EQ(tree->ShownTrees(0), 0u);
    EXPECT_EQ(tree->ShownTrees(1), 1u);
    EXPECT_FALSE(tree->IsBusy());
}

TEST_F(OrchardTest, AMergeCountBelowTwoMergesInPairsAndSaysSo) {
    StartWith(0);
    // The boot has already used the normal merge count, so the changed row is loaded into
    // ConfigValues and Init is then run again to build the orchard from it.
    PresentationTests::LoadRows<Vexil::Mendro::ConfigData>(
        R"([{"ID": "MERGE_COUNT", "value": "1"}])");
    Vexil::Mendro::ConfigValues::LoadConfigData();

    auto init = tree->Init(5);
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 30));
    init.GetResult();

    // A count of 1 is raised to 2, and 5 trees split in pairs as 1 + 0*2 + 1*4: one tree of level
    // 0 and one of level 2.
    EXPECT_EQ(tree->MergeCount(), 2);
    EXPECT_EQ(tree->TreeCount(2), 1);
    EXPECT_EQ(tree->TreeCount(0), 1);
    EXPECT_TRUE(Log().ContainsSubstring("\"MERGE_COUNT\" is 1; the orchard merges every 2 trees"));
}

TEST_F(OrchardTest, APurchaseOnTheTabAddsItsTreeAndTellsTheAnalytics) {
    StartWith(0);
    int sent = 0;
    // The listener is added before the press so that the event of this purchase is counted. The
    // event also serves as the signal that the tree is in place.
    Upgrade()->AppleTreeUpgradeSendEvent.Add([&] { ++sent; });
    Save().CurrencyData().ChangeCurrency(Vexil::Mendro::ECurrency::Coin, 500);
    OpenTab(Quarn::Lobby::ELobbyCategory::PlayableUpgrade);

    Press(Upgrade()->NodeCard(EUpgradePanel::SupplyDepot)->Button());
    ASSERT_TRUE(StepUntil([&] { return sent == 1; }, 30));

    EXPECT_EQ(tree->ShownTrees(0), 1u);
    EXPECT_TRUE(FieldShown(0));
}

}  // namespace
}  // namespace LobbyTests
