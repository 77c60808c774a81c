/*
 * Tests ListIndexer and ListIndexerT, which put a key lookup over a vector that the caller owns.
 * Create ties the indexer to that vector and maps each key to a position; lookups then go from key
 * to position to item. Add and Delete change the caller's vector and the map together, whereas a
 * change made directly to the vector needs Build before lookups follow it. The tests therefore
 * check both sides, the contents of the vector and what the keys find.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/collections/ArgumentErrors.h"
#include "framework/collections/ListIndexer.h"
#include "framework/collections/ListIndexerT.h"
#include "tests/framework/collections/KeyedItems.h"

using namespace VexilFramework::Util;
using CollectionsTest::Item;
using CollectionsTest::NamedItem;

namespace {

class ListIndexerTest : public ::testing::Test {
protected:
    // otherSeven repeats the key of seven, for the tests of duplicates.
    Item five{5}, seven{7}, nine{9}, eleven{11}, otherSeven{7, "other"};
    // Declared before the indexer, so the vector outlives the indexer that refers to it.
    std::vector<Item*> table{&five, &seven, &nine};
    ListIndexer<Item*> indexer;
};

TEST_F(ListIndexerTest, CreateIndexesTheCallersOwnList) {
    indexer.Create(table);
    EXPECT_EQ(indexer.GetValue(7), &seven);
    EXPECT_EQ(indexer.Count(), 3);
    // The same address comes back, so the indexer works on the caller's vector and not on a copy.
    EXPECT_EQ(indexer.RefTable(), &table);
}

TEST_F(ListIndexerTest, ARepeatedKeyStopsTheBuildAfterTheEarlierPositions) {
    std::vector<Item*> repeated{&five, &seven, &otherSeven, &nine};
    try {
        // The build stops at position 2, the second key 7. Keys 5 and 7 are indexed by then and
        // key 9 is not reached, so the indexer is left partly filled.
        indexer.Create(repeated);
        FAIL() << "a repeated key must be refused";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), "key is already");
        EXPECT_NE(error.ParamName().find("TyeName : "), std::string::npos);
        EXPECT_NE(error.ParamName().find(",Key:7"), std::string::npos);
    }
    EXPECT_TRUE(indexer.HasValue(5));
    EXPECT_EQ(indexer.GetValue(7), &seven);
    EXPECT_FALSE(indexer.HasValue(9));
    EXPECT_EQ(repeated.size(), 4u);
}

TEST_F(ListIndexerTest, DeleteReordersTheCallersList) {
    indexer.Create(table);
    // Position 0 becomes free and nine moves into it from position 2, so the caller's own vector
    // changes from 5, 7, 9 to 9, 7.
    EXPECT_TRUE(indexer.Delete(5));
    EXPECT_EQ(table, (std::vector<Item*>{&nine, &seven}));
    EXPECT_EQ(indexer.GetValue(9), &nine);
    EXPECT_EQ(indexer.GetAt(0), &nine);
    EXPECT_FALSE(indexer.Delete(5));
    EXPECT_TRUE(indexer.Delete(&seven));
    EXPECT_EQ(table, (std::vector<Item*>{&nine}));
}

TEST_F(ListIndexerTest, DirectChangesAreSeenOnlyAfterBuild) {
    indexer.Create(table);
    table.push_back(&eleven);
    // The map still describes the three items seen by Create, although the vector now holds four.
    EXPECT_FALSE(indexer.HasValue(11));
    indexer.Build();
    EXPECT_TRUE(indexer.HasValue(11));
    EXPECT_EQ(indexer.GetValue(11), &eleven);
}

TEST_F(ListIndexerTest, AStalePositionIsAnErrorNotARead) {
    indexer.Create(table);
    table.clear();
    // The map still gives position 2 for key 9 while the vector is empty, so the position has to
    // be checked against the vector before it is used.
    EXPECT_THROW(indexer.GetValue(9), std::out_of_range);
    EXPECT_THROW(indexer.Delete(9), std::out_of_range);
    EXPECT_TRUE(table.empty());
}

TEST_F(ListIndexerTest, AddOfAPresentKeyIsRefusedWithTheDefault) {
    indexer.Create(table);
    // The return value tells the outcome: null for a refused key, the item itself once it is
    // stored.
    EXPECT_EQ(indexer.Add(&otherSeven), nullptr);
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(indexer.Add(&eleven), &eleven);
    EXPECT_EQ(table.back(), &eleven);
    EXPECT_EQ(indexer.GetValue(11), &eleven);
}

TEST_F(ListIndexerTest, SwapMovesTheEntryAndLeavesTheList) {
    indexer.Create(table);
    // Swap moves only the map entry from 7 to 12 and does not touch the item. The caller changes
    // the item's key afterwards; otherwise a later Build would index it under 7 again.
    EXPECT_EQ(indexer.Swap(&seven, 12), &seven);
    seven.key = 12;
    EXPECT_EQ(indexer.GetValue(12), &seven);
    EXPECT_FALSE(indexer.HasValue(7));
    EXPECT_EQ(table, (std::vector<Item*>{&five, &seven, &nine}));
    EXPECT_EQ(indexer.Swap(&eleven, 13), nullptr);
}

TEST_F(ListIndexerTest, SwapToItsOwnKeyChangesNothing) {
    indexer.Create(table);
    // Writing the new entry and then erasing the old one would lose the item here, because both
    // are key 7.
    EXPECT_EQ(indexer.Swap(&seven, 7), &seven);
    EXPECT_EQ(indexer.GetValue(7), &seven);
    EXPECT_EQ(indexer.GetValue(5), &five);
}

// Taking another item's key would leave one of the two unfindable.
TEST_F(ListIndexerTest, SwapToAKeyAnotherItemHoldsIsRefusedBeforeAnythingChanges) {
    indexer.Create(table);
    // Key 9 belongs to nine, so the call throws while both entries still point to their own items.
    EXPECT_THROW(indexer.Swap(&seven, 9), ArgumentException);
    EXPECT_EQ(indexer.GetValue(7), &seven);
    EXPECT_EQ(indexer.GetValue(9), &nine);
}

TEST_F(ListIndexerTest, EveryMemberBeforeCreateActsAsOnAnEmptyIndexer) {
    EXPECT_EQ(indexer.Count(), 0);
    EXPECT_EQ(indexer.RefTable(), nullptr);
    EXPECT_FALSE(indexer.HasValue(5));
    EXPECT_EQ(indexer.GetAt(0), nullptr);
    // The check for a negative position applies even when there is no list.
    EXPECT_THROW(indexer.GetAt(-1), std::out_of_range);
    EXPECT_EQ(indexer.GetValue(5), nullptr);
    int calls = 0;
    indexer.Foreach([&](Item*) { ++calls; });
    EXPECT_EQ(calls, 0);
    indexer.Build();
    EXPECT_EQ(indexer.Add(&five), nullptr);
    EXPECT_EQ(indexer.Swap(&five, 6), nullptr);
    EXPECT_FALSE(indexer.Delete(5));
    // A null list leaves the indexer as it was before Create, so Add still stores nothing and
    // returns null.
    indexer.Create(nullptr);
    EXPECT_EQ(indexer.Count(), 0);
    EXPECT_EQ(indexer.Add(&five), nullptr);
}

TEST_F(ListIndexerTest, GetAtGivesDefaultPastTheEndAndFailsBeforeTheStart) {
    indexer.Create(table);
    EXPECT_EQ(indexer.GetAt(indexer.Count()), nullptr);
    EXPECT_THROW(indexer.GetAt(-1), std::out_of_range);
}

TEST_F(ListIndexerTest, ALaterCreateLetsGoOfTheFirstList) {
    indexer.Create(table);
    std::vector<Item*> other{&eleven};
    // The new build replaces the old keys, so 5 is gone from the map while the first vector keeps
    // its three items.
    indexer.Create(other);
    EXPECT_FALSE(indexer.HasValue(5));
    EXPECT_EQ(indexer.GetValue(11), &eleven);
    EXPECT_EQ(table.size(), 3u);
}

TEST_F(ListIndexerTest, ForeachReadsTheCountBeforeEveryCall) {
    indexer.Create(table);
    std::vector<int32_t> seen;
    // The first call appends eleven at position 3. A count taken before the loop would stop after
    // 9.
    indexer.Foreach([&](Item* item) {
        seen.push_back(item->key);
        if (item == &five)
            indexer.Add(&eleven);
    });
    EXPECT_EQ(seen, (std::vector<int32_t>{5, 7, 9, 11}));
}

class ListIndexerTTest : public ::testing::Test {
protected:
    NamedItem a{"a"}, b{"b"}, c{"c"}, otherB{"b"};
    std::vector<NamedItem*> table{&a, &b};
    ListIndexerT<std::string, NamedItem*> indexer;
};

TEST_F(ListIndexerTTest, AddAppendsAndIndexes) {
    indexer.Create(table);
    indexer.Add(&c);
    EXPECT_EQ(table.back(), &c);
    EXPECT_EQ(indexer.GetValue("c"), &c);
    // The vector is a, b, c at this point, so c fills position 0 and its map entry must follow
    // from 2 to 0.
    EXPECT_TRUE(indexer.Delete("a"));
    EXPECT_EQ(table, (std::vector<NamedItem*>{&c, &b}));
    EXPECT_EQ(indexer.GetValue("c"), &c);
}

// The list must not gain an item that no key finds.
TEST_F(ListIndexerTTest, ADuplicateAddIsRefusedAndLeavesTheListAsItWas) {
    indexer.Create(table);
    // A present key throws here, where ListIndexer returns null. The check must come before the
    // append to keep the vector unchanged.
    EXPECT_THROW(indexer.Add(&otherB), ArgumentException);
    EXPECT_EQ(table, (std::vector<NamedItem*>{&a, &b}));
    EXPECT_EQ(indexer.GetValue("b"), &b);
    // This shows that nothing was left behind: had otherB been appended, it would be the last item
    // and would move into position 0 instead of b.
    EXPECT_TRUE(indexer.Delete("a"));
    EXPECT_EQ(table, (std::vector<NamedItem*>{&b}));
    EXPECT_EQ(indexer.GetValue("b"), &b);
}

TEST_F(ListIndexerTTest, AddBeforeCreateStoresNothing) {
    // Without a list the call returns quietly instead of throwing.
    indexer.Add(&c);
    EXPECT_EQ(indexer.Count(), 0);
    EXPECT_FALSE(indexer.HasValue("c"));
}

TEST_F(ListIndexerTTest, ARepeatedKeyInTheListIsNamedInTheError) {
    std::vector<NamedItem*> repeated{&a, &b, &otherB};
    try {
        indexer.Create(repeated);
        FAIL() << "a repeated key must be refused";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), "key is already");
        EXPECT_NE(error.ParamName().find(",Key:b"), std::string::npos);
    }
}

}  // namespace
