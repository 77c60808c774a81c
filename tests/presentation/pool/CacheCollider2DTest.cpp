/*
 * Checks a cache that remembers, for a collider, the component or interface of type T found on its
 * object. The tests build bodies with or without a target, query the cache, destroy something,
 * step a frame and query again, since what matters most is that nothing stale is returned. Each T
 * has its own static store and count, so the tests that compare counts also depend on those stores
 * starting empty.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "presentation/pool/CacheCollider2D.h"
#include "tests/presentation/PresentationTest.h"

namespace PresentationTests {
namespace {

using Quarn::Util::CacheCollider2D;

// Stands in for a 2D collider: any component is a collider to the cache.
class FakeCollider : public Engine::Component {};

class IHitable {
public:
    virtual ~IHitable() = default;
    virtual int Health() const = 0;
};

// A component that is also an IHitable, so the same object can be looked up by its class and by
// its interface.
class Target : public Engine::Component, public IHitable {
public:
    int health = 5;
    int Health() const override { return health; }
};

class CacheCollider2DTest : public PresentationTest {
protected:
    static FakeCollider* Collider(bool withTarget) {
        auto* object = Engine::GameObject::Create("Body");
        // The target is added only on request; the collider is what the cache is asked about, so
        // that is what comes back.
        if (withTarget)
            object->AddComponent<Target>();
        return object->AddComponent<FakeCollider>();
    }
};

TEST_F(CacheCollider2DTest, AColliderWithoutTIsSearchedEveryTimeAndNeverStored) {
    FakeCollider* collider = Collider(false);
    EXPECT_EQ(CacheCollider2D<Target>::GetCollider2D(collider), nullptr);
    EXPECT_EQ(CacheCollider2D<Target>::Count(), 0u);
    // The earlier miss wasn't stored, so a target added later is found by the next search and only
    // then counted.
    collider->GetGameObject()->AddComponent<Target>();
    EXPECT_NE(CacheCollider2D<Target>::GetCollider2D(collider), nullptr);
    EXPECT_EQ(CacheCollider2D<Target>::Count(), 1u);
}

TEST_F(CacheCollider2DTest, AFoundValueIsKeptPerColliderForComponentsAndInterfaces) {
    FakeCollider* collider = Collider(true);
    Target* target = CacheCollider2D<Target>::GetCollider2D(collider);
    IHitable* hitable = CacheCollider2D<IHitable>::GetCollider2D(collider);
    ASSERT_NE(target, nullptr);
    // The cast moves the pointer to the IHitable part of the target, which may have another
    // address than the Target itself.
    EXPECT_EQ(hitable, static_cast<IHitable*>(target));
    EXPECT_EQ(CacheCollider2D<Target>::GetCollider2D(collider), target);
    // Empties the store for Target only; the IHitable entry for the same collider stays.
    CacheCollider2D<Target>::Release();
    EXPECT_EQ(CacheCollider2D<Target>::Count(), 0u);
    EXPECT_EQ(CacheCollider2D<IHitable>::Count(), 1u);
}

// Scene objects are freed when destroyed, and a new one may take the old
// address: the cache must not answer for it with the old object's T.
TEST_F(CacheCollider2DTest, NothingOfADestroyedObjectIsHandedOut) {
    FakeCollider* collider = Collider(true);
    ASSERT_NE(CacheCollider2D<IHitable>::GetCollider2D(collider), nullptr);
    Engine::Destroy(collider->GetGameObject());
    Step();
    // Many tries make it likelier that a new collider lands on the freed address. None of these
    // bodies has a target, so a non-null answer would be the old object's.
    for (int i = 0; i < 50; ++i) {
        FakeCollider* fresh = Collider(false);
        EXPECT_EQ(CacheCollider2D<IHitable>::GetCollider2D(fresh), nullptr);
    }
}

TEST_F(CacheCollider2DTest, AValueDestroyedOnALiveColliderIsSearchedAgain) {
    FakeCollider* collider = Collider(true);
    Target* first = CacheCollider2D<Target>::GetCollider2D(collider);
    // Fills the second store too, so that both hold an entry for the target about to be destroyed.
    ASSERT_EQ(CacheCollider2D<IHitable>::GetCollider2D(collider), first);
    // Only the target goes; the collider lives on, so checking that the key is alive would not be
    // enough to reject the entry.
    Engine::Destroy(first);
    Step();
    EXPECT_EQ(CacheCollider2D<Target>::GetCollider2D(collider), nullptr);
    EXPECT_EQ(CacheCollider2D<IHitable>::GetCollider2D(collider), nullptr);
    Target* second = collider->GetGameObject()->AddComponent<Target>();
    // Differs from the default of 5, so the 9 read below must come from the new target.
    second->health = 9;
    EXPECT_EQ(CacheCollider2D<Target>::GetCollider2D(collider), second);
    EXPECT_EQ(CacheCollider2D<IHitable>::GetCollider2D(collider)->Health(), 9);
}

TEST_F(CacheCollider2DTest, EntriesOfDestroyedCollidersDoNotPileUp) {
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 100; ++i) {
            FakeCollider* collider = Collider(true);
            CacheCollider2D<Target>::GetCollider2D(collider);
            Engine::Destroy(collider->GetGameObject());
        }
        Step();
    }
    // 10 rounds of 100 colliders would leave 1000 entries if none were dropped. The limit of 300
    // allows some dead entries to wait for a later clean-up.
    EXPECT_LT(CacheCollider2D<Target>::Count(), 300u);
}

}  // namespace
}  // namespace PresentationTests
