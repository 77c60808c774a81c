// Trigger contacts: which pairs touch, when enters and exits arrive, and
// that colliders changed or destroyed from inside a callback neither skip
// nor repeat another pair's callbacks.
#include <gtest/gtest.h>

#include "engine/physics/ContactQueue.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using namespace Engine;
using ZembrantTest::PhysicsTest;
using Lines = std::vector<std::string>;

class TriggerTest : public PhysicsTest {};

struct LayerCase {
    const char* a;
    const char* b;
    bool touch;
};

// Pairs stand 10 apart, so each box can reach only its partner 0.5 away. The x in each name keeps
// apart pairs that use the same layers, and "@" and "#" tell the two sides of one pair apart.
TEST_F(TriggerTest, LayersMeetAsTheCollisionMatrixAllows) {
    const LayerCase cases[] = {
        {"Agent", "Agent", true},        {"Agent", "BaseCamp", true},
        {"Default", "Agent", true},      {"Default", "Default", true},
        {"UI", "Agent", false},          {"Default", "UI", false},
        {"BaseCamp", "BaseCamp", false}, {"Ignore Raycast", "Agent", true},
    };
    float x = 0.0f;
    for (const LayerCase& c : cases) {
        Box(std::string(c.a) + "@" + std::to_string(x), {x, 0}, {1, 1}, {.layer = c.a});
        Box(std::string(c.b) + "#" + std::to_string(x), {x + 0.5f, 0}, {1, 1}, {.layer = c.b});
        x += 10.0f;
    }
    Step();
    Lines seen = Take();
    // Starts again from 0 with the same additions, so that the names come out letter for letter as
    // they were built above.
    x = 0.0f;
    for (const LayerCase& c : cases) {
        std::string first = std::string(c.a) + "@" + std::to_string(x);
        std::string second = std::string(c.b) + "#" + std::to_string(x);
        bool entered =
            std::find(seen.begin(), seen.end(), first + " enter " + second) != seen.end();
        bool back = std::find(seen.begin(), seen.end(), second + " enter " + first) != seen.end();
        EXPECT_EQ(entered, c.touch) << c.a << " / " << c.b;
        EXPECT_EQ(back, c.touch) << c.a << " / " << c.b;
        x += 10.0f;
    }
}

TEST_F(TriggerTest, IgnoringALayerPairEndsItsContactsAndAllowingItAgainRestoresThem) {
    Box("a", {0, 0});
    Box("b", {0.5f, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"a enter b", "b enter a"}));
    int agent = LayerMask::NameToLayer("Agent");
    // Neither box moves in this test. The contact must end and return through the change of rule
    // alone, even for colliders that are standing still.
    Physics2D::IgnoreLayerCollision(agent, agent);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(agent, agent));
    Step();
    EXPECT_EQ(Take(), (Lines{"a exit b", "b exit a"}));
    Physics2D::IgnoreLayerCollision(agent, agent, false);
    Step();
    EXPECT_EQ(Take(), (Lines{"a enter b", "b enter a"}));
}

// An empty `{}` for a side means the defaults: a trigger with a kinematic body on "Agent".
struct PairRule {
    const char* what;
    PhysicsTest::Options a;
    PhysicsTest::Options b;
    bool touch;
};

TEST_F(TriggerTest, APairNeedsATriggerAndABodyThatIsNotStatic) {
    using T = RigidbodyType2D;
    const PairRule rules[] = {
        {"two triggers with bodies", {}, {}, true},
        {"a trigger and a solid collider", {}, {.trigger = false}, true},
        {"two solid colliders", {.trigger = false}, {.trigger = false}, false},
        {"a trigger without a body and a body", {.body = false}, {}, true},
        {"no body on either side", {.body = false}, {.body = false}, false},
        {"static bodies on both sides", {.bodyType = T::Static}, {.bodyType = T::Static}, false},
        {"a static body and a kinematic one", {.bodyType = T::Static}, {}, true},
        {"a dynamic body and none", {.bodyType = T::Dynamic}, {.body = false}, true},
    };
    float y = 0.0f;
    // Earlier pairs stay in the scene 10 apart, but a contact that lasts sends nothing, so the
    // count belongs to the new pair alone. Two lines mean that both sides hear the enter, even a
    // solid collider or one without a body.
    for (const PairRule& r : rules) {
        Box("a", {0, y}, {1, 1}, r.a);
        Box("b", {0.5f, y}, {1, 1}, r.b);
        Step();
        EXPECT_EQ(Take().size(), r.touch ? 2u : 0u) << r.what;
        y += 10.0f;
    }
}

TEST_F(TriggerTest, CollidersOfOneBodyNeverTouchEachOther) {
    auto* a = Box("a", {0, 0});
    // Both colliders are triggers centred on the same spot with a kinematic body, so sharing that
    // body is the one thing that keeps them apart.
    auto* second = a->GetGameObject()->AddComponent<CircleCollider2D>();
    second->isTrigger = true;
    Step();
    EXPECT_TRUE(Take().empty());
    // Shows that no contact is kept at all, not merely that no callback was sent.
    EXPECT_EQ(PhysicsWorld::Contacts().OpenCount(), 0u);
}

// The circle begins at x = 2.5 and the box reaches 0.5 to its right, so on the axis they touch
// from a box centre of 2.0 on. That is why 1.9 ends the contact.
TEST_F(TriggerTest, CollidersFollowTheirTransformsInAndOut) {
    auto* a = Box("a", {0, 0});
    Circle("b", {3, 0}, 0.5f);
    Step();
    EXPECT_TRUE(Take().empty());
    MoveTo(a, {2.2f, 0});  // 0.3 into the circle
    Step();
    EXPECT_EQ(Take(), (Lines{"a enter b", "b enter a"}));
    MoveTo(a, {2.4f, 0.2f});
    Step(3);
    EXPECT_TRUE(Take().empty()) << "a contact that lasts sends nothing more";
    MoveTo(a, {1.9f, 0});  // the box's edge is 0.1 short of the circle
    Step();
    EXPECT_EQ(Take(), (Lines{"a exit b", "b exit a"}));
}

TEST_F(TriggerTest, ResizingAColliderKeepsTheContactsItStillMakes) {
    // A unit's sensing box is sized afresh at every spawn.
    auto* sense = Box("unit", {0, 0}, {1, 1});
    Box("near", {0.9f, 0});
    Box("far", {3.0f, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"unit enter near", "near enter unit"}));
    // The box now reaches x = 2.5, exactly where "far" begins, so edges that just meet count as
    // touching.
    sense->size = {5, 7};
    Step();
    EXPECT_EQ(Take(), (Lines{"unit enter far", "far enter unit"})) << "no exit and enter for near";
    // It now reaches only 0.25, while "near" begins at 0.4, so both contacts end in one step.
    // Their exits come in the order in which the partners were created.
    sense->size = {0.5f, 0.5f};
    Step();
    EXPECT_EQ(Take(),
              (Lines{"unit exit near", "near exit unit", "unit exit far", "far exit unit"}));
}

TEST_F(TriggerTest, CallbacksComeInCreationOrderExitsFirst) {
    auto* hub = Box("hub", {0, 0}, {4, 1});
    Box("left", {-1.5f, 0});
    Box("right", {1.5f, 0});
    auto* far = Box("far", {10, 0});
    Step();
    EXPECT_EQ(Take(),
              (Lines{"hub enter left", "left enter hub", "hub enter right", "right enter hub"}));
    // "far" now spans -1.7 to -0.7 and overlaps both "hub" and "left", so one step holds an exit
    // and two enters. Pairs are ordered by their earlier collider, then by the later one, and
    // within a pair the earlier collider hears first.
    MoveTo(far, {-1.2f, 0});
    MoveTo(hub, {-1.1f, 0});  // leaves "right", whose edge is at 1.0
    Step();
    EXPECT_EQ(Take(), (Lines{"hub exit right", "right exit hub", "hub enter far", "far enter hub",
                             "left enter far", "far enter left"}));
}

// `otherSees` is the one line the untouched partner "b" must get. The name is null once the
// collider itself has been destroyed.
struct EndCase {
    const char* what;
    std::function<void(Component*)> end;
    const char* otherSees;
};

TEST_F(TriggerTest, DisablingDeactivatingOrDestroyingEndsContactsWithOneExit) {
    const EndCase cases[] = {
        {"collider disabled", [](Component* c) { c->SetEnabled(false); }, "b exit a"},
        {"object deactivated", [](Component* c) { c->GetGameObject()->SetActive(false); },
         "b exit a"},
        {"object destroyed", [](Component* c) { Destroy(c->GetGameObject()); }, "b exit null"},
        {"collider destroyed", [](Component* c) { Destroy(c); }, "b exit null"},
    };
    float y = 0.0f;
    for (const EndCase& c : cases) {
        auto* a = Box("a", {0, y});
        Box("b", {0.5f, y});
        Step();
        Take();
        c.end(a);
        // Runs on past the first step so that a second exit would be caught.
        Step(3);
        Lines seen = Take();
        // In three of the cases "a" hears nothing. That includes the destroyed collider, although
        // its object and log live on.
        Lines expected{c.otherSees};
        if (std::string(c.what) == "collider disabled")
            expected = {"a exit b", "b exit a"};  // its object is still active
        EXPECT_EQ(seen, expected) << c.what;
        EXPECT_EQ(PhysicsWorld::Contacts().OpenCount(), 0u) << c.what;
        y += 10.0f;
    }
}

TEST_F(TriggerTest, AnObjectDespawnedAndRespawnedInOneFrameGetsNoStaleExit) {
    auto* unit = Box("unit", {0, 0});
    Box("old", {0.5f, 0});
    Box("new", {20.5f, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"unit enter old", "old enter unit"}));
    // The pool takes the unit back and hands it out again elsewhere.
    unit->GetGameObject()->SetActive(false);
    // The unit goes off, moves and comes back on before the next step, so at that step it looks
    // active as usual. Its contact with "old" must still end: "old" gets its exit, and the unit
    // gets none for a life it has left.
    MoveTo(unit, {20, 0});
    unit->GetGameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"old exit unit", "unit enter new", "new enter unit"}));
    // Back in the same place: the old partner sees the end, then a new start.
    unit->GetGameObject()->SetActive(false);
    MoveTo(unit, {0, 0});
    unit->GetGameObject()->SetActive(true);
    // The unit goes from "new" back to "old". The exit belongs to the place just left, and exits
    // come before enters.
    Step();
    EXPECT_EQ(Take(), (Lines{"new exit unit", "unit enter old", "old enter unit"}));
}

TEST_F(TriggerTest, AComponentDestroyedInAnEarlierCallbackReceivesNothing) {
    auto* a = Box("a", {0, 0});
    auto* b = Box("b", {0.5f, 0});
    Box("c", {-0.6f, 0});
    // A second log on the same object with its own list, so what it hears can be told apart from
    // a's usual log.
    auto* extra = a->GetGameObject()->AddComponent<ZembrantTest::ContactLog>();
    std::vector<std::string> extraLines;
    extra->lines = &extraLines;
    // b is created before c, so the pair (a, b) comes first.
    LogOf(b)->react = [&](bool enter, Collider2D*) {
        if (enter)
            Destroy(extra);
    };
    // In the pair (a, b) both of a's logs hear the enter before "b" does, and only then is `extra`
    // destroyed. The pair (a, c) comes later in the same step, so `extra` must already be left out
    // while the usual log goes on.
    Step();
    EXPECT_EQ(extraLines, (Lines{"a enter b"})) << "a's extra log got the first pair only";
    EXPECT_EQ(Take(), (Lines{"a enter b", "b enter a", "a enter c", "c enter a"}));
}

TEST_F(TriggerTest, ChangingCollidersInsideACallbackNeitherSkipsNorRepeatsOtherPairs) {
    auto* a = Box("a", {0, 0}, {3, 1});
    auto* b = Box("b", {0.5f, 0});
    auto* c = Box("c", {-1.0f, 0});
    auto* d = Box("d", {1.0f, 0});
    // a meets b, c and d; b meets d. When a meets b, a switches c off and
    // destroys d, whose own pairs must then be dropped whole, not half-delivered.
    LogOf(a)->react = [&](bool enter, Collider2D* other) {
        if (enter && other == b) {
            // Both changes hit pairs that are still waiting in this step: (a, c), (a, d) and (b,
            // d). Disabling acts at once, whereas Destroy leaves "d" in place for now, so "a" and
            // "b" can still be told of it by name.
            c->SetEnabled(false);
            Destroy(d->GetGameObject());
        }
    };
    Step();
    EXPECT_EQ(Take(), (Lines{"a enter b", "b enter a", "a enter d", "b enter d"}))
        << "c's enters were dropped; d is pending destruction and hears nothing";
    Step();
    // "c" gets no exit, since its enter was never sent; an exit must always have an enter before
    // it.
    EXPECT_EQ(Take(), (Lines{"a exit null", "b exit null"})) << "d's contacts end once";
    c->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"a enter c", "c enter a"}));
    // Counts pairs, not callbacks: (a, b) and (a, c) are open.
    EXPECT_EQ(PhysicsWorld::Contacts().OpenCount(), 2u);
}

TEST_F(TriggerTest, DestroyingTheOtherSideInsideItsEnterIsSafe) {
    auto* a = Box("a", {0, 0});
    Box("b", {0.5f, 0});
    // Unlike Destroy in the test above, this removes the other object while its own enter is still
    // to come. "b enter a" must therefore be dropped.
    LogOf(a)->react = [&](bool enter, Collider2D* other) {
        if (enter)
            DestroyImmediate(other->GetGameObject());
    };
    Step();
    EXPECT_EQ(Take(), (Lines{"a enter b", "a exit null"}))
        << "the exit the callback caused follows in the same physics phase";
    // A further step shows that the exit is not sent again and that no contact with the removed
    // collider is left.
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(PhysicsWorld::Contacts().OpenCount(), 0u);
}

}  // namespace
