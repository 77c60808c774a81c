/*
 * Checks how GachaItemList picks an entry by weight, both for a given draw through GetGachaItemAt
 * and for random draws through GetGachaItem. Each test builds its own small list, whose order
 * matters because the weights are summed from the front.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "game/data/GachaItemList.h"
#include "support/EngineTest.h"

namespace {

using Quarn::GachaItem::GachaItemList;
using Quarn::GachaItem::GachaProbability;
using Vexil::Mendro::ERarity;

class Gacha : public ZembrantTest::EngineTest {
protected:
    static GachaItemList List(std::initializer_list<std::pair<ERarity, float>> entries) {
        std::vector<std::shared_ptr<GachaProbability>> list;
        for (auto [rarity, chance] : entries)
            list.push_back(std::make_shared<GachaProbability>(rarity, chance));
        return GachaItemList(list);
    }
};

// The running sums are 70, 95 and 100, and an entry owns its own upper bound. So 70 is still
// Common, the next float above it is Rare, and 95 is still Rare.
TEST_F(Gacha, ADrawOnABoundaryGoesToTheEarlierEntry) {
    auto list = List({{ERarity::Common, 70}, {ERarity::Rare, 25}, {ERarity::Epic, 5}});
    EXPECT_EQ(list.GetGachaItemAt(0)->Rarity, ERarity::Common);
    EXPECT_EQ(list.GetGachaItemAt(70)->Rarity, ERarity::Common);
    EXPECT_EQ(list.GetGachaItemAt(std::nextafter(70.0f, 100.0f))->Rarity, ERarity::Rare);
    EXPECT_EQ(list.GetGachaItemAt(95)->Rarity, ERarity::Rare);
    EXPECT_EQ(list.GetGachaItemAt(100)->Rarity, ERarity::Epic);
}

TEST_F(Gacha, DrawsFollowTheWeights) {
    auto list = List({{ERarity::Common, 70}, {ERarity::Rare, 25}, {ERarity::Epic, 5}});
    std::map<ERarity, int> counts;
    for (int i = 0; i < 20000; ++i)
        ++counts[list.GetGachaItem()->Rarity];
    // The tolerances are about six standard deviations wide for 20000 draws, so chance alone will
    // hardly ever fail them.
    EXPECT_NEAR(counts[ERarity::Common] / 20000.0, 0.70, 0.02);
    EXPECT_NEAR(counts[ERarity::Rare] / 20000.0, 0.25, 0.02);
    EXPECT_NEAR(counts[ERarity::Epic] / 20000.0, 0.05, 0.01);
}

// A total of zero is no error while the list has entries: the first one is returned each time.
TEST_F(Gacha, ZeroWeightsGiveTheFirstEntry) {
    auto list = List({{ERarity::Common, 0}, {ERarity::Rare, 0}});
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(list.GetGachaItem()->Rarity, ERarity::Common);
}

TEST_F(Gacha, AnEmptyListLogsAndGivesNothing) {
    auto list = List({});
    EXPECT_EQ(list.GetGachaItem(), nullptr);
    // The whole list of error lines is compared, so a second error would fail too. Callers get
    // null here and have to check for it.
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error),
              std::vector<std::string>{
                  "가중치의 총 합이 0입니다. 리스트를 확인하거나 확률을 확인해주세요"});
}

}  // namespace
