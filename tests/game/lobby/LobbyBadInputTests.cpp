// What the lobby does with content and saves it cannot fully use: a stage
// picture or a tree picture that is missing, a tier out of range, and the
// developer's research shortcut in a service build.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "framework/core/VexilBuildSetting.h"
#include "framework/data/StageDataExtension.h"
#include "framework/data/rows/AppleTreeData.h"
#include "framework/data/rows/StageData.h"
#include "game/lobby/UpgradeViewTreeController.h"
#include "game/popups/EPopup.h"
#include "game/popups/PopupManager.h"
#include "game/stage/InGameManager.h"
#include "presentation/popup/PopupBase.h"
#include "tests/game/lobby/LobbyTest.h"

namespace LobbyTests {
namespace {

using Quarn::Lobby::LobbyManager;
using VexilFramework::Core::VexilBuildSetting;

// Starts the whole game over a prepared save, then gives the lobby data it cannot fully use and
// checks that it carries on. The picture tests swap table rows after Boot, so start-up itself runs
// on good tables, and they count error lines to show that repeats stay quiet. The tier test spoils
// the save before Boot instead, since the tier is read from there. The last suite boots once for
// each deploy setting and sends a real key event.
class LobbyBadInputTest : public LobbyGameTest {
protected:
    // One trip to a stage and back: Release hides the lobby and Show opens it again, which makes
    // the Stage tab ask for its picture anew. The frames in between let each half finish.
    void Visit() {
        LobbyManager::Release();
        Step();
        LobbyManager::Show();
        Step(2);
    }
};

TEST_F(LobbyBadInputTest, AMissingStagePictureIsSaidOnceAndTheTabStillStarts) {
    PrepareSave();
    ASSERT_TRUE(Boot());
    UseStageRows(
        R"([{"ID": 1, "stage_name": "스테이지_교외", "stage_thumbnail_path": "NoSuchPicture",
             "upgrade_thumbnail_path": "UpgradeTreeView", "prefab_key": "Stage_01"}])");

    Visit();
    Visit();

    EXPECT_EQ(Stage()->Thumbnail(), nullptr);
    // This counts every error line, so it shows both that the second visit repeated nothing and
    // that nothing else failed.
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(Log().ContainsSubstring("The stage picture \"NoSuchPicture\" could not be shown"));
    EXPECT_EQ(TextOf("Pages/Stage/NamePlate/Name"), "Suburbs-1");
    // The start button must not depend on the picture having loaded.
    Press(Stage()->StartButton());
    EXPECT_EQ(Quarn::Stage::InGameManager::Instance().StartedStageCount(), 1);
}

TEST_F(LobbyBadInputTest, AMissingTreePictureIsSaidOnceAndTheTreeStillCounts) {
    PrepareSave();
    ASSERT_TRUE(Boot());
    PresentationTests::LoadRows<Vexil::Mendro::AppleTreeData>(
        R"([{"ID": 1, "tree_name": "나무_묘목", "thumbnail_path": "NoSuchTree", "description": "1"}])");
    auto* tree = Upgrade()->TreeController();
    for (int i = 0; i < 2; ++i) {
        auto add = tree->TreeAddCount(0);
        // Each add is waited for before the next begins, so the second one meets a picture already
        // known to be missing.
        ASSERT_TRUE(StepUntil([&] { return add.IsCompleted(); }, 30));
        add.GetResult();
    }

    // The count and the shown trees are checked apart, since a tree could be counted in the data
    // and still be left out of the view.
    EXPECT_EQ(tree->TreeCount(0), 2);
    EXPECT_EQ(tree->ShownTrees(0), 2u) << "shown without its picture";
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(
        Log().ContainsSubstring("The apple tree picture of level 0 (\"NoSuchTree\") is missing"));
}

TEST_F(LobbyBadInputTest, ATierOutOfRangeReadsAsTheLastTierWithAWarning) {
    // A new save starts at tier 1, so eight level-ups leave it at 9, beyond the last tier, 5,
    // whose label is "V".
    PrepareSave([](Quarn::Data::SaveData_User& save) {
        for (int i = 0; i < 8; ++i)
            save.UnitData().AgeLevelUp();
    });
    ASSERT_TRUE(Boot());
    EXPECT_EQ(TextOf("Pages/PlayableUpgrade/Progress/StartEra/Label"), "V");
    EXPECT_TRUE(Log().ContainsSubstring("The saved tier 9 is out of range; it reads as 5"));
    EXPECT_EQ(Save().UnitData().Tier(), 9) << "the save keeps what it holds";
}

// Stands on LobbyGameTest directly, as the deploy setting comes from the parameter and each test
// boots for itself.
class ResearchShortcutTest : public LobbyGameTest,
                             public ::testing::WithParamInterface<VexilBuildSetting::EDeploy> {};

TEST_P(ResearchShortcutTest, SpaceOpensTheResearchPopupOnlyInDevelopersBuilds) {
    PrepareSave();
    // Set before Boot, so the lobby is built under the deploy setting being tested.
    VexilBuildSetting::Instance()->SetDeploy(GetParam());
    ASSERT_TRUE(Boot());
    OpenTab(Quarn::Lobby::ELobbyCategory::PlayableUpgrade);

    // The key goes in through the backend's event queue, so the input code is tested along with
    // the lobby's answer to it.
    Engine::PlatformEvent space;
    space.type = Engine::PlatformEvent::Type::KeyDown;
    space.key = static_cast<int>(Engine::KeyCode::Space);
    Engine::Runtime::GetBackend().QueueEvent(space);
    Step(2);

    auto* popup =
        Quarn::Popup::PopupManager::Instance().GetPopup(Quarn::Popup::EPopup::ResearchPopup);
    // One comparison covers both builds: shown for DEV, hidden for SERVICE. The popup object
    // itself is there in either case.
    EXPECT_EQ(popup->IsShown(), GetParam() == VexilBuildSetting::EDeploy::DEV);
}

INSTANTIATE_TEST_SUITE_P(Deploys, ResearchShortcutTest,
                         ::testing::Values(VexilBuildSetting::EDeploy::DEV,
                                           VexilBuildSetting::EDeploy::SERVICE));

}  // namespace
}  // namespace LobbyTests
