// The pairs that touch in a crowd, checked against every pair compared one
// by one: boxes upright and turned, circles, layers that meet and layers
// that do not, bodies and none, moving, resizing, and switched off and on
// again (so that the world's places for colliders are handed out anew),
// and moved to other layers. Once with most of the crowd moving each step,
// and once with few, where the pairs of those standing are kept from the
// step before.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/ContactQueue.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using namespace Engine;
using ZembrantTest::PhysicsTest;
using Pair = std::pair<std::string, std::string>;

// A small generator of our own, so the scene is the same on every machine.
class Dice {
public:
    float Range(float lo, float hi) {
        _state = _state * 6364136223846793005ull + 1442695040888963407ull;
        float unit = static_cast<float>(_state >> 40) / static_cast<float>(1ull << 24);
        return lo + (hi - lo) * unit;
    }
    bool Chance(float p) { return Range(0.0f, 1.0f) < p; }

private:
    uint64_t _state = 17;
};

class CrowdContactTest : public PhysicsTest {
protected:
    struct Member {
        Collider2D* collider;
        bool trigger;
        bool moving;
    };

    // Directed "self enter other" lines folded into the pairs now open.
    void Fold(std::set<Pair>& open) {
        for (const std::string& line : Take()) {
            size_t enter = line.find(" enter ");
            size_t exit = line.find(" exit ");
            if (enter != std::string::npos)
                EXPECT_TRUE(open.insert({line.substr(0, enter), line.substr(enter + 7)}).second)
                    << "a second enter: " << line;
            else
                EXPECT_EQ(open.erase({line.substr(0, exit), line.substr(exit + 6)}), 1u)
                    << "an exit without its enter: " << line;
        }
    }

    // Every pair compared by the rules and the exact shapes.
    std::set<Pair> Expected() const {
        const Physics2DSettings& settings = Physics2DSettings::Current();
        std::set<Pair> out;
        for (size_t i = 0; i < crowd.size(); ++i) {
            for (size_t j = i + 1; j < crowd.size(); ++j) {
                const Member& a = crowd[i];
                const Member& b = crowd[j];
                if (!a.collider->IsActiveAndEnabled() || !b.collider->IsActiveAndEnabled())
                    continue;
                if (!(a.trigger || b.trigger) || !(a.moving || b.moving))
                    continue;
                if (!settings.Collides(a.collider->GetGameObject()->Layer(),
                                       b.collider->GetGameObject()->Layer()))
                    continue;
                if (!a.collider->WorldGeometry().Overlaps(b.collider->WorldGeometry()))
                    continue;
                std::string na = a.collider->GetGameObject()->Name();
                std::string nb = b.collider->GetGameObject()->Name();
                out.insert({na, nb});
                out.insert({nb, na});
            }
        }
        return out;
    }

    void Run(float movingShare, std::set<Pair>& open, size_t& peak);

    std::vector<Member> crowd;
};

// Builds the crowd, then steps it with `movingShare` of it moving each
// step, checking the open pairs after every step. `open` ends as the pairs
// open after the last step, `peak` the most open after any.
void CrowdContactTest::Run(float movingShare, std::set<Pair>& open, size_t& peak) {
    using T = RigidbodyType2D;
    const char* layers[] = {"Agent", "Agent", "Agent", "Default", "UI", "BaseCamp"};
    Dice dice;
    for (int i = 0; i < 90; ++i) {
        Options o;
        o.layer = layers[i % 6];
        o.trigger = i % 5 != 0;
        o.body = i % 7 != 0;
        o.bodyType = i % 11 == 0 ? T::Static : (i % 2 == 0 ? T::Kinematic : T::Dynamic);
        Vector2 at{dice.Range(-8, 8), dice.Range(-6, 6)};
        std::string name = "c" + std::to_string(i);
        Collider2D* c = nullptr;
        if (i % 3 == 0) {
            c = Circle(name, at, dice.Range(0.2f, 1.5f), o);
        } else {
            c = Box(name, at, {dice.Range(0.3f, 5.0f), dice.Range(0.3f, 3.0f)}, o);
            if (i % 4 == 0)
                c->GetTransform()->SetLocalEulerAngles({0, 0, dice.Range(0.0f, 180.0f)});
            if (i % 9 == 0)
                c->GetTransform()->SetLocalScale({-1, 1, 1});  // mirrored, as units turn
        }
        crowd.push_back({c, o.trigger, o.body && o.bodyType != T::Static});
    }
    open.clear();
    peak = 0;
    for (int step = 0; step < 40; ++step) {
        for (Member& m : crowd) {
            if (dice.Chance(movingShare)) {
                Vector3 p = m.collider->GetTransform()->Position();
                MoveTo(m.collider, {p.x + dice.Range(-0.6f, 0.6f), p.y + dice.Range(-0.6f, 0.6f)});
            }
            if (dice.Chance(0.05f))
                m.collider->SetEnabled(!m.collider->Enabled());
            if (dice.Chance(0.03f)) {
                GameObject* go = m.collider->GetGameObject();
                go->SetActive(!go->ActiveSelf());
                // An inactive object hears nothing, its own exits included.
                if (!go->ActiveSelf())
                    std::erase_if(open, [&](const Pair& p) { return p.first == go->Name(); });
            }
            if (auto* box = dynamic_cast<BoxCollider2D*>(m.collider); box && dice.Chance(0.05f))
                box->size = {dice.Range(0.3f, 6.0f), dice.Range(0.3f, 7.0f)};
            if (dice.Chance(0.02f))
                m.collider->GetGameObject()->SetLayer(LayerMask::NameToLayer(layers[step % 6]));
        }
        Step();
        Fold(open);
        ASSERT_EQ(open, Expected()) << "step " << step;
        ASSERT_EQ(PhysicsWorld::Contacts().OpenCount() * 2, open.size()) << "step " << step;
        peak = std::max(peak, open.size());
    }
}

TEST_F(CrowdContactTest, TheOpenPairsAreExactlyThePairsThatTouch) {
    std::set<Pair> open;
    size_t peak = 0;
    Run(0.6f, open, peak);
    EXPECT_GT(open.size(), 40u) << "the crowd is dense enough to mean something";
}

TEST_F(CrowdContactTest, ThePairsOfThoseStandingStillHoldAsTheOthersMove) {
    std::set<Pair> open;
    size_t peak = 0;
    Run(0.15f, open, peak);
    EXPECT_GT(peak, 40u) << "the crowd is dense enough to mean something";
}

}  // namespace
