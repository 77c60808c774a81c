/*
 * Builds small object hierarchies and checks how they live, copy, move and end. One component logs
 * its hooks to a list owned by the fixture, and another holds references, so clones can be
 * compared with their originals. Most tests change something, step a frame and compare, because
 * Start, Update and delayed destruction happen only as frames run. The transform tests compute
 * positions by hand or by walking up the parents, and compare them with what the engine reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using ZembrantTest::EngineTest;

// Points at the running test's list, and is null outside SceneTest's own SetUp and TearDown.
std::vector<std::string>* g_hooks = nullptr;

class Hooked : public Engine::Component {
public:
    // Hooks that run inside AddComponent still log "h", since the caller can change the tag only
    // after it returns.
    std::string tag = "h";
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) {
        // Without this check, a hook that fires once the fixture has withdrawn its list would
        // write through a null pointer.
        if (g_hooks)
            g_hooks->push_back(tag + ":" + hook);
    }
};

// References of two kinds, to an object and to a component, beside a registered number and one
// deliberately left out of the registration.
class Linker : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Linker> peer;
    int number = 0;
    int notSerialized = 0;
};

// The fields named here are the ones Instantiate carries over to a clone. A field missing from the
// list starts with its default in the copy.
ZEMBRANT_REGISTER_COMPONENT(Hooked, "Test.Hooked", r.Field("tag", &Hooked::tag));
ZEMBRANT_REGISTER_COMPONENT(Linker, "Test.Linker", r.Field("target", &Linker::target),
                            r.Field("peer", &Linker::peer), r.Field("number", &Linker::number));

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_hooks = &hooks;
    }
    void TearDown() override {
        // Cleared before the base class tears down, so that hooks fired while it cleans up are no
        // longer recorded.
        g_hooks = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> hooks;
};

TEST_F(SceneTest, HooksRunInTheirDocumentedOrder) {
    auto* go = Engine::GameObject::Create("a");
    go->AddComponent<Hooked>();
    // Adding to an active object runs Awake and OnEnable before AddComponent returns; Start waits
    // for the frame.
    EXPECT_EQ(hooks, (std::vector<std::string>{"h:Awake", "h:OnEnable"}));
    Step();
    EXPECT_EQ(hooks, (std::vector<std::string>{"h:Awake", "h:OnEnable", "h:Start", "h:Update",
                                               "h:LateUpdate"}));
    hooks.clear();
    Engine::Destroy(go);
    // Destroy only marks the object. It still gets this frame's Update and LateUpdate, and
    // OnDisable and OnDestroy follow at the end.
    EXPECT_TRUE(hooks.empty());
    Step();
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"h:Update", "h:LateUpdate", "h:OnDisable", "h:OnDestroy"}));
}

TEST_F(SceneTest, AComponentOnAnInactiveObjectWakesWhenActivated) {
    auto* go = Engine::GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Hooked>();
    // On an inactive object even Awake waits, however many frames pass. Activation then runs Awake
    // and OnEnable at once, without a step.
    EXPECT_TRUE(hooks.empty());
    Step();
    EXPECT_TRUE(hooks.empty());
    go->SetActive(true);
    EXPECT_EQ(hooks, (std::vector<std::string>{"h:Awake", "h:OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(hooks.back(), "h:OnDisable");
}

TEST_F(SceneTest, ARefReadsNullAfterTheEndOfTheFrameNotBefore) {
    auto* go = Engine::GameObject::Create("a");
    Engine::Ref<Engine::GameObject> ref(go);
    Engine::Destroy(go);
    // The object still exists until the frame ends, so the reference still counts as set.
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.IsDestroyed());
    // Using a reference to a destroyed object throws instead of reaching freed memory.
    EXPECT_THROW(ref->Name(), Engine::MissingReferenceError);
}

TEST_F(SceneTest, DestroyingAParentDestroysItsChildren) {
    auto* parent = Engine::GameObject::Create("parent");
    auto* child = Engine::GameObject::Create("child");
    auto* grandchild = Engine::GameObject::Create("grandchild");
    child->GetTransform()->SetParent(parent->GetTransform());
    grandchild->GetTransform()->SetParent(child->GetTransform());
    // The raw pointers must not be used once the step has destroyed the objects; the references
    // can still be asked.
    Engine::Ref<Engine::GameObject> c(child), g(grandchild);
    EXPECT_EQ(Engine::World::Find("parent/child/grandchild"), grandchild);
    Engine::Destroy(parent);
    Step();
    EXPECT_FALSE(c);
    EXPECT_FALSE(g);
    EXPECT_EQ(Engine::World::ObjectCount(), 0u);
}

TEST_F(SceneTest, ComponentsAddedDuringUpdateStartNextFrame) {
    class Spawner : public Engine::Component {
    public:
        bool spawned = false;
        void Update() override {
            if (spawned)
                return;
            // Set before adding, so that later frames add no second component.
            spawned = true;
            auto* h = GetGameObject()->AddComponent<Hooked>();
            // Too late for Awake and OnEnable, which have already logged with "h". The hooks of
            // the next frame use "late".
            h->tag = "late";
        }
    };
    auto* go = Engine::GameObject::Create("a");
    go->AddComponent<Spawner>();
    Step();
    // Awake and OnEnable run at once; Start and Update wait for the next frame.
    EXPECT_EQ(hooks, (std::vector<std::string>{"h:Awake", "h:OnEnable"}));
    hooks.clear();
    Step();
    EXPECT_EQ(hooks, (std::vector<std::string>{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(SceneTest, AnInstantiatedCloneIsIndependentAndItsReferencesPointIntoIt) {
    auto* root = Engine::GameObject::Create("root");
    auto* child = Engine::GameObject::Create("child");
    child->GetTransform()->SetParent(root->GetTransform());
    child->GetTransform()->SetLocalPosition({1, 2, 0});
    auto* outside = Engine::GameObject::Create("outside");
    auto* a = root->AddComponent<Linker>();
    auto* b = child->AddComponent<Linker>();
    // Two links stay inside the hierarchy, from root to child, and one leads out of it, so the
    // clone has both kinds to deal with.
    a->target = child;
    a->peer = b;
    a->number = 5;
    a->notSerialized = 9;
    b->target = outside;

    Engine::GameObject* clone = Engine::Instantiate(root);
    auto* ca = clone->GetComponent<Linker>();
    Engine::Transform* cloneChild = clone->GetTransform()->Find("child");
    ASSERT_NE(cloneChild, nullptr);
    auto* cb = cloneChild->GetGameObject()->GetComponent<Linker>();
    // Links into the copied hierarchy are redirected to the matching object or component of the
    // clone, not left on the original.
    EXPECT_EQ(ca->target.Get(), cloneChild->GetGameObject());
    EXPECT_EQ(ca->peer.Get(), cb);
    EXPECT_EQ(cb->target.Get(), outside);  // outside the hierarchy: unchanged
    EXPECT_EQ(ca->number, 5);
    // The original holds 9, but the field is not registered, so the clone keeps the default 0.
    EXPECT_EQ(ca->notSerialized, 0);
    EXPECT_EQ(cloneChild->LocalPosition(), Engine::Vector3(1, 2, 0));

    // Changes to the clone must not reach the original, and a second clone made afterwards must
    // still get 5 and not 7.
    ca->number = 7;
    cloneChild->SetLocalPosition({3, 3, 0});
    EXPECT_EQ(a->number, 5);
    EXPECT_EQ(child->GetTransform()->LocalPosition(), Engine::Vector3(1, 2, 0));
    Engine::GameObject* second = Engine::Instantiate(root);
    EXPECT_EQ(second->GetComponent<Linker>()->number, 5);
}

TEST_F(SceneTest, InstantiatedCloneWakesWithItsFieldsAlreadySet) {
    auto* go = Engine::GameObject::Create("original");
    go->AddComponent<Hooked>()->tag = "copied";
    // Drops what the original logged while its tag was still "h".
    hooks.clear();
    Engine::Instantiate(go);
    // The copied tag already shows in Awake, so fields are filled in before the clone wakes.
    EXPECT_EQ(hooks, (std::vector<std::string>{"copied:Awake", "copied:OnEnable"}));
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyObjectsMarkedToSurvive) {
    auto* kept = Engine::GameObject::Create("kept");
    Engine::DontDestroyOnLoad(kept);
    Engine::Ref<Engine::GameObject> gone(Engine::GameObject::Create("gone"));
    // Objects that are not kept are gone as soon as this returns; no step is needed.
    Engine::World::LoadScene("Next");
    EXPECT_TRUE(Engine::Ref<Engine::GameObject>(kept));
    EXPECT_FALSE(gone);
}

TEST_F(SceneTest, WorldPositionStaysWhenReparented) {
    auto* parent = Engine::GameObject::Create("parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    auto* child = Engine::GameObject::Create("child");
    child->GetTransform()->SetPosition({4, 4, 0});
    // With true, the world position is kept and the local one is worked out again: (4 - 10) / 2 =
    // -3 for x, and (4 - 0) / 2 = 2 for y.
    child->GetTransform()->SetParent(parent->GetTransform(), true);
    Engine::Vector3 p = child->GetTransform()->Position();
    EXPECT_NEAR(p.x, 4, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
    EXPECT_NEAR(child->GetTransform()->LocalPosition().x, -3, 1e-4);
}

TEST_F(SceneTest, RectTransformLaysOutInsideItsParent) {
    auto* parent = Engine::GameObject::Create("canvas", true);
    parent->GetRectTransform()->SetDrivenSize({1080, 1920});
    auto* child = Engine::GameObject::Create("panel", true);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rt = child->GetRectTransform();
    // The anchors span the parent's whole top edge, so the width follows the parent while the
    // height does not.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    // Where the anchors are apart, the delta is added to their distance: 1080 - 40 = 1040 wide.
    // Vertically they coincide, so 200 is the height itself.
    rt->SetSizeDelta({-40, 200});
    rt->SetAnchoredPosition({0, -20});
    // The rectangle is measured from the pivot, which is halfway across and at the top: x is -0.5
    // * 1040 = -520 and y is -1 * 200 = -200.
    EXPECT_EQ(rt->GetRect(), Engine::Rect(-520, -200, 1040, 200));
    // The parent's rect is centred on its pivot: its top edge is at +960.
    EXPECT_EQ(rt->LocalPosition(), Engine::Vector3(0, 940, 0));
}

// The place as the walk up the hierarchy gives it, with nothing kept.
Engine::Vector3 WalkedPosition(const Engine::Transform* t) {
    const Engine::Transform* p = t->Parent();
    // Without a parent, the local position is already the world position.
    if (p == nullptr)
        return t->LocalPosition();
    auto local = [](const Engine::Transform* x) {
        return Engine::Matrix4x4::TRS(x->LocalPosition(), x->LocalRotation(), x->LocalScale());
    };
    // Each ancestor is multiplied on from the left, so the nearest parent acts first and the root
    // last. The order of the products matters as well, since the results are compared exactly and
    // float products depend on grouping.
    Engine::Matrix4x4 m = local(p);
    for (const Engine::Transform* q = p->Parent(); q != nullptr; q = q->Parent())
        m = local(q) * m;
    // Only the position of t goes in; its own rotation and scale do not move its origin.
    return m.MultiplyPoint(t->LocalPosition());
}

// Kept places must follow every change above them, to the last bit.
TEST_F(SceneTest, AKeptPlaceFollowsEveryChangeAboveIt) {
    // One change to make above the leaf. The rect flag decides whether root and mid are created
    // with rectangle transforms.
    struct Case {
        const char* name;
        bool rect;
        std::function<void(Engine::Transform* root, Engine::Transform* mid,
                           Engine::Transform* other)>
            change;
    };
    const Case cases[] = {
        {"root moved", false,
         [](auto* root, auto*, auto*) {
             root->SetPosition({3.3f, -1.7f, 0});
         }},
        {"middle turned", false,
         [](auto*, auto* mid, auto*) {
             mid->SetLocalEulerAngles({0, 0, 37.5f});
         }},
        {"root scaled", false,
         [](auto* root, auto*, auto*) {
             // A negative factor mirrors the hierarchy, and unequal factors combined with rotation
             // skew it.
             root->SetLocalScale({-1, 2.5f, 1});
         }},
        {"middle moved to another parent", false,
         [](auto*, auto* mid, auto* other) { mid->SetParent(other, false); }},
        {"middle taken out", false, [](auto*, auto* mid, auto*) { mid->SetParent(nullptr, true); }},
        {"rectangle root resized", true,
         [](auto* root, auto*, auto*) {
             // The cast is valid only because this row sets the rect flag, which creates root as a
             // rectangle.
             static_cast<Engine::RectTransform*>(root)->SetDrivenSize({300, 500});
         }},
    };
    for (const Case& c : cases) {
        auto* root = Engine::GameObject::Create("root", c.rect)->GetTransform();
        auto* other = Engine::GameObject::Create("other")->GetTransform();
        auto* mid = Engine::GameObject::Create("mid", c.rect)->GetTransform();
        auto* leaf = Engine::GameObject::Create("leaf")->GetTransform();
        if (c.rect) {
            static_cast<Engine::RectTransform*>(root)->SetDrivenSize({100, 200});
            // Anchored to the parent's top right corner, mid moves when the root is resized,
            // although its own values stay the same.
            static_cast<Engine::RectTransform*>(mid)->SetAnchorMin({1, 1});
            static_cast<Engine::RectTransform*>(mid)->SetAnchorMax({1, 1});
        }
        other->SetPosition({-5, 8, 0});
        other->SetLocalEulerAngles({0, 0, 90});
        mid->SetParent(root, false);
        leaf->SetParent(mid, false);
        // The root is moved and turned after the children are attached, so their places depend on
        // it from the start.
        root->SetPosition({1, 2, 0});
        root->SetLocalEulerAngles({0, 0, 20});
        mid->SetLocalPosition({0.5f, 0.25f, 0});
        leaf->SetLocalPosition({0.1f, 0.7f, 0});
        // Read first, so that whatever may be kept is.
        EXPECT_EQ(leaf->Position(), WalkedPosition(leaf)) << c.name;
        // The position was read just before, so a kept place that missed this change would differ
        // from the walk in the next comparison.
        c.change(root, mid, other);
        EXPECT_EQ(leaf->Position(), WalkedPosition(leaf)) << c.name;
        EXPECT_EQ(mid->Position(), WalkedPosition(mid)) << c.name;
        // Checks that the leaf's own move also takes effect after the change above it.
        leaf->SetLocalPosition({-0.3f, 0.2f, 0});
        EXPECT_EQ(leaf->Position(), WalkedPosition(leaf)) << c.name;
        // Asked before anything goes: a parent's destruction takes mid with it.
        bool midStandsAlone = mid->Parent() == nullptr;
        // Destroyed at once, so that the next row starts without objects left over from this one.
        // When mid was moved under other, it goes with other.
        Engine::DestroyImmediate(root->GetGameObject());
        Engine::DestroyImmediate(other->GetGameObject());
        if (midStandsAlone)
            Engine::DestroyImmediate(mid->GetGameObject());
    }
}

TEST_F(SceneTest, ActivityFollowsTheAncestorsAndANewParent) {
    auto* off = Engine::GameObject::Create("off");
    auto* on = Engine::GameObject::Create("on");
    auto* child = Engine::GameObject::Create("child");
    auto* grandchild = Engine::GameObject::Create("grandchild");
    off->SetActive(false);
    grandchild->GetTransform()->SetParent(child->GetTransform());
    child->GetTransform()->SetParent(off->GetTransform());
    // The grandchild's own switch is still on; the inactive object two levels up is enough to make
    // it inactive.
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    child->GetTransform()->SetParent(on->GetTransform());
    EXPECT_TRUE(grandchild->ActiveInHierarchy());
    on->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    // Without a parent, only its own switch counts, so it is active again at once.
    grandchild->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(grandchild->ActiveInHierarchy());
    on->SetActive(true);
    child->SetActive(false);
    // Switching a child off leaves its parent active.
    EXPECT_TRUE(on->ActiveInHierarchy());
    EXPECT_FALSE(child->ActiveInHierarchy());
}

// A component switched on by another's Update is updated in the same frame
// when it comes later in creation order, and not before the next when it
// came first or has not started yet.
TEST_F(SceneTest, AComponentSwitchedOnDuringUpdateIsUpdatedWhenItsTurnComes) {
    // Enables its target once and then forgets it, so that later frames do not switch it on again.
    class Switcher : public Engine::Component {
    public:
        Engine::Component* target = nullptr;
        void Update() override {
            if (target != nullptr)
                target->SetEnabled(true);
            target = nullptr;
        }
    };
    struct Case {
        bool targetFirst;
        bool targetStarted;
        std::vector<std::string> expected;
    };
    // In the first row the target's turn is still to come, so it gets Update. In the second its
    // turn has passed, but LateUpdate is a separate round that still reaches it. In the third it
    // has not started, so only OnEnable runs in this frame.
    const Case cases[] = {
        {false, true, {"t:OnEnable", "t:Update", "t:LateUpdate"}},
        {true, true, {"t:OnEnable", "t:LateUpdate"}},
        {false, false, {"t:OnEnable"}},
    };
    for (const Case& c : cases) {
        auto* go = Engine::GameObject::Create("a");
        Hooked* target = nullptr;
        if (c.targetFirst)
            target = go->AddComponent<Hooked>();
        auto* switcher = go->AddComponent<Switcher>();
        if (!c.targetFirst)
            target = go->AddComponent<Hooked>();
        target->tag = "t";
        // Disabled before the first step, the target goes through that step without its Start.
        if (!c.targetStarted)
            target->SetEnabled(false);
        Step();
        // A target that has started is switched off only now, after its first full frame.
        target->SetEnabled(false);
        // Clears the hooks of the preparation, so the list holds only what the next step causes.
        hooks.clear();
        switcher->target = target;
        Step();
        EXPECT_EQ(hooks, c.expected) << c.targetFirst << c.targetStarted;
        Engine::DestroyImmediate(go);
        // Destroying the object has just logged its last hooks, which must not count towards the
        // next row.
        hooks.clear();
    }
}

}  // namespace
