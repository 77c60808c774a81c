#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using ZembrantTest::EngineTest;

std::vector<std::string>* g_hooks = nullptr;

class Hooked : public Engine::Component {
public:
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
        if (g_hooks)
            g_hooks->push_back(tag + ":" + hook);
    }
};

class Linker : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Linker> peer;
    int number = 0;
    int notSerialized = 0;
};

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
        g_hooks = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> hooks;
};

TEST_F(SceneTest, HooksRunInTheirDocumentedOrder) {
    auto* go = Engine::GameObject::Create("a");
    go->AddComponent<Hooked>();
    EXPECT_EQ(hooks, (std::vector<std::string>{"h:Awake", "h:OnEnable"}));
    Step();
    EXPECT_EQ(hooks, (std::vector<std::string>{"h:Awake", "h:OnEnable", "h:Start", "h:Update",
                                               "h:LateUpdate"}));
    hooks.clear();
    Engine::Destroy(go);
    EXPECT_TRUE(hooks.empty());
    Step();
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"h:Update", "h:LateUpdate", "h:OnDisable", "h:OnDestroy"}));
}

TEST_F(SceneTest, AComponentOnAnInactiveObjectWakesWhenActivated) {
    auto* go = Engine::GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Hooked>();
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
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_THROW(ref->Name(), Engine::MissingReferenceError);
}

TEST_F(SceneTest, DestroyingAParentDestroysItsChildren) {
    auto* parent = Engine::GameObject::Create("parent");
    auto* child = Engine::GameObject::Create("child");
    auto* grandchild = Engine::GameObject::Create("grandchild");
    child->GetTransform()->SetParent(parent->GetTransform());
    grandchild->GetTransform()->SetParent(child->GetTransform());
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
            spawned = true;
            auto* h = GetGameObject()->AddComponent<Hooked>();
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
    EXPECT_EQ(ca->target.Get(), cloneChild->GetGameObject());
    EXPECT_EQ(ca->peer.Get(), cb);
    EXPECT_EQ(cb->target.Get(), outside);  // outside the hierarchy: unchanged
    EXPECT_EQ(ca->number, 5);
    EXPECT_EQ(ca->notSerialized, 0);
    EXPECT_EQ(cloneChild->LocalPosition(), Engine::Vector3(1, 2, 0));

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
    hooks.clear();
    Engine::Instantiate(go);
    EXPECT_EQ(hooks, (std::vector<std::string>{"copied:Awake", "copied:OnEnable"}));
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyObjectsMarkedToSurvive) {
    auto* kept = Engine::GameObject::Create("kept");
    Engine::DontDestroyOnLoad(kept);
    Engine::Ref<Engine::GameObject> gone(Engine::GameObject::Create("gone"));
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
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({-40, 200});
    rt->SetAnchoredPosition({0, -20});
    EXPECT_EQ(rt->GetRect(), Engine::Rect(-520, -200, 1040, 200));
    // The parent's rect is centred on its pivot: its top edge is at +960.
    EXPECT_EQ(rt->LocalPosition(), Engine::Vector3(0, 940, 0));
}

}  // namespace
