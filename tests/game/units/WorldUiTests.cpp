// The damage number nobody in a stage shows, and the skill book the pool
// keeps: a number reads abbreviated, anything else as it is, and the font
// reports its end once; a dropped book plays out and goes back to its pool.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/units/ui/UnitDamageFont.h"
#include "tests/game/units/BattleTest.h"

namespace UnitsTests {
namespace {

using Quarn::Units::UnitDamageFont;

class WorldUiTest : public BattleTest {};

TEST_F(WorldUiTest, ADamageNumberRisesFadesAndReportsItsEndOnce) {
    UseFrameRate(20);
    auto* font = Engine::Assets::Instantiate<UnitDamageFont>("DamageFont");
    ASSERT_NE(font, nullptr);
    auto* parent = Engine::GameObject::Create("Canvas", true)->GetTransform();
    auto* follow = Engine::GameObject::Create("Unit")->GetTransform();
    int released = 0;
    font->ReleaseHandler.Add([&released](UnitDamageFont*) { ++released; });
    font->ShowDamageFont(parent, follow, "12500", Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(font->Label()->text, "12.5K");
    Step(20);
    EXPECT_EQ(released, 1);
    EXPECT_LT(font->Label()->color.a, 0.01f);
    font->ShowDamageFont(parent, follow, "block", Engine::Color(0, 1, 1, 1));
    EXPECT_EQ(font->Label()->text, "block");
}

// The hop, the fall, two seconds on the ground and the shrink: 3.05 s.
TEST_F(WorldUiTest, ADroppedSkillBookPlaysOutAndGoesBackToItsPool) {
    UseFrameRate(20);
    Quarn::Units::SkillBookItem* book =
        Pool().SpawnItem(Quarn::Units::EItem::SkillBook, Engine::Vector3(1, 2, 0));
    ASSERT_NE(book, nullptr);
    Step(58);
    EXPECT_TRUE(book->GetGameObject()->ActiveSelf()) << "on the field while it plays";
    Step(6);
    EXPECT_FALSE(book->GetGameObject()->ActiveSelf()) << "taken, back in its pool";
    EXPECT_EQ(book->GetTransform()->Parent(), Pool().Canvas()->GetTransform());
}

}  // namespace
}  // namespace UnitsTests
