// An orchard whose stage has fewer places than trees: the trees of a level
// without a point, and those beyond its places, are said once each and left
// out, and the rest are planted and counted.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/stage/orchard/AppleTree.h"
#include "game/stage/orchard/AppleTreeController.h"
#include "tests/game/stage/StageTest.h"

namespace {

using Quarn::Stage::AppleTreeController;

class OrchardPlaces : public StageTests::StageTest {};

TEST_F(OrchardPlaces, TreesWithoutAPointOrBeyondThePlacesAreSaidAndLeftOut) {
    // Five trees merged three at a time: one of level 1, two saplings.
    Quarn::Lobby::PlayableUpgradeHelper::SetPlayableSupplyDepot(5.0f);
    Engine::GameObject* root = FromJson(R"({
      "name": "Orchard", "components": [{"type": "AppleTreeController", "fields": {
        "_treeTransformsData": [{"_level": 0, "_order": 0, "_field": "Patch0",
                                 "_transforms": ["Place0_0"]}]}}],
      "children": [{"name": "Patch0"},
                   {"name": "Place0_0", "transform": {"position": [1, 0, 0]}}]})");
    auto* orchard = root->GetComponent<AppleTreeController>();
    ASSERT_NE(orchard, nullptr);
    Log().Clear();
    Finish(orchard->Init());
    EXPECT_EQ(orchard->TreeLevels(), (std::vector<std::pair<int, int>>{{1, 1}, {0, 2}}));
    ASSERT_EQ(orchard->AppleTrees().size(), 1u) << "the one place holds a sapling";
    EXPECT_EQ(orchard->AppleTrees()[0]->GetTransform()->Position().x, 1.0f);
    EXPECT_EQ(orchard->OrchardAmount(), 1) << "a sapling's food; the trees left out add none";
    EXPECT_EQ(LinesWith("no tree point for level 1; its 1 trees are not planted"), 1u);
    EXPECT_EQ(LinesWith("level 0 has 1 places; 1 trees are not planted"), 1u);
    EXPECT_EQ(Errors().size(), 2u) << ::testing::PrintToString(Errors());
}

}  // namespace
