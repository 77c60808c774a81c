// The developer tools: the coloured log line, the attack box's guide, the
// save edits of the test component, and that only a development build has
// the test components at all.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Files.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/lobby/DebugUtil.h"
#include "game/units/GizmoRenderer.h"
#include "tests/game/lobby/LobbyTest.h"
#ifdef ZEMBRANT_DEV_TOOLS
#include "game/lobby/devtools/InGameTestCheat.h"
#endif

namespace LobbyTests {
namespace {

using Quarn::Lobby::DebugUtil;

// Runs the developer tools over small scenes built in each test instead of a booted lobby. The
// colour and box tests compare derived values with sums done by hand, while the save test loads
// the real tables and save and counts file writes through a hook. ZEMBRANT_DEV_TOOLS decides which
// half of the later tests is compiled, so each kind of build checks its own component registry.
class DevToolsTest : public LobbyTest {};

TEST_F(DevToolsTest, ALogLineIsGreenUnlessGivenAColour) {
    DebugUtil::Log("plain");
    // The green part 0.5 becomes 0.5 * 255 = 127.5, which has to round up to 128 (80 in hex);
    // cutting it off would give 7F.
    DebugUtil::Log("warm", {1.0f, 0.5f, 0.0f, 1.0f});
    auto lines = Log().Texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "<color=#00FF00>plain</color>"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "<color=#FF8000>warm</color>"), lines.end());
    // The alpha of 0 leaves no trace: the result keeps six digits and the colour is not darkened.
    EXPECT_EQ(DebugUtil::ColorToHex({0.0f, 0.0f, 1.0f, 0.0f}), "#0000FF");
}

TEST_F(DevToolsTest, TheAttackBoxGuideStandsFromItsOffsetByHalfItsWidth) {
    auto* gizmo = Engine::GameObject::Create("Gizmo")->AddComponent<Quarn::Units::GizmoRenderer>();
    EXPECT_EQ(gizmo->BoxSize().x, 0.0f) << "without data there is no box";
    gizmo->Data = std::make_shared<Quarn::Units::GizmoData>();
    gizmo->Data->OffsetPosition = {1.0f, 2.0f, 3.0f};
    gizmo->Data->Size = {4.0f, 6.0f};
    // The box reaches from its offset along x, so its centre is 1 + 4 / 2 = 3, while y stays at
    // the offset's 2.
    EXPECT_EQ(gizmo->BoxCenter().x, 3.0f);
    EXPECT_EQ(gizmo->BoxCenter().y, 2.0f);
    EXPECT_EQ(gizmo->BoxSize().y, 6.0f);
    EXPECT_EQ(gizmo->BoxSize().z, 0.0f);
}

#ifdef ZEMBRANT_DEV_TOOLS
TEST_F(DevToolsTest, TheTestComponentUnlocksItsTwoUnitsSavingEachTimeEvenWhenUnlocked) {
    LoadGameTables();
    auto& save = LoadSave();
    auto* cheat =
        Engine::GameObject::Create("Cheat")->AddComponent<Quarn::Lobby::InGameTestCheat>();
    // This first call does the unlocking, so the counted call further down meets two units that
    // are already unlocked.
    cheat->AddUUnitData();
    EXPECT_TRUE(save.UnitData().IsUnlockedUnit(201));
    EXPECT_TRUE(save.UnitData().IsUnlockedUnit(202));
    int writes = 0;
    // The hook only counts: it returns false at every stage and so asks for no failure. One
    // opening of userData.json stands for one save.
    Engine::Files::SetFailureHookForTests([&](std::string_view stage, const auto& target) {
        if (stage == "open" && target.filename() == "userData.json")
            ++writes;
        return false;
    });
    cheat->AddUUnitData();
    // The hook holds a reference to the local counter, so it has to be removed before this test
    // returns.
    Engine::Files::SetFailureHookForTests({});
    EXPECT_EQ(writes, 2);
    // Sprite libraries gather under their team and unit.
    cheat->UnitSprites().resize(2);
    cheat->UnitSprites()[0].Unit = Vexil::Mendro::EUnit::Slinger;
    cheat->UnitSprites()[0].SpriteLibraryAsset.resize(2);
    cheat->UnitSprites()[1].Unit = Vexil::Mendro::EUnit::Slinger;
    cheat->UnitSprites()[1].SpriteLibraryAsset.resize(1);
    cheat->Init();
    ASSERT_EQ(cheat->UnitSpriteLibraries().size(), 1u);
    // Both entries name Slinger, so they merge under one team and one unit: 2 + 1 = 3 libraries.
    EXPECT_EQ(cheat->UnitSpriteLibraries().begin()->second.size(), 3u);
}

TEST_F(DevToolsTest, ADevelopmentBuildHasTheTestComponents) {
    EXPECT_NE(Engine::ComponentRegistry::Find("InGameTestCheat"), nullptr);
    EXPECT_NE(Engine::ComponentRegistry::Find("TestDirection"), nullptr);
}
#else
TEST_F(DevToolsTest, AServiceBuildHasNoTestComponent) {
    EXPECT_EQ(Engine::ComponentRegistry::Find("InGameTestCheat"), nullptr);
    EXPECT_EQ(Engine::ComponentRegistry::Find("TestDirection"), nullptr);
    EXPECT_EQ(Engine::ComponentRegistry::Find("test"), nullptr);
}
#endif

}  // namespace
}  // namespace LobbyTests
