// A seeded fight of all 29 units, every kind on the field with its
// projectiles, areas, flame and chains, run twice: each frame's positions,
// health, states and blows come out the same.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "tests/game/units/CombatTest.h"

namespace UnitsTests {
namespace {

constexpr EUnit HUMANS[] = {
    EUnit::Vagabond,  EUnit::Slinger,    EUnit::Gardener,   EUnit::Construction_Worker,
    EUnit::Bartender, EUnit::Bow_Hunter, EUnit::Slayer,     EUnit::Gym_Rat,
    EUnit::Cop,       EUnit::Pistol,     EUnit::Rioter,     EUnit::Executioner,
    EUnit::Molotov,   EUnit::PipeBomb,   EUnit::Pyromaniac, EUnit::Cyborg,
    EUnit::Zambo,     EUnit::Granade,    EUnit::SawedOff,   EUnit::Revolver};
constexpr EUnit ZOMBIES[] = {EUnit::Walker,        EUnit::Hound, EUnit::Thrower,
                             EUnit::Zombling,      EUnit::Heavy, EUnit::Charger,
                             EUnit::Walker_Bucket, EUnit::Cook,  EUnit::Boxer};
// 720 steps, which is 12 seconds at 60 steps a second.
constexpr int FRAMES = 60 * 12;

class FightReplayTest : public CombatTest {
protected:
    // Xor before multiply makes the result depend on the order of the values, so two units that
    // swap their numbers still change the hash.
    static void Mix(uint64_t& h, uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    }
    // Takes the exact bit pattern, so the smallest drift in a position counts as a difference;
    // memcpy reads it without breaking the aliasing rules.
    static uint64_t Bits(float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    }

    std::vector<uint64_t> Run() {
        // Seeded before the first unit is placed, so that random draws made while placing are
        // repeated as well as those of the fight.
        Engine::Random::InitState(29);
        std::vector<StandardUnit*> units;
        // Five columns going left and four rows going up: index 7 stands in column 2, row 1, at
        // (-2.0, -1.5).
        for (size_t i = 0; i < std::size(HUMANS); ++i)
            units.push_back(Put(HUMANS[i], ECampTeam::Human,
                                {-0.6f - 0.7f * static_cast<float>(i % 5),
                                 -3.0f + 1.5f * static_cast<float>(i / 5)}));
        for (size_t i = 0; i < std::size(ZOMBIES); ++i)
            units.push_back(Put(
                ZOMBIES[i], ECampTeam::Zombie,
                {0.6f + 0.7f * static_cast<float>(i % 3), -3.0f + 2.0f * static_cast<float>(i / 3)},
                EClass::Elite));
        // A loop of its own, so the whole field is set up before the first unit starts to move.
        // Each side heads for the far side at its own height and so has to cross the other.
        for (StandardUnit* unit : units) {
            unit->SetDestination(Engine::Vector2(unit->Team() == ECampTeam::Human ? 8.0f : -8.0f,
                                                 unit->GetTransform()->Position().y));
            unit->ChangeState(EState::Move);
        }
        std::vector<uint64_t> frames;
        for (int frame = 0; frame < FRAMES; ++frame) {
            Step();
            // The hash starts afresh each frame, so an unequal entry names the frame itself and
            // not merely some earlier one.
            uint64_t h = 1469598103934665603ull;
            for (StandardUnit* unit : units) {
                bool here = unit->GetGameObject()->ActiveSelf();
                Mix(h, here);
                // A unit that is gone adds only its flag. That is enough to show a death on a
                // different frame, while values left on the inactive object stay out of the
                // comparison.
                if (!here)
                    continue;
                Engine::Vector3 p = unit->GetTransform()->Position();
                Mix(h, Bits(p.x));
                Mix(h, Bits(p.y));
                Mix(h, static_cast<uint64_t>(unit->Health()));
                Mix(h, static_cast<uint64_t>(unit->State()));
                Mix(h, blows[unit].size());
            }
            frames.push_back(h);
        }
        for (StandardUnit* unit : units) {
            deaths += unit->GetGameObject()->ActiveSelf() ? 0 : 1;
            struck += blows[unit].size();
        }
        return frames;
    }

    int deaths = 0;
    size_t struck = 0;
};

TEST_F(FightReplayTest, ASeededFightOfAllUnitsReplaysFrameByFrame) {
    std::vector<uint64_t> first = Run();
    int firstDeaths = deaths;
    // Guards against an empty proof: two fights in which nobody died could match without testing
    // much.
    EXPECT_GT(firstDeaths, 0) << struck << " blows";
    // The fixture is taken down and set up by hand for a second world within one test; gtest's own
    // SetUp and TearDown still pair up around it. The blows are keyed by unit pointer, so they
    // must go too, or a reused address would start with old counts.
    TearDown();
    blows.clear();
    deaths = 0;
    SetUp();
    std::vector<uint64_t> second = Run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "the runs part at frame " << i;
    EXPECT_EQ(deaths, firstDeaths);
}

}  // namespace
}  // namespace UnitsTests
