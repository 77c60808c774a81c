// The artifact pulls' prices and the rarity draw over the chance table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "game/data/GachaItemList.h"
#include "game/lobby/ArtifactGachaView.h"
#include "tests/game/lobby/LobbyTest.h"

namespace {

using Quarn::GachaItem::GachaItemList;
using Quarn::GachaItem::GachaProbability;
using Quarn::Lobby::ArtifactGachaView;
using Vexil::Mendro::ERarity;

TEST(ArtifactGachaCost, PullsCostTheirCountTheTenPullItsDiscountAndNeverLessThanNothing) {
    struct Case {
        int count;
        int cost;
        bool free;
        int expected;
    };
    // The discount for ten pulls is a flat 50, not a share: 10 * 100 - 50 = 950, and 10 * 4 - 50 =
    // -10, which is raised to 0. Other counts pay the plain product, as 2 * 100 = 200, and a
    // negative price also ends at 0.
    const Case cases[] = {
        {1, 100, false, 100}, {10, 100, false, 950}, {1, 100, true, 0},
        {10, 100, true, 0},   {10, 4, false, 0},     {1, -5, false, 0},
        {10, 0, false, 0},    {0, 100, false, 0},    {2, 100, false, 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArtifactGachaView::GachaCost(c.count, c.cost, c.free), c.expected)
            << c.count << " pulls at " << c.cost << (c.free ? " free" : "");
}

TEST(ArtifactGachaDraw, SeededDrawsFollowTheChanceTable) {
    // A fixed seed makes the draws the same on each run, so the tolerance below cannot fail by
    // chance now and then.
    Engine::Random::InitState(20261230);
    // The weights add up to 100, so each can be compared directly with a percentage of the draws.
    GachaItemList list({std::make_shared<GachaProbability>(ERarity::Common, 70.0f),
                        std::make_shared<GachaProbability>(ERarity::Rare, 22.0f),
                        std::make_shared<GachaProbability>(ERarity::Epic, 7.0f),
                        std::make_shared<GachaProbability>(ERarity::Legendary, 1.0f)});
    constexpr int DRAWS = 100000;
    std::map<ERarity, int> counts;
    for (int i = 0; i < DRAWS; ++i)
        ++counts[list.GetGachaItem()->Rarity];
    const std::map<ERarity, double> expected = {{ERarity::Common, 70.0},
                                                {ERarity::Rare, 22.0},
                                                {ERarity::Epic, 7.0},
                                                {ERarity::Legendary, 1.0}};
    // The margin is 0.5 percentage points, or 500 of the 100000 draws: Legendary may come up about
    // 500 to 1500 times. A rarity never drawn counts as 0 through operator[] and fails the check.
    for (const auto& [rarity, percent] : expected)
        EXPECT_NEAR(100.0 * counts[rarity] / DRAWS, percent, 0.5) << static_cast<int>(rarity);
}

}  // namespace

namespace ArtifactGachaBadInput {

using Quarn::Lobby::ArtifactData;

class ArtifactGachaViewTest : public LobbyTests::LobbyTest {};

TEST_F(ArtifactGachaViewTest, ADrawThatFindsNoArtifactEndsWithAnErrorAndChargesNothing) {
    auto* gacha = Engine::GameObject::Create("Gacha")->AddComponent<ArtifactGachaView>();
    gacha->Init(nullptr, 2, true);
    int draws = 0;
    int charged = 0;
    gacha->OnGachaItemResult = [&]() -> Quarn::Lobby::ArtifactRecord {
        ++draws;
        return nullptr;
    };
    // Enough diamonds for the click to get as far as drawing.
    gacha->OnGetCurrencyDiamond = [] { return 1000; };
    gacha->OnGachaCostChanged = [&](Vexil::Mendro::ECurrency, int amount) { charged += amount; };
    gacha->GachaButtonClicked(10);
    // Ten pulls were asked for, yet the attempts are used up only once: the first pull that finds
    // nothing ends the whole click, before anything is charged.
    EXPECT_EQ(draws, ArtifactGachaView::MAX_DRAW_ATTEMPTS);
    EXPECT_EQ(charged, 0);
    EXPECT_FALSE(gacha->IsPlayGacha()) << "the pulls are not left blocked";
    // Exactly one error is expected, not one for each attempt or pull.
    auto errors = Log().Texts(Engine::LogLevel::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "No artifact could be drawn: no rarity with a chance holds an artifact"),
              1);
}

TEST_F(ArtifactGachaViewTest, ABarWithNothingNeededNeverDividesAndValuesReadShortest) {
    ArtifactData none;
    none.NeedCount = 0;
    // With nothing needed the bar is either empty or full: 0 copies give 0, 3 copies give 1. Only
    // a need above 0 is divided by, as in 3 / 4 = 0.75.
    none.Count = 0;
    EXPECT_EQ(Quarn::Lobby::ArtifactFill(none), 0.0f);
    none.Count = 3;
    EXPECT_EQ(Quarn::Lobby::ArtifactFill(none), 1.0f);
    none.NeedCount = 4;
    EXPECT_EQ(Quarn::Lobby::ArtifactFill(none), 0.75f);
    // Whole values lose their decimals, and 0.1f must read "0.1" without the digits of its binary
    // rounding.
    EXPECT_EQ(Quarn::Lobby::ArtifactValueText(10.0f), "10");
    EXPECT_EQ(Quarn::Lobby::ArtifactValueText(2.5f), "2.5");
    EXPECT_EQ(Quarn::Lobby::ArtifactValueText(0.1f), "0.1");
}

}  // namespace ArtifactGachaBadInput
