// Walkers as sprites on a drawn field: twelve agents cross a field split by
// a wall, go round its ends and give way to each other. The frame is drawn
// by the SDL back end (offscreen) and kept as build/<preset>/test-shots/
// navigation.png for a look by eye; the test checks that no walker stands in
// the wall and that the walkers' tracks pass the wall's ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/Asset.h"
#include "engine/backend/Graphics.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class NavigationSceneTest : public ZembrantTest::EngineTest {
protected:
    void Configure(RuntimeConfig& config) override { ZembrantTest::UseOffscreenWindow(config); }

    std::shared_ptr<Sprite> Square() {
        std::vector<uint8_t> white(8 * 8 * 4, 255);
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = Runtime::GetBackend().GetGraphics()->CreateTexture(8, 8, white, "square");
        sprite->rect = Rect(0, 0, 8, 8);
        sprite->pixelsPerUnit = 8.0f;  // one unit a side
        return sprite;
    }

    SpriteRenderer* Paint(GameObject* go, Vector2 size, Color color, int order) {
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = square;
        r->color = color;
        r->sortingOrder = order;
        go->GetTransform()->SetLocalScale({size.x, size.y, 1});
        return r;
    }

    std::shared_ptr<Sprite> square;
};

TEST_F(NavigationSceneTest, WalkersGoRoundTheWallAndAreDrawnDoingIt) {
    square = Square();
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 12.0f;
    camera->backgroundColor = Color(0.16f, 0.22f, 0.16f, 1);

    // Scaled as a whole: the unit square collider and sprite both become 9 x 1.
    auto* wall = GameObject::Create("Wall");
    auto* wallBox = wall->AddComponent<BoxCollider2D>();
    Paint(wall, {9, 1}, Color(0.55f, 0.5f, 0.45f, 1), 0);
    auto* field = GameObject::Create("Field")->AddComponent<NavMeshSurface>();
    field->size = {13, 24};
    field->agentRadius = 0.3f;
    Step();
    ASSERT_TRUE(field->HasData());

    std::vector<NavMeshAgent*> walkers;
    std::vector<LineRenderer*> tracks;
    for (int i = 0; i < 12; ++i) {
        bool up = i % 2 == 0;
        float x = -4.4f + 0.8f * static_cast<float>(i);
        auto* go = GameObject::Create("Walker");
        go->GetTransform()->SetPosition({x, up ? -9.0f : 9.0f, 0});
        Paint(go, {0.5f, 0.5f}, up ? Color(0.95f, 0.8f, 0.2f, 1) : Color(0.3f, 0.6f, 1.0f, 1), 2);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->radius = 0.3f;
        agent->speed = 4.0f;
        agent->avoidancePriority = 40 + i;
        agent->SetDestination({-x, up ? 9.0f : -9.0f, 0});
        walkers.push_back(agent);
        auto* track = GameObject::Create("Track")->AddComponent<LineRenderer>();
        track->startWidth = track->endWidth = 0.08f;
        track->startColor = track->endColor =
            up ? Color(0.95f, 0.8f, 0.2f, 0.6f) : Color(0.3f, 0.6f, 1.0f, 0.6f);
        track->sortingOrder = 1;
        tracks.push_back(track);
    }
    // Walk, keeping each walker's track; only the last frame is drawn.
    for (int frame = 0; frame < 480; ++frame) {
        Runtime::Step(false);
        for (size_t i = 0; i < walkers.size(); ++i) {
            Vector3 at = walkers[i]->GetTransform()->Position();
            tracks[i]->positions.push_back(at);
            EXPECT_FALSE(wallBox->OverlapPoint(at.XY())) << "a walker in the wall";
        }
    }
    int roundTheEnds = 0;
    for (LineRenderer* track : tracks) {
        bool crossed = track->positions.front().y * track->positions.back().y < 0;
        bool outside = false;
        for (const Vector3& p : track->positions)
            outside = outside || (std::fabs(p.y) < 0.6f && std::fabs(p.x) > 4.5f);
        roundTheEnds += crossed && outside ? 1 : 0;
    }
    EXPECT_EQ(roundTheEnds, 12) << "every walker crossed the wall's line beyond its ends";
    for (NavMeshAgent* walker : walkers)
        EXPECT_LE(walker->RemainingDistance(), 0.05f) << "and arrived";
    Step();

    std::filesystem::path shots = ZembrantTest::BinaryDir() / "test-shots";
    std::filesystem::create_directories(shots);
    std::string error;
    ASSERT_TRUE(Runtime::GetBackend().SaveScreenshot(shots / "navigation.png", error)) << error;
}

}  // namespace
