/*
 * Checks a pool that keeps idle copies of a component under string keys. Generate fills a key from
 * a template, Spawn hands out the copy that has waited longest and activates it, and Despawn
 * deactivates it and queues it again. A key that runs empty grows by five from its first template,
 * while most kinds of misuse are logged and not thrown. The fixture registers the pooled component
 * once, so that copies carry their template's number, and gives each test a new pool.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "presentation/pool/PoolBase.h"
#include "tests/presentation/PresentationTest.h"

namespace PresentationTests {
namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

// A pooled component that remembers which template it was made from.
class Pooled : public Engine::Component {
public:
    // Registered as a field below, so a copy made from a template takes over its value.
    int origin = 0;
    int awakened = 0;
    void Awake() override { ++awakened; }
};

// SetUp creates one of these for each test, but the static flag lets the registration through only
// once in the process.
struct PooledRegistration {
    PooledRegistration() {
        static bool done = false;
        if (done)
            return;
        done = true;
        Engine::ComponentRegistration<Pooled> r("PresentationTests.Pooled");
        r.Field("origin", &Pooled::origin);
    }
};

class PoolBaseTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        PooledRegistration registration;
        // The copies are made under this object, which lets a test reach them by child index.
        _parent = Engine::GameObject::Create("Pools")->GetTransform();
        _pool = std::make_unique<Util::Pool::PoolBase<Pooled>>(_parent);
    }

    // The template is an object of its own in the scene, not a child of the pool's parent, so it
    // isn't counted among the copies there.
    Pooled* Template(int origin) {
        auto* object = Engine::GameObject::Create("Template" + std::to_string(origin));
        auto* pooled = object->AddComponent<Pooled>();
        pooled->origin = origin;
        return pooled;
    }

    // Counts matching log lines of whatever level, so a message meant to be said once can be told
    // from a repeated one.
    size_t LinesWith(const std::string& part) {
        size_t n = 0;
        for (const std::string& line : Log().Texts())
            n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    Engine::Transform* _parent = nullptr;
    std::unique_ptr<Util::Pool::PoolBase<Pooled>> _pool;
};

TEST_F(PoolBaseTest, AnEmptyKeyGrowsByFiveFromItsFirstTemplate) {
    _pool->Generate(Template(1), "unit", 2);
    _pool->Generate(Template(2), "unit", 1);
    EXPECT_EQ(_pool->IdleCount("unit"), 3u);
    for (int i = 0; i < 3; ++i)
        _pool->Spawn("unit", Vector2(0, 0));
    Pooled* grown = _pool->Spawn("unit", Vector2(0, 0));
    // 2 + 1 copies are used up by the three spawns; the fourth makes five and takes one, which
    // leaves 4.
    EXPECT_EQ(_pool->IdleCount("unit"), 4u);
    // The second template also filled this key, but growth uses the first one.
    EXPECT_EQ(grown->origin, 1);
    EXPECT_EQ(grown->GetTransform()->Parent(), _parent);
}

TEST_F(PoolBaseTest, CopiesAreMadeAwakeThenIdleAndSpawnActiveAtZeroDepth) {
    _pool->Generate(Template(1), "unit", 1);
    Pooled* copy = _pool->Spawn("unit", Vector2(3, 4));
    // Awake ran once when the copy was made; spawning doesn't run it again.
    EXPECT_EQ(copy->awakened, 1);
    EXPECT_TRUE(copy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(3, 4, 0));
}

TEST_F(PoolBaseTest, CopiesComeBackFirstInFirstOut) {
    _pool->Generate(Template(1), "unit", 2);
    Pooled* a = _pool->Spawn("unit", Vector2(0, 0));
    Pooled* b = _pool->Spawn("unit", Vector2(0, 0));
    // Despawned in the order a, b, and expected back in the same order; a stack would give b
    // first.
    _pool->Despawn(a, "unit");
    _pool->Despawn(b, "unit");
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    EXPECT_EQ(_pool->Spawn("unit", Vector2(0, 0)), a);
    EXPECT_EQ(_pool->Spawn("unit", Vector2(0, 0)), b);
}

TEST_F(PoolBaseTest, ACopySpawnedUnderAParentStaysThereWhileIdle) {
    _pool->Generate(Template(1), "unit", 1);
    auto* holder = Engine::GameObject::Create("Holder")->GetTransform();
    // Away from the origin, so that the position given to Spawn is shown to be a world position:
    // taken as local to the holder, (1, 2) would end up at (11, 12).
    holder->SetPosition(Vector3(10, 10, 5));
    Quaternion turned = Quaternion::AngleAxis(30.0f, Vector3::Forward());
    Pooled* copy = _pool->Spawn("unit", Vector2(1, 2), turned, holder);
    EXPECT_EQ(copy->GetTransform()->Parent(), holder);
    EXPECT_NEAR(copy->GetTransform()->Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(copy->GetTransform()->Position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(copy->GetTransform()->Position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(copy->GetTransform()->EulerAngles().z, 30.0f, 1e-3f);
    _pool->Despawn(copy, "unit");
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
    // Despawn doesn't move the copy back under the pool's parent.
    EXPECT_EQ(copy->GetTransform()->Parent(), holder);
}

TEST_F(PoolBaseTest, ASecondDespawnOfACopyIsIgnoredWithAWarning) {
    _pool->Generate(Template(1), "unit", 1);
    Pooled* copy = _pool->Spawn("unit", Vector2(0, 0));
    _pool->Despawn(copy, "unit");
    _pool->Despawn(copy, "unit");
    // A copy that is already idle is refused under another key as well; otherwise two keys could
    // hand out the same object.
    _pool->Despawn(copy, "other");
    EXPECT_EQ(_pool->IdleCount("unit"), 1u);
    EXPECT_EQ(_pool->IdleCount("other"), 0u);
    EXPECT_EQ(Log().Count(Engine::LogLevel::Warning), 2u);
    // One copy queued once: two spawns give two different copies.
    Pooled* first = _pool->Spawn("unit", Vector2(0, 0));
    // The queue is empty after the first spawn, so this one grows the key and returns a new copy.
    Pooled* second = _pool->Spawn("unit", Vector2(0, 0));
    EXPECT_EQ(first, copy);
    EXPECT_NE(second, copy);
}

TEST_F(PoolBaseTest, ACopyDespawnedUnderAnUnknownKeyIsKeptNotLost) {
    _pool->Generate(Template(1), "unit", 1);
    Pooled* copy = _pool->Spawn("unit", Vector2(0, 0));
    // The copy is queued under the key it was given back with, although that key has no template.
    _pool->Despawn(copy, "elsewhere");
    EXPECT_TRUE(Log().ContainsSubstring("'elsewhere' was never generated"));
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(_pool->Spawn("elsewhere", Vector2(0, 0)), copy);
    // The key has no template to grow from: nothing, said once.
    EXPECT_EQ(_pool->Spawn("elsewhere", Vector2(0, 0)), nullptr);
    EXPECT_EQ(_pool->Spawn("elsewhere", Vector2(0, 0)), nullptr);
    // Both empty spawns return null, but the line is logged once for the key.
    EXPECT_EQ(LinesWith("'elsewhere' has no template to grow from"), 1u);
}

TEST_F(PoolBaseTest, AKeyNeverGeneratedHandsOutNothingAndSaysSoOnce) {
    // Three rounds of both Spawn overloads make six failed calls, which share a single log line.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(_pool->Spawn("never", Vector2(0, 0)), nullptr);
        EXPECT_EQ(_pool->Spawn("never", Vector2(0, 0), Quaternion::Identity(), _parent), nullptr);
    }
    EXPECT_EQ(LinesWith("'never' was never generated; nothing is handed out"), 1u);
    // Once generated the key hands out its copies as usual.
    _pool->Generate(Template(1), "never", 1);
    EXPECT_NE(_pool->Spawn("never", Vector2(0, 0)), nullptr);
}

TEST_F(PoolBaseTest, CallerErrorsAreClearFailures) {
    EXPECT_THROW(_pool->Generate(nullptr, "unit", 3), std::invalid_argument);
    // The failed Generate left no copies behind under the key.
    EXPECT_EQ(_pool->IdleCount("unit"), 0u);
}

TEST_F(PoolBaseTest, CopiesDestroyedBySomeoneElseAreSkipped) {
    _pool->Generate(Template(1), "unit", 2);
    Pooled* a = _pool->Spawn("unit", Vector2(0, 0));
    _pool->Despawn(a, "unit");  // queue: the second copy, then a
    // The copies were made in order under the parent, so child 0 is a, which stayed there when
    // spawned, and child 1 is the copy still waiting at the head of the queue.
    Engine::Destroy(_parent->GetChild(1)->GetGameObject());
    Step();
    // The head of the queue is now a destroyed copy; Spawn has to pass over it and reach a.
    Pooled* next = _pool->Spawn("unit", Vector2(0, 0));
    EXPECT_EQ(next, a);
}

}  // namespace
}  // namespace PresentationTests
