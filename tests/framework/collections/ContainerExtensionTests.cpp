/*
 * Checks helpers that pick, take out, reorder and visit elements of containers, and that draw a
 * length between two bounds. The random ones share one static generator, so a draw in one place
 * shifts the results of the next, and the fixture seeds it before each test. Empty input yields a
 * default value, while bounds in the wrong order raise an exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/collections/ContainerExtension.h"

using namespace VexilFramework::Util;

namespace {

// Draws from the shared generator are checked by their bounds and by whether the generator moved,
// never by particular values, so the tests hold for every seed.
class ContainerExtensionTest : public ::testing::Test {
protected:
    // The generator outlives the tests. Seeding it here makes each test independent of which ones
    // ran before.
    void SetUp() override { ContainerExtension::rng.seed(12345); }
};

TEST_F(ContainerExtensionTest, PickRandomOfOneElementDrawsNothing) {
    // Generators compare by their whole state, so even a single draw would make this copy unequal.
    // With one element there is nothing to choose, and the sequence must not advance.
    std::mt19937 before = ContainerExtension::rng;
    EXPECT_EQ(ContainerExtension::PickRandom(std::vector<int>{42}), 42);
    EXPECT_EQ(ContainerExtension::PickRandom(std::array<int, 1>{43}), 43);
    EXPECT_TRUE(before == ContainerExtension::rng);
}

// The default is that of the element type: an empty string or a null pointer, not an exception.
TEST_F(ContainerExtensionTest, PickRandomOfNothingGivesTheDefault) {
    EXPECT_EQ(ContainerExtension::PickRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(ContainerExtension::PickRandom(std::array<int*, 0>{}), nullptr);
}

// With even draws, the chance of missing a given value in 200 picks from three is (2/3)^200, about
// 1 in 10^35.
TEST_F(ContainerExtensionTest, PickRandomReachesEveryElement) {
    std::vector<int> list{1, 2, 3};
    std::vector<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.push_back(ContainerExtension::PickRandom(list));
    for (int value : list)
        EXPECT_NE(std::count(seen.begin(), seen.end(), value), 0) << value;
}

TEST_F(ContainerExtensionTest, PickupRandomTakesTheChosenElementOut) {
    // The values are distinct, so a count of zero afterwards proves that the element returned is
    // the one removed.
    std::vector<int> list{1, 2, 3};
    int chosen = ContainerExtension::PickupRandom(list);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(std::count(list.begin(), list.end(), chosen), 0);
    std::vector<int> empty;
    EXPECT_EQ(ContainerExtension::PickupRandom(empty), 0);
    EXPECT_TRUE(empty.empty());
}

// The two functions take their bounds in opposite order: 3 is the lowest result and 6 is excluded
// in both. Equal bounds return that bound although the half-open range is empty, and 5 to 6 leaves
// just 5.
TEST_F(ContainerExtensionTest, RandomLengthsStayInTheirHalfOpenRange) {
    for (int i = 0; i < 100; ++i) {
        int max = ContainerExtension::RandomLengthAsMax(3, 6);
        EXPECT_TRUE(max >= 3 && max < 6) << max;
        int min = ContainerExtension::RandomLengthAsMin(6, 3);
        EXPECT_TRUE(min >= 3 && min < 6) << min;
    }
    EXPECT_EQ(ContainerExtension::RandomLengthAsMax(5, 5), 5);
    EXPECT_EQ(ContainerExtension::RandomLengthAsMin(5, 5), 5);
    EXPECT_EQ(ContainerExtension::RandomLengthAsMax(5, 6), 5);
}

TEST_F(ContainerExtensionTest, RandomLengthsRefuseABoundTheWrongWayRound) {
    EXPECT_THROW(ContainerExtension::RandomLengthAsMax(6, 3), std::out_of_range);
    EXPECT_THROW(ContainerExtension::RandomLengthAsMin(3, 6), std::out_of_range);
}

TEST_F(ContainerExtensionTest, RandomizeGivesAPermutationAndLeavesTheSource) {
    std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> ordered = ContainerExtension::Randomize(source);
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(std::is_permutation(ordered.begin(), ordered.end(), source.begin()));
    // One shuffle of eight values can give back the original order, with a chance of 1 in 40320,
    // so a change is required only once in twenty tries.
    bool changed = false;
    for (int i = 0; i < 20 && !changed; ++i)
        changed = ContainerExtension::Randomize(source) != source;
    EXPECT_TRUE(changed);
}

TEST_F(ContainerExtensionTest, ForEachOverDictionaryArrayAndList) {
    // A std::map is walked in key order, which makes the joined text predictable.
    std::map<std::string, int> dictionary{{"a", 1}, {"b", 2}};
    std::string pairs;
    ContainerExtension::ForEach(
        dictionary, [&](const std::string& k, int v) { pairs += k + std::to_string(v); });
    EXPECT_EQ(pairs, "a1b2");

    std::array<int, 3> array{1, 2, 3};
    int sum = 0;
    ContainerExtension::ForEach(array, [&](int v) { sum += v; });
    EXPECT_EQ(sum, 6);

    std::vector<int> list{1};
    std::vector<int> seen;
    // The list grows during the walk: 1 adds 2, 2 adds 3, and 3 adds nothing. Each push_back may
    // move the storage, so ForEach cannot hold on to iterators, and the value is received as a
    // copy.
    ContainerExtension::ForEach(list, [&](int v) {
        seen.push_back(v);
        if (v < 3)
            list.push_back(v + 1);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

}  // namespace
