// Shapes that cannot take part: a zero or negative size or radius, a
// position that is not a number. They overlap nothing, say so once, and
// take part again once sound. A zero z scale (a model mirrored by its
// scale) is not degenerate in the plane at all.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using namespace Engine;
using ZembrantTest::PhysicsTest;
using Lines = std::vector<std::string>;

class DegenerateShapeTest : public PhysicsTest {
protected:
    // Counts matching warnings, not matches: a text that holds `part` twice still adds one. The
    // count runs from the last Log().Clear(), so a case that needs its own total must clear the
    // log first.
    size_t Warnings(const std::string& part) {
        size_t n = 0;
        for (const auto& line : Log().Texts(LogLevel::Warning))
            n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
};

// One way to spoil a collider and the edit that undoes it. `mend` must leave box "a" overlapping
// "b" at (0.5, 0) again, because the test expects both enters to come back after it. `message` is
// the reason given in the warning.
struct Breakage {
    const char* what;
    std::function<void(Collider2D*)> breakIt;
    std::function<void(Collider2D*)> mend;
    const char* message;
};

TEST_F(DegenerateShapeTest, ABrokenShapeOverlapsNothingSaysSoOnceAndRecovers) {
    float nan = std::nanf("");
    const Breakage cases[] = {
        {"zero width",
         [](Collider2D* c) {
             // The cast is unchecked; it holds because the loop below hands each case the collider
             // that Box made.
             static_cast<BoxCollider2D*>(c)->size = {0, 7};
         },
         [](Collider2D* c) {
             static_cast<BoxCollider2D*>(c)->size = {1, 1};
         },
         "its size is not positive"},
        {"negative height",
         [](Collider2D* c) {
             static_cast<BoxCollider2D*>(c)->size = {1, -2};
         },
         [](Collider2D* c) {
             static_cast<BoxCollider2D*>(c)->size = {1, 1};
         },
         "its size is not positive"},
        {"not-a-number position",
         [nan](Collider2D* c) {
             c->GetTransform()->SetPosition({nan, 0, 0});
         },
         [](Collider2D* c) {
             c->GetTransform()->SetPosition({0, 0, 0});
         },
         "its position is not a number"},
        {"zero x scale",
         [](Collider2D* c) {
             c->GetTransform()->SetLocalScale({0, 1, 1});
         },
         [](Collider2D* c) {
             c->GetTransform()->SetLocalScale({1, 1, 1});
         },
         "its transform's scale is zero"},
    };
    for (const Breakage& b : cases) {
        // Two cases share the same message and each one names its box "a", so without this the
        // second would count the first one's warning too.
        Log().Clear();
        auto* a = Box("a", {0, 0});
        Box("b", {0.5f, 0});
        Step();
        ASSERT_EQ(Take().size(), 2u) << b.what;
        b.breakIt(a);
        // Three steps rather than one, so that an exit or a warning repeated on each step would
        // show up in the checks below.
        Step(3);
        EXPECT_EQ(Take(), (Lines{"a exit b", "b exit a"})) << b.what;
        // "b" spans x from 0 to 1, so the origin lies on its left edge and still counts as inside.
        // A second result could only be the broken "a".
        EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).size() == 1) << b.what << ": only b";
        EXPECT_FALSE(a->OverlapPoint({0, 0})) << b.what;
        // The total covers the three steps and both point queries above, so a query does not bring
        // a second warning either.
        EXPECT_EQ(Warnings("BoxCollider2D on 'a' overlaps nothing: " + std::string(b.message)), 1u)
            << b.what;
        b.mend(a);
        Step();
        EXPECT_EQ(Take(), (Lines{"a enter b", "b enter a"})) << b.what;
        // The next case uses the names "a" and "b" again. Both boxes go now, and the extra step
        // and Take() discard any lines their removal causes.
        DestroyImmediate(a->GetGameObject());
        DestroyImmediate(World::Find("b"));
        Step();
        Take();
    }
}

TEST_F(DegenerateShapeTest, ACircleWithoutRadiusTouchesNothing) {
    // The zero circle sits at the very centre of "d", where a test by distance alone would call it
    // touching.
    auto* c = Circle("c", {0, 0}, 0.0f);
    Circle("d", {0, 0}, 1.0f);
    Step(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Warnings("CircleCollider2D on 'c' overlaps nothing: its radius is not positive"), 1u);
    // Goes from one bad radius straight to another, with no sound one between. The log is not
    // cleared, so the count must stay at 1.
    c->radius = -1.0f;
    Step();
    EXPECT_EQ(Warnings("overlaps nothing"), 1u) << "said once per collider";
}

TEST_F(DegenerateShapeTest, AZeroZScaleKeepsTheShapeInThePlane) {
    // A unit's model mirrored to face left: (-1, 1, 0) on the parent.
    auto* model = GameObject::Create("model");
    // The zero z scale leaves the parent's matrix without an inverse, so placing a child by its
    // world position needs more than plain inversion. The exact position check below covers that.
    model->GetTransform()->SetLocalScale({-1, 1, 0});
    model->GetTransform()->SetPosition({5, 0, 0});
    auto* box = Box("weapon", {0, 0}, {2, 0.5f});
    box->GetTransform()->SetParent(model->GetTransform(), false);
    box->offset = {1, 0};  // reaches forward: to the left, once mirrored
    box->GetTransform()->SetPosition({5, 0, 0});
    EXPECT_EQ(box->GetTransform()->Position(), (Vector3{5, 0, 0}))
        << "placing under a flattened parent lands where asked";
    Step();
    // The offset of 1 is mirrored to -1, so the box is centred at x = 4 and spans 3 to 5, which
    // takes in 3.2. Unmirrored it would span 5 to 7 and contain 6.0 instead.
    EXPECT_TRUE(box->OverlapPoint({3.2f, 0}));
    EXPECT_FALSE(box->OverlapPoint({6.0f, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 0}), box);
    EXPECT_EQ(Warnings("overlaps nothing"), 0u);
}

}  // namespace
