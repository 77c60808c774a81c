// Physics queries against hand-computed answers: a box turned by 45 degrees
// (corners at (+-1.0607, +-0.3536) and (+-0.3536, +-1.0607)), an upright
// circle and a box on the camp layer. Bounding boxes alone would answer
// several of these cases wrongly.
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using namespace Engine;
using ZembrantTest::PhysicsTest;

class QueryTest : public PhysicsTest {
protected:
    // The base SetUp must come first, as the objects need a running engine. The box is turned
    // after its collider was added, so the step is what brings the turn into the queries. None of
    // the three has a body: queries do not need one.
    void SetUp() override {
        PhysicsTest::SetUp();
        turned = Box("turned", {0, 0}, {2, 1}, {.body = false});
        turned->GetTransform()->SetLocalEulerAngles({0, 0, 45});
        circle = Circle("circle", {3, 0}, 1.0f, {.body = false});
        camp = Box("camp", {0, 3}, {1, 1}, {.body = false, .layer = "BaseCamp"});
        Step();
    }

    // Keeps the order of the results, so comparing with a list of names checks the order as well.
    static std::vector<std::string> NamesOf(const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (Collider2D* c : found)
            out.push_back(c->GetGameObject()->Name());
        return out;
    }

    BoxCollider2D* turned = nullptr;
    CircleCollider2D* circle = nullptr;
    BoxCollider2D* camp = nullptr;
};

using Names = std::vector<std::string>;

// An empty `found` means that the point must hit nothing.
struct PointCase {
    Vector2 point;
    Names found;
};

// Turned back by 45 degrees, (0.9, 0) becomes (0.636, -0.636) in the box's own axes, beyond its
// half height of 0.5. (0.5, 0.5) becomes (0.707, 0), well within the half width of 1. (3.8, 0.8)
// is 1.13 from the circle's centre, more than its radius of 1.
TEST_F(QueryTest, OverlapPointIsExactForTurnedBoxes) {
    const PointCase cases[] = {
        {{0.5f, 0.5f}, {"turned"}},  // on the box's long axis
        {{0.9f, 0.0f}, {}},          // inside the upright box, outside the turned one
        {{-0.7f, -0.7f}, {"turned"}}, {{3.0f, 0.99f}, {"circle"}},
        {{3.8f, 0.8f}, {}},  // inside the circle's square only
        {{0.4f, 3.4f}, {"camp"}},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll(c.point, Physics2D::AllLayers)), c.found)
            << c.point.x << ", " << c.point.y;
        // The single-result query is only checked for agreeing on hit or miss, not for which
        // collider it returns.
        Collider2D* first = Physics2D::OverlapPoint(c.point, Physics2D::AllLayers);
        EXPECT_EQ(first != nullptr, !c.found.empty());
    }
    EXPECT_TRUE(turned->OverlapPoint({0.5f, 0.5f}));
    EXPECT_FALSE(turned->OverlapPoint({0.9f, 0.0f}));
}

struct CircleCase {
    Vector2 center;
    float radius;
    Names found;
};

TEST_F(QueryTest, OverlapCircleAllMeasuresTheRealDistance) {
    // The turned box's lower-right edge lies on y = x - 0.7071; (0.9, -0.6)
    // is 0.5607 from it.
    const CircleCase cases[] = {
        {{0.9f, -0.6f}, 0.55f, {}},       {{0.9f, -0.6f}, 0.57f, {"turned"}},
        {{1.2f, -0.9f}, 0.3f, {}},  // within the box's bounds, 0.985 from its edge
        {{1.8f, 0.0f}, 0.3f, {"circle"}}, {{1.5f, 0.0f}, 1.6f, {"turned", "circle"}},
        {{0.0f, 2.0f}, 0.6f, {"camp"}},
    };
    for (const CircleCase& c : cases) {
        EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll(c.center, c.radius, Physics2D::AllLayers)),
                  c.found)
            << c.center.x << ", " << c.center.y << " r " << c.radius;
    }
}

// `size` is the full width and height, and `angle` is in degrees.
struct BoxCase {
    Vector2 center;
    Vector2 size;
    float angle;
    Names found;
};

// At 45 degrees the query's width points at the turned box. A width of 1.0 reaches 0.5, short of
// 0.5556, while 1.2 reaches 0.6 and touches. At -45 the thin side faces it and reaches only 0.1;
// 315 is the same turn and must give the same answer.
TEST_F(QueryTest, OverlapBoxAllTurnsTheQueryBoxToo) {
    // The turned box's upper-right edge lies on x + y = 1.4142; (1.1, 1.1)
    // is 0.5556 from it, along the diagonal.
    const BoxCase cases[] = {
        {{1.1f, 1.1f}, {1.0f, 0.2f}, 45.0f, {}},
        {{1.1f, 1.1f}, {1.2f, 0.2f}, 45.0f, {"turned"}},
        {{1.1f, 1.1f}, {1.2f, 0.2f}, -45.0f, {}},
        {{1.1f, 1.1f}, {1.2f, 0.2f}, 315.0f, {}},
        {{3.0f, 1.2f}, {1.0f, 1.0f}, 0.0f, {"circle"}},
        {{0.0f, 2.0f}, {4.0f, 2.2f}, 0.0f, {"turned", "camp"}},
    };
    for (const BoxCase& c : cases) {
        EXPECT_EQ(
            NamesOf(Physics2D::OverlapBoxAll(c.center, c.size, c.angle, Physics2D::AllLayers)),
            c.found)
            << c.center.x << ", " << c.center.y << " angle " << c.angle;
    }
}

TEST_F(QueryTest, LayerMasksSelectAndTheDefaultSkipsIgnoreRaycast) {
    // The query area spans x from -5 to 5 and y from -1.5 to 4.5, which covers all three
    // colliders, so only the mask decides what is found.
    Vector2 all{0, 1.5f};
    Vector2 size{10, 6};
    EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll(all, size, 0, LayerMask::GetMask({"BaseCamp"}))),
              (Names{"camp"}));
    EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll(all, size, 0, LayerMask::GetMask({"Agent"}))),
              (Names{"turned", "circle"}));
    // No step follows, so the new layer must count in the very next query. That query passes no
    // mask and so uses the default one.
    circle->GetGameObject()->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll(all, size, 0)), (Names{"turned", "camp"}));
}

TEST_F(QueryTest, RaycastFindsTheNearestAndAPointRayFindsWhatIsUnderIt) {
    // The ray runs along y = 0 and meets the upper-left edge, y = x + 0.7071, at x = -0.7071. That
    // is 4.2929 from the start at -5, and the normal points up and left. The circle lies on the
    // same ray but farther on.
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, turned);
    EXPECT_NEAR(hit.point.x, -0.7071f, 1e-3f);
    EXPECT_NEAR(hit.distance, 4.2929f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -0.7071f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 0.7071f, 1e-3f);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 4.0f)) << "too short";
    EXPECT_EQ(Physics2D::Raycast({5, 0}, {-1, 0}).collider, circle);

    int camps = LayerMask::GetMask({"BaseCamp"});
    // A zero direction turns the ray into a test of its starting point, and the hit reports that
    // same point. The mask still applies: with "Agent" alone the camp is not found.
    RaycastHit2D onCamp =
        Physics2D::Raycast({0.2f, 3.1f}, Vector2::Zero(), Physics2D::Infinity, camps);
    ASSERT_TRUE(onCamp);
    EXPECT_EQ(onCamp.collider, camp);
    EXPECT_EQ(onCamp.point, (Vector2{0.2f, 3.1f}));
    EXPECT_FALSE(Physics2D::Raycast({0.2f, 3.1f}, Vector2::Zero(), Physics2D::Infinity,
                                    LayerMask::GetMask({"Agent"})));
    EXPECT_FALSE(Physics2D::Raycast({0.9f, 0.0f}, Vector2::Zero())) << "beside the turned box";
    EXPECT_EQ(Physics2D::Raycast({0.5f, 0.5f}, {1, 0}).collider, turned) << "starting inside";
}

// "late" is created first and enabled last. Results that followed the enabling would start with
// "early", so the expected order can only come from creation.
TEST_F(QueryTest, ResultsComeInCreationOrderAndFillTheCallersBuffer) {
    // Made in reverse of their enabling.
    auto* late = Box("late", {10, 0}, {1, 1}, {.body = false});
    auto* early = Box("early", {10, 0}, {1, 1}, {.body = false});
    late->SetEnabled(false);
    early->SetEnabled(false);
    early->SetEnabled(true);
    late->SetEnabled(true);
    Box("third", {10, 0.2f}, {1, 1}, {.body = false});
    EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({10, 0}, 0.1f)),
              (Names{"late", "early", "third"}));
    std::array<Collider2D*, 2> buffer{};
    // Three colliders match but the buffer holds two. The return value is the number written, not
    // the number found, and those written are the first in creation order.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({10, 0}, 0.1f, buffer), 2);
    EXPECT_EQ(buffer[0], late);
    EXPECT_EQ(buffer[1], early);
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({10, 0}, {1, 1}, 30, buffer), 2);
    // The span limits the call to one slot even though the array has two.
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({10, 0}, std::span(buffer).first(1)), 1);
    EXPECT_EQ(buffer[0], late);
}

TEST_F(QueryTest, QueriesSeeCollidersWhereTheLastStepPutThem) {
    // Disabling takes effect at once, without a step, unlike the move below.
    camp->SetEnabled(false);
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 3}, Physics2D::AllLayers).empty())
        << "a disabled collider is never found";
    // Moves only the transform. Until a step or SyncTransforms(), the queries still find the
    // circle at its old place.
    MoveTo(circle, {20, 0});
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({3, 0})), (Names{"circle"}));
    Physics2D::SyncTransforms();
    EXPECT_TRUE(Physics2D::OverlapPointAll({3, 0}).empty());
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({20, 0})), (Names{"circle"}));
    EXPECT_TRUE(circle->OverlapPoint({20.5f, 0})) << "a collider's own test reads its transform";
}

// A sound circle or box at the origin would find the turned box, and a sound ray from (-5, 0)
// would hit it. Empty results therefore come from the bad number or size, not from an empty spot.
TEST_F(QueryTest, InvalidQueryShapesFindNothing) {
    float nan = std::nanf("");
    EXPECT_TRUE(Physics2D::OverlapCircleAll({nan, 0}, 1.0f).empty());
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1.0f).empty());
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0, 0}, {0, 1}, 0).empty());
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0, 0}, {1, 1}, nan).empty());
    EXPECT_FALSE(Physics2D::Raycast({nan, 0}, {1, 0}));
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {nan, 0}));
}

}  // namespace
