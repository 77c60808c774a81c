// The Stage tab: the selected stage between 1 and the furthest stage, its
// label and arrows, the milestone reward view and its claim, and the stage
// picture's scrolling.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/render/Shading.h"
#include "game/lobby/LobbyStageThumbnail.h"
#include "game/lobby/StageRewardView.h"
#include "tests/game/lobby/LobbyTest.h"

namespace LobbyTests {
namespace {

using Quarn::Lobby::EStageInfoType;
using Quarn::Lobby::StageRewardView;

// The fixture opens and clears stages in the save, boots the lobby, and reads the tab back through
// its scene paths and through the reward view. Selection, label, arrows and rewards are therefore
// checked as the player would see them.
class StagePanelTest : public LobbyGameTest {
protected:
    // Stages are prepared before Boot because the tab picks its first selection from the furthest
    // stage in the save.
    void OpenedUpTo(int stageLevel, const std::vector<int>& cleared = {}) {
        PrepareSave([&](Quarn::Data::SaveData_User& save) {
            save.UserData().NextStageOpen(stageLevel);
            // ClearStage takes the level that the win opens, one above the stage played. To clear
            // stage 10 it is given 11.
            for (int level : cleared)
                save.StageRewardData().ClearStage(level + 1);
        });
        ASSERT_TRUE(Boot());
    }
    std::string Label() { return TextOf("Pages/Stage/NamePlate/Name"); }
    bool PrevShown() { return IsShown("Pages/Stage/PrevButton"); }
    bool NextShown() { return IsShown("Pages/Stage/NextButton"); }
    StageRewardView* Rewards() { return Stage()->RewardView(); }
    // Searches the view's entries for the type and reports whether its panel is active. A type
    // with no entry counts as not shown.
    bool InfoShown(EStageInfoType type) {
        for (const auto& info : Rewards()->StageInfos()) {
            if (info.InfoType() == type)
                return info.MainPanel()->ActiveSelf();
        }
        return false;
    }
};

// The delta is applied from stage 3, the furthest one open. The other fields are the stage and
// arrows expected after it.
struct StepCase {
    int delta;
    int selected;
    bool prev;
    bool next;
};

class ChangeStageTest : public StagePanelTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ChangeStageTest, TheSelectionStaysBetweenTheFirstAndTheFurthestStage) {
    OpenedUpTo(3);
    // Fixes the starting point: the tab opens on the furthest stage, with a way back and none
    // forward.
    ASSERT_EQ(Stage()->SelectStageLevel(), 3);
    ASSERT_TRUE(PrevShown());
    ASSERT_FALSE(NextShown());

    Stage()->ChangeStage(GetParam().delta);

    EXPECT_EQ(Stage()->SelectStageLevel(), GetParam().selected);
    EXPECT_EQ(PrevShown(), GetParam().prev);
    EXPECT_EQ(NextShown(), GetParam().next);
}

// Steps past either end stop at the end. From 3, a step of -9 would reach -6 and gives 1, and +1
// would reach 4 and gives 3. The step of 0 must leave both arrows as they were.
INSTANTIATE_TEST_SUITE_P(Steps, ChangeStageTest,
                         ::testing::Values(StepCase{-1, 2, true, true},
                                           StepCase{-2, 1, false, true},
                                           StepCase{-9, 1, false, true},
                                           StepCase{+1, 3, true, false},
                                           StepCase{0, 3, true, false}));

// The label joins the stage's name and its level, so each press must change both parts. At stage 1
// the back arrow goes, and the forward arrow still leads to 2.
TEST_F(StagePanelTest, TheArrowButtonsStepTheStageAndTheLabelFollows) {
    OpenedUpTo(3);
    EXPECT_EQ(Label(), "Gas Station-3");
    Press("Pages/Stage/PrevButton");
    EXPECT_EQ(Label(), "Farm-2");
    Press("Pages/Stage/PrevButton");
    EXPECT_EQ(Label(), "Suburbs-1");
    EXPECT_FALSE(PrevShown());
    Press("Pages/Stage/NextButton");
    EXPECT_EQ(Stage()->SelectStageLevel(), 2);
}

TEST_F(StagePanelTest, LeavingAndReopeningTheTabReturnsToTheFurthestStageAndSaysSo) {
    OpenedUpTo(3);
    // Moves the selection off the furthest stage first, otherwise the return to 3 would prove
    // nothing.
    Stage()->ChangeStage(-2);
    ASSERT_EQ(Label(), "Suburbs-1");

    OpenTab(Quarn::Lobby::ELobbyCategory::PlayableUpgrade);
    OpenTab(Quarn::Lobby::ELobbyCategory::Stage);

    EXPECT_EQ(Stage()->SelectStageLevel(), 3);
    EXPECT_EQ(Label(), "Gas Station-3");
    EXPECT_TRUE(PrevShown());
    EXPECT_FALSE(NextShown());
}

TEST_F(StagePanelTest, WinningTheLastStageClearsItAndOpensNoStageAfterIt) {
    // The stage's win opens the next level and clears the one played.
    OpenedUpTo(11, {10});

    EXPECT_EQ(Save().UserData().StageLevel(), 10) << "the furthest stage stays at the last row";
    EXPECT_EQ(Stage()->SelectStageLevel(), 10);
    EXPECT_EQ(Stage()->MaxStageLevel(), 10);
    EXPECT_EQ(Label(), "Military Base-10");
    EXPECT_FALSE(NextShown());
    EXPECT_FALSE(Log().ContainsSubstring("has no stage row")) << "nothing to mend";
    EXPECT_EQ(TextOf("Pages/Stage/RewardView/Parent/Panel/Stages/Current/Number"), "10");
    EXPECT_TRUE(Rewards()->RewardButton()->interactable) << "its milestone can still be collected";
    EXPECT_FALSE(InfoShown(EStageInfoType::Next));
}

// Here the number is written straight into the save file, past the limit that NextStageOpen keeps,
// so the lobby has to cope with it when it reads the save.
TEST_F(StagePanelTest, ASaveBeyondTheLastStageReadsAsTheLastStage) {
    PrepareSave();
    const auto file = DataDir() / "SaveData" / "userData.json";
    auto text = Engine::Files::ReadText(file);
    ASSERT_TRUE(text);
    Engine::Json json = Engine::Json::parse(*text);
    // Only this field changes; the rest of the record is written back as it was read.
    json["stage_level"] = 11;
    ASSERT_TRUE(Engine::Files::WriteAtomic(file, json.dump()));
    // The older copy still holds the level from before the edit. With it gone, the edited file is
    // the only one of the two left to read.
    std::filesystem::remove(DataDir() / "SaveData" / "userData.previous.json");
    ASSERT_TRUE(Boot());

    EXPECT_EQ(Stage()->SelectStageLevel(), 10);
    EXPECT_EQ(Stage()->MaxStageLevel(), 10);
    EXPECT_EQ(Label(), "Military Base-10");
    // The selection and the maximum both depend on the corrected level, but the correction is
    // logged once.
    EXPECT_EQ(LogCount("The saved stage level 11 has no stage row; it reads as stage 10"), 1u);
    EXPECT_EQ(Save().UserData().StageLevel(), 11) << "the save keeps its number";
    EXPECT_FALSE(NextShown());
}

TEST_F(StagePanelTest, TheRewardViewOffersTheFirstClearedStageAndItsClaimPaysOnce) {
    // Stages 1 and 2 are cleared and 3 is not, although 4 is open. The view can therefore offer
    // two claims and no more.
    OpenedUpTo(4, {1, 2});
    // Amounts are compared with these starting values, so the test does not depend on what a save
    // begins with.
    int coins = Save().CurrencyData().Coin();
    int diamonds = Save().CurrencyData().Diamond();
    ASSERT_TRUE(IsShown("Pages/Stage/RewardButton/RedDot"));
    Press("Pages/Stage/RewardButton");
    ASSERT_TRUE(Rewards()->IsShown());
    EXPECT_EQ(TextOf("Pages/Stage/RewardView/Parent/Panel/Stages/Current/Number"), "1");
    EXPECT_FALSE(InfoShown(EStageInfoType::Previous)) << "stage 1 has none before it";
    EXPECT_TRUE(InfoShown(EStageInfoType::Next));
    EXPECT_EQ(TextOf("Pages/Stage/RewardView/Parent/Panel/Rewards/Slot1/Value"), "x500");
    EXPECT_EQ(TextOf("Pages/Stage/RewardView/Parent/Panel/Rewards/Slot2/Value"), "x30");
    EXPECT_FALSE(IsShown("Pages/Stage/RewardView/Parent/Panel/Rewards/Slot3"));

    Press(Rewards()->RewardButton());

    EXPECT_EQ(Save().CurrencyData().Coin(), coins + 500);
    EXPECT_EQ(Save().CurrencyData().Diamond(), diamonds + 30);
    // IsStageRewarded is false after the claim has been paid, so it must not be read as meaning
    // that the reward was handed out.
    EXPECT_FALSE(Save().StageRewardData().IsStageRewarded(1));
    EXPECT_EQ(TextOf("Pages/Stage/RewardView/Parent/Panel/Stages/Current/Number"), "2")
        << "the view moves on to the next cleared stage";
    EXPECT_TRUE(InfoShown(EStageInfoType::Previous));

    Press(Rewards()->RewardButton());
    // The total is 1500 above the start: 500 from stage 1 and 1000 from stage 2.
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + 1500);
    // Nothing left to collect: the selected stage, not collectable.
    EXPECT_EQ(TextOf("Pages/Stage/RewardView/Parent/Panel/Stages/Current/Number"), "4");
    EXPECT_FALSE(Rewards()->RewardButton()->interactable);
    EXPECT_FALSE(IsShown("Pages/Stage/RewardButton/RedDot"));
    // Presses the disabled button anyway, to show that a further press leaves the coins alone.
    Press(Rewards()->RewardButton());
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + 1500) << "a spent claim pays nothing";
}

TEST_F(StagePanelTest, ThePictureScrollsCopiesOfItsMaterialsAndKeepsOneOfEachRoutine) {
    OpenedUpTo(1);
    auto* thumbnail = Stage()->Thumbnail();
    ASSERT_NE(thumbnail, nullptr);
    auto& background = thumbnail->Background();
    // Gives the scrolling time to move. The offset must then lie strictly between 0 and 1, so it
    // has left its start and has not grown past one texture width.
    Step(8);
    Engine::Vector2 offset =
        Engine::Shading::GetTextureOffset(*background.FrontMaterial(), "_MainTex");
    EXPECT_GT(offset.x, 0.0f);
    EXPECT_LT(offset.x, 1.0f);
    // The picture's object is found by its own name, which saves the test from fixing the name of
    // the thumbnail that the stage row selects.
    auto* image = Find("Pages/Stage/" + thumbnail->GetGameObject()->Name() + "/Front")
                      ->GetComponent<Engine::Image>();
    EXPECT_EQ(image->material, background.FrontMaterial()) << "the layer draws its own copy";

    // Lobby visits: each stage releases the picture, each return builds one.
    auto visit = [&] {
        // The step after Release lets the old picture go before Show builds the next. The two
        // after Show let the new one start its routines.
        Quarn::Lobby::LobbyManager::Release();
        Step();
        Quarn::Lobby::LobbyManager::Show();
        Step(2);
    };
    // One visit is made before counting, so the base count and the final count are both taken
    // right after a return to the lobby.
    visit();
    size_t routines = Engine::RoutineRunner::Count();
    for (int i = 0; i < 10; ++i)
        visit();
    EXPECT_EQ(Engine::RoutineRunner::Count(), routines) << "one offset and one cloud routine";
    // The picture is fetched again through Stage(), since the pointer taken at the top belongs to
    // one that the visits have released.
    EXPECT_TRUE(Stage()->Thumbnail()->Background().IsOffsetRunning());
    EXPECT_TRUE(Stage()->Thumbnail()->Background().IsCloudRunning());
}

}  // namespace
}  // namespace LobbyTests
