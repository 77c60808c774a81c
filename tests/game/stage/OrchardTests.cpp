// The orchard's merge rule: n saplings merge m at a time into the next
// level, so the trees per level are the base-m digits of n, highest first.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/stage/orchard/AppleTreeController.h"

namespace {

using Levels = std::vector<std::pair<int, int>>;

struct MergeCase {
    int count;
    int mergeCount;
    Levels levels;
};

class MergeLevels : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeLevels, AreTheDigitsOfTheCountInTheMergeBase) {
    const MergeCase& c = GetParam();
    EXPECT_EQ(Quarn::Stage::AppleTreeController::MergeLevels(c.count, c.mergeCount), c.levels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeLevels,
    ::testing::Values(MergeCase{0, 3, {}}, MergeCase{-2, 3, {}}, MergeCase{1, 3, {{0, 1}}},
                      MergeCase{2, 3, {{0, 2}}}, MergeCase{3, 3, {{1, 1}}},
                      MergeCase{5, 3, {{1, 1}, {0, 2}}}, MergeCase{9, 3, {{2, 1}}},
                      MergeCase{10, 3, {{2, 1}, {0, 1}}}, MergeCase{7, 2, {{2, 1}, {1, 1}, {0, 1}}},
                      MergeCase{80, 3, {{3, 2}, {2, 2}, {1, 2}, {0, 2}}},
                      // No merging below 2: every tree stays a sapling.
                      MergeCase{4, 1, {{0, 4}}}, MergeCase{4, 0, {{0, 4}}},
                      MergeCase{4, -3, {{0, 4}}}));

}  // namespace
