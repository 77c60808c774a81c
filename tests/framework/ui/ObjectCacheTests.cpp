/*
 * Exercises object reuse in layers: plain and keyed stacks of pointers, a cache that copies a
 * template when its stack runs out, and a factory that also tracks which copies are live. Copies
 * move between live and free, and Pop makes a new one only when nothing is free. The template
 * tests build the Slots hierarchy anew for each test. They read the factory's live, dicLive and
 * free members directly, so a change to how these are kept shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/InHierarchyPrefabFactory.h"
#include "framework/ui/ObjectCache.h"
#include "framework/ui/ObjectCacheDictionary.h"
#include "framework/ui/ObjectCacheWithComponentPrefab.h"
#include "tests/framework/ui/FrameworkUiTest.h"

namespace FrameworkUiTest {

class Slot : public Engine::Component {};
ZEMBRANT_REGISTER_COMPONENT(Slot, "FrameworkUiTest.Slot");

struct Item {
    std::string name;
};

// Takes the walk as a function, so one helper collects names from a single stack as well as from
// the keyed caches.
std::vector<std::string> Names(const std::function<void(const std::function<void(Item*)>&)>& walk) {
    std::vector<std::string> out;
    walk([&](Item* item) { out.push_back(item->name); });
    return out;
}

TEST(ObjectCaches, AStackGivesTheNewestFirstAndWalksOldestFirst) {
    ObjectCache<Item> cache;
    EXPECT_EQ(cache.Pop(), nullptr);
    Item a{"A"}, b{"B"};
    cache.Add(&a);
    cache.Add(&b);
    EXPECT_EQ(Names([&](auto f) { cache.ForEachValues(f); }), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(cache.Pop(), &b);
    EXPECT_EQ(cache.Pop(), &a);
    // The Pop on the empty stack at the start must not have lowered the count, or this would read
    // -1.
    EXPECT_EQ(cache.Count(), 0);
}

TEST(ObjectCaches, KeyedCachesKeepTheirOwnStacksInKeyOrder) {
    ObjectCacheDictionary<int, Item> caches;
    Item a{"A"}, b{"B"}, c{"C"};
    // The order of adding tells the possible walks apart. The expected A, C, B takes key 7 with
    // both its items and then key 3; ascending keys would put B first, and plain insertion order
    // would give A, B, C.
    caches.Add(7, &a);
    caches.Add(3, &b);
    caches.Add(7, &c);
    EXPECT_EQ(Names([&](auto f) { caches.ForEachValues(f); }),
              (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(caches.Pop(5), nullptr);
    EXPECT_EQ(caches.Pop(7), &c);
    caches.Clear();
    EXPECT_EQ(caches.Pop(3), nullptr);
}

class TemplateCaches : public FrameworkUiFixture {
protected:
    void SetUp() override {
        FrameworkUiFixture::SetUp();
        root = Engine::Assets::Instantiate("Slots");
        slot = Child("Slot")->GetComponent<Slot>();
    }
    Engine::GameObject* Child(const char* name) {
        return root->GetTransform()->Find(name)->GetGameObject();
    }

    Engine::GameObject* root = nullptr;
    Slot* slot = nullptr;
};

TEST_F(TemplateCaches, AnEmptyStackMakesInactiveCopiesWithTheTemplatesLocalPose) {
    ObjectCacheWithComponentPrefab<Slot> cache(slot);
    EXPECT_FALSE(slot->GetGameObject()->ActiveSelf()) << "the template is put away";
    Slot* copy = cache.Pop(false);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, slot);
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(copy->GetTransform()->Parent(), root->GetTransform());
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), slot->GetTransform()->LocalPosition());
    // These numbers are the scale of the template in the Slots resource, so they have to change
    // together with it.
    EXPECT_EQ(copy->GetTransform()->LocalScale(), (Engine::Vector3{2, 2, 1}));

    // A freed copy comes back as the same object, and the argument of Pop decides its active
    // state: false left it hidden above, true shows it here.
    cache.Free(copy);
    EXPECT_EQ(cache.Pop(true), copy);
    EXPECT_TRUE(copy->GetGameObject()->ActiveSelf());

    ObjectCacheWithComponentPrefab<Slot> noTemplate;
    EXPECT_EQ(noTemplate.Pop(true), nullptr);
}

TEST_F(TemplateCaches, FreeingSwapsTheLastLiveCopyIntoTheGap) {
    InHierarchyPrefabFactory<Slot> factory;
    factory.TryInit(slot);
    Slot* a = factory.Pop(true);
    Slot* b = factory.Pop(true);
    Slot* c = factory.Pop(true);
    // live holds a, b, c at 0, 1, 2. Freeing a moves c from the end into index 0 and shortens the
    // list, which avoids shifting the rest. The index stored for c in dicLive has to go from 2 to
    // 0 in the same step, or a later free of c would hit the wrong entry.
    factory.OnFree(a);
    EXPECT_EQ(factory.live, (std::vector<Slot*>{c, b}));
    EXPECT_EQ(factory.dicLive.at(c), 0);
    EXPECT_EQ(factory.dicLive.at(b), 1);
    EXPECT_EQ(factory.dicLive.count(a), 0u);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());

    factory.OnFree(a);  // not live: ignored
    EXPECT_EQ(factory.free.Count(), 1);
    EXPECT_EQ(factory.Pop(false), a) << "a free copy is reused before a new one is made";
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());

    factory.DoCleanup();
    EXPECT_EQ(factory.LiveCount(), 0);
    // a was popped again above, so a, b and c were all live; cleanup puts the three on the free
    // stack for reuse.
    EXPECT_EQ(factory.free.Count(), 3);
    EXPECT_EQ(factory.dicLive.size(), 0u);
}

TEST_F(TemplateCaches, CopiesTakeTheTemplatesWorldPoseUnderItsParent) {
    // With the root moved away from the origin, a world position written as a local one would show
    // up as an offset.
    root->GetTransform()->SetPosition({10, 0, 0});
    InHierarchyPrefabFactory<Slot> factory;
    factory.TryInit(slot);
    Slot* copy = factory.Create();
    EXPECT_EQ(copy->GetTransform()->Parent(), root->GetTransform());
    Engine::Vector3 p = copy->GetTransform()->Position();
    Engine::Vector3 t = slot->GetTransform()->Position();
    EXPECT_NEAR(p.x, t.x, 1e-4);
    EXPECT_NEAR(p.y, t.y, 1e-4);
    EXPECT_NEAR(copy->GetTransform()->EulerAngles().z, 90, 1e-3);
    EXPECT_EQ(factory.LiveCount(), 0) << "Create registers nothing";
}

TEST_F(TemplateCaches, ReservesAndLookupsFillTheFactoryAsAsked) {
    InHierarchyPrefabFactory<Slot> empty;
    empty.TryInit(slot);
    empty.FreeAlloc(3);
    // Asking for 3 on an empty factory leaves 4 free copies, one more than the number given.
    // SetReserved(1) then brings it to 5, and the second FreeAlloc(3) finds enough and adds none.
    EXPECT_EQ(empty.free.Count(), 4);
    empty.SetReserved(1);
    empty.FreeAlloc(3);
    EXPECT_EQ(empty.free.Count(), 5) << "more than asked is left alone";

    InHierarchyPrefabFactory<Slot> lookups;
    lookups.TryInit(slot);
    // With nothing free KeepPop returns null, where Pop would make a copy.
    EXPECT_EQ(lookups.KeepPop(true), nullptr);
    EXPECT_EQ(lookups.LiveCount(), 0);
    // An index past the end makes live copies until it exists: index 2 on an empty list gives
    // three and returns the last. An index already covered, like 0 below, adds nothing.
    Slot* third = lookups.GetAt(2);
    EXPECT_EQ(lookups.LiveCount(), 3);
    EXPECT_EQ(lookups.live[2], third);
    for (Slot* s : lookups.live)
        EXPECT_TRUE(s->GetGameObject()->ActiveSelf());
    EXPECT_EQ(lookups.GetAt(0), lookups.live[0]);
    EXPECT_EQ(lookups.LiveCount(), 3);
    EXPECT_EQ(lookups.GetAt(-1), nullptr);

    // Given a number instead of a copy, OnFree works from the end of the live list until that many
    // are left, here from 3 down to 1.
    lookups.OnFree(1);
    EXPECT_EQ(lookups.LiveCount(), 1);
    std::vector<Slot*> freed;
    lookups.ForEachFree([&](Slot* s) { freed.push_back(s); });
    EXPECT_EQ(freed.size(), 2u);
    EXPECT_EQ(freed[0], third) << "the last live copy goes back first";
}

TEST_F(TemplateCaches, PlacedChildrenAndTheTemplateCanStartAsFreeCopies) {
    InHierarchyPrefabFactory<Slot> factory;
    // The third argument takes the template and the Slot children already placed under the given
    // parent in as free copies, the template first. Without it the free stack starts empty, as the
    // KeepPop check above relies on.
    factory.TryInit(slot, root->GetTransform(), true);
    std::vector<Slot*> free;
    factory.ForEachFree([&](Slot* s) { free.push_back(s); });
    EXPECT_EQ(free, (std::vector<Slot*>{slot, Child("Placed1")->GetComponent<Slot>(),
                                        Child("Placed2")->GetComponent<Slot>()}));
    EXPECT_TRUE(Child("Placed2")->ActiveSelf()) << "their active state is left alone";

    InHierarchyPrefabFactory<Slot> withoutTemplate;
    withoutTemplate.TryInit(nullptr);
    withoutTemplate.FreeAlloc(2);  // nothing to copy: must end, not spin
    EXPECT_EQ(withoutTemplate.Pop(true), nullptr);
    EXPECT_EQ(withoutTemplate.GetAt(1), nullptr);
}

}  // namespace FrameworkUiTest
