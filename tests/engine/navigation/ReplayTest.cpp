// A stage replays exactly from its seed and input: two hundred agents of
// two teams, each with a sensing trigger, walk across a field with
// obstacles and back for 1,000 frames, changing their avoidance priority
// with their distance to go as units do, some of them despawned and
// respawned on the way. The run is made twice in one process, the second
// time over a physics world whose internals the first run left behind; a
// checksum of every position and every contact event must match frame by
// frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

constexpr int AGENTS = 200;
constexpr int FRAMES = 1000;

uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash;
}

uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Walks to its goal and back, more important the farther it has to go,
// and folds every contact it hears into the run's checksum.
class Soldier : public Component {
public:
    static inline uint64_t events = 0;
    static inline int64_t count = 0;
    int number = 0;
    Vector2 home;
    Vector2 goal;

    void Update() override {
        auto* agent = GetComponent<NavMeshAgent>();
        Vector2 at = GetTransform()->Position().XY();
        float d = (at - goal).Magnitude();
        agent->avoidancePriority =
            std::clamp(999 - static_cast<int>(std::nearbyint(10 * d)), 0, 999);
        if (!agent->PathPending() && agent->RemainingDistance() <= agent->stoppingDistance + 0.1f)
            std::swap(home, goal);
        agent->SetDestination({goal.x, goal.y, 0});
    }
    void OnTriggerEnter2D(Collider2D* other) override { Note(1, other); }
    void OnTriggerExit2D(Collider2D* other) override { Note(2, other); }

private:
    void Note(uint64_t kind, Collider2D* other) {
        Soldier* soldier = other ? other->GetComponent<Soldier>() : nullptr;
        uint64_t whom = soldier ? static_cast<uint64_t>(soldier->number) : (other ? 500 : 999);
        events = Mix(events, kind * 1000003ull + static_cast<uint64_t>(number) * 1009ull + whom);
        ++count;
    }
};

class ReplayTest : public ZembrantTest::EngineTest {
protected:
    void BuildStage() {
        auto* field = GameObject::Create("Field")->AddComponent<NavMeshSurface>();
        field->size = {30, 40};
        field->layerMask = LayerMask::GetMask({"Default"});
        Obstacle({-6, 0}, {6, 1.5f}, 0);
        Obstacle({7, 5}, {5, 1}, 30);
        auto* rock = GameObject::Create("Rock");
        rock->GetTransform()->SetPosition({2, -8, 0});
        rock->AddComponent<CircleCollider2D>()->radius = 2.0f;
        int agentLayer = LayerMask::NameToLayer("Agent");
        for (int i = 0; i < AGENTS; ++i) {
            bool human = i % 2 == 0;
            float x = -13.0f + static_cast<float>((i / 2) % 27);
            float row = static_cast<float>(i / 54);
            auto* go = GameObject::Create(human ? "Human" : "Zombie");
            go->SetLayer(agentLayer);
            go->GetTransform()->SetPosition({x, human ? -18.0f + row : 18.0f - row, 0});
            go->AddComponent<Rigidbody2D>();
            auto* sense = go->AddComponent<BoxCollider2D>();
            sense->isTrigger = true;
            sense->size = {2, 2};
            auto* agent = go->AddComponent<NavMeshAgent>();
            agent->speed = 2.0f + static_cast<float>(i % 5) * 0.4f;
            agent->radius = 0.35f;
            agent->stoppingDistance = 0.3f;
            auto* s = go->AddComponent<Soldier>();
            s->number = i;
            s->home = go->GetTransform()->Position().XY();
            s->goal = {-x, human ? 17.0f : -17.0f};
            soldiers.push_back(go);
        }
    }

    std::vector<uint64_t> Run() {
        soldiers.clear();
        Soldier::events = 0;
        Soldier::count = 0;
        BuildStage();
        std::vector<uint64_t> frames;
        for (int frame = 0; frame < FRAMES; ++frame) {
            if (frame % 100 == 50) {
                // The pool takes a few back and hands them out again at once.
                for (size_t i = static_cast<size_t>(frame / 100); i < soldiers.size(); i += 23) {
                    soldiers[i]->SetActive(false);
                    soldiers[i]->SetActive(true);
                }
            }
            Step();
            uint64_t hash = Soldier::events;
            for (GameObject* go : soldiers) {
                Vector3 p = go->GetTransform()->Position();
                hash = Mix(Mix(hash, Bits(p.x)), Bits(p.y));
            }
            frames.push_back(hash);
        }
        return frames;
    }

    void Obstacle(Vector2 at, Vector2 size, float degrees) {
        auto* go = GameObject::Create("Wall");
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        go->GetTransform()->SetLocalEulerAngles({0, 0, degrees});
        go->AddComponent<BoxCollider2D>()->size = size;
    }

    std::vector<GameObject*> soldiers;
};

TEST_F(ReplayTest, TwoRunsOfTheSameStageMatchFrameByFrame) {
    std::vector<uint64_t> first = Run();
    int64_t contacts = Soldier::count;
    Vector2 moved = soldiers[0]->GetTransform()->Position().XY();
    World::Clear();
    std::vector<uint64_t> second = Run();
    EXPECT_GT(contacts, 1000) << "the teams met";
    EXPECT_GT((moved - Vector2(-13, -18)).Magnitude(), 5.0f) << "the agents walked";
    ASSERT_EQ(first.size(), second.size());
    for (size_t f = 0; f < first.size(); ++f)
        ASSERT_EQ(first[f], second[f]) << "the runs part at frame " << f;
    EXPECT_EQ(Soldier::count, contacts);
}

}  // namespace
