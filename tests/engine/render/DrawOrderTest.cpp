// The order world renderers and canvases draw in, read from the render
// system without pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

// Sets up a scene with one tagged camera and compares object names in the order the render system
// would draw them, first drawn first.
class DrawOrderTest : public ZembrantTest::EngineTest {
protected:
    void SetUp() override {
        // The override replaces the base version, so it has to call it explicitly.
        EngineTest::SetUp();
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
    }

    // Creates an object with a sprite renderer. A parent puts the sprite under that object's
    // sorting group, if it has one; the layer is a sorting layer name, not the object's layer used
    // for camera masks.
    SpriteRenderer* Sprite(const std::string& name, int order, GameObject* parent = nullptr,
                           const char* layer = "Default") {
        auto* go = GameObject::Create(name);
        if (parent != nullptr)
            go->GetTransform()->SetParent(parent->GetTransform(), false);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sortingOrder = order;
        r->sortingLayerName = layer;
        return r;
    }

    // Asks for the order afresh on each call, so a test can change a value and compare again.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (Drawable* d : RenderSystem::DrawOrder(camera))
            names.push_back(d->Owner()->Name());
        return names;
    }

    Camera* camera = nullptr;
};

using Names = std::vector<std::string>;

// Each name isolates one rule. "ui" has the lowest order, -100, yet draws last because the sorting
// layer outranks the order. "far", "first" and "second" tie at 0: the one at z 3 is farther from
// the camera and draws first although it was created last, and the other two keep their creation
// order.
TEST_F(DrawOrderTest, LayerThenOrderThenDistanceThenCreation) {
    Sprite("ui", -100, nullptr, "UI");
    Sprite("high", 5);
    Sprite("low", -5);
    Sprite("first", 0);
    Sprite("second", 0);
    SpriteRenderer* far = Sprite("far", 0);
    far->GetTransform()->SetPosition({0, 0, 3});
    EXPECT_EQ(Order(), (Names{"low", "far", "first", "second", "high", "ui"}));
}

TEST_F(DrawOrderTest, ASortingGroupKeepsItsRenderersTogether) {
    auto* unitA = GameObject::Create("unitA");
    unitA->AddComponent<SortingGroup>()->sortingOrder = 1;
    auto* unitB = GameObject::Create("unitB");
    unitB->AddComponent<SortingGroup>()->sortingOrder = 2;
    Sprite("a.body", 0, unitA);
    Sprite("a.weapon", 50, unitA);
    Sprite("b.body", -50, unitB);
    Sprite("loose", 1);
    // unitA (order 1) sorts before "loose" (also 1) only by creation; unit B's
    // lowest part still draws over unit A's highest.
    EXPECT_EQ(Order(), (Names{"a.body", "a.weapon", "loose", "b.body"}));

    // Raising the group to 3 moves both of its parts past "loose" (1) and unitB (2) without
    // touching the parts themselves.
    unitA->GetComponent<SortingGroup>()->sortingOrder = 3;
    EXPECT_EQ(Order(), (Names{"loose", "b.body", "a.body", "a.weapon"}));
}

TEST_F(DrawOrderTest, DisabledAndInactiveRenderersAreNotDrawn) {
    Sprite("shown", 0);
    Sprite("disabled", 0)->SetEnabled(false);
    Sprite("inactive", 0)->GetGameObject()->SetActive(false);
    EXPECT_EQ(Order(), (Names{"shown"}));
}

TEST_F(DrawOrderTest, ACameraDrawsOnlyTheLayersInItsMask) {
    Sprite("seen", 0);
    Sprite("hidden", 0)->GetGameObject()->SetLayer(5);
    // Sets every mask bit except bit 5, the layer given to "hidden".
    camera->cullingMask = ~(1u << 5);
    EXPECT_EQ(Order(), (Names{"seen"}));
}

TEST_F(DrawOrderTest, CameraCanvasesSortAmongSpritesAndOverlaysDrawLast) {
    SortingLayer::IndexOf("UI");
    Sprite("sprite", 1000);
    auto* cameraCanvas = GameObject::Create("cameraCanvas", true)->AddComponent<Canvas>();
    cameraCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    cameraCanvas->worldCamera = camera;
    cameraCanvas->sortingLayerName = "UI";
    auto* behind = GameObject::Create("behindCanvas", true)->AddComponent<Canvas>();
    behind->renderMode = RenderMode::ScreenSpaceCamera;
    behind->worldCamera = camera;
    // Camera canvases are ranked by the same layer and order as sprites, so this one draws before
    // the sprite while the canvas on the UI layer draws after it.
    behind->sortingOrder = 5;  // Default layer, under the sprite's order 1000
    GameObject::Create("overlay", true)->AddComponent<Canvas>();
    EXPECT_EQ(Order(), (Names{"behindCanvas", "sprite", "cameraCanvas"}));
    // A null camera asks for the overlay canvases, which do not appear in the camera's own list.
    auto overlays = RenderSystem::DrawOrder(nullptr);
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0]->Owner()->Name(), "overlay");
}

TEST_F(DrawOrderTest, AnUnknownSortingLayerDrawsAboveTheKnownOnesWithAWarning) {
    Sprite("ui", 0, nullptr, "UI");
    // Its order of -10 would put it below "ui" if the layer were treated as known; the unknown
    // name alone lifts it to the top.
    Sprite("typo", -10, nullptr, "Effects");
    EXPECT_EQ(Order(), (Names{"ui", "typo"}));
    EXPECT_TRUE(Log().ContainsSubstring("Unknown sorting layer 'Effects'"));
}

TEST_F(DrawOrderTest, TheMainCameraIsTheOneTaggedSo) {
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    // With the tagged camera disabled, Main falls back to the enabled one without the tag, and
    // returns to the tagged one once it is enabled again.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), other);
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(DrawOrderTest, ScreenAndWorldPointsRoundTrip) {
    camera->orthographicSize = 10.0f;
    camera->GetTransform()->SetPosition({3, 4, -10});
    // 960 pixels span 20 units: 48 pixels a unit; the camera looks at the centre.
    Vector3 centre = camera->WorldToScreenPoint({3, 4, 0});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    // The z of a screen point is the distance in front of the camera: from -10 to 0 is 10.
    EXPECT_NEAR(centre.z, 10.0f, 1e-3f);
    // 48 pixels to the right are 1 unit, so x is 3 + 1 = 4; 96 pixels down are 2 units, so y is 4
    // - 2 = 2. Depth 10 from a camera at z -10 lands on z 0.
    Vector3 world = camera->ScreenToWorldPoint({270 + 48, 480 - 96, 10});
    EXPECT_NEAR(world.x, 4.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    EXPECT_NEAR(world.z, 0.0f, 1e-4f);
}

}  // namespace
