/*
 * Tests four keyed containers by what callers can observe: IndexList and IndexListT read the key
 * from the item, IndexListSimpleT takes it as an argument to Add, and Indexer offers only lookup
 * by key. The fixtures own the items and hand the lists raw pointers, so an address comparison
 * shows which of two items with equal keys was kept. Most attention goes to the link between an
 * item's position and its key, which Delete and Create must keep in step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/collections/ArgumentErrors.h"
#include "framework/collections/IndexList.h"
#include "framework/collections/IndexListSimpleT.h"
#include "framework/collections/IndexListT.h"
#include "framework/collections/Indexer.h"
#include "tests/framework/collections/KeyedItems.h"

using namespace VexilFramework::Util;
using CollectionsTest::Item;
using CollectionsTest::NamedItem;
using CollectionsTest::ValueItem;

namespace {

// Positions and the key map must agree after every change.
template <class List>
void ExpectConsistent(List& list) {
    // Both optionals are checked first because the lines below dereference them. A failed ASSERT
    // returns from this helper only, so the calling test carries on.
    ASSERT_TRUE(list.Items && list.Index);
    // The size check catches stale keys that the loop cannot see: two items with three map entries
    // would pass every lookup below.
    ASSERT_EQ(list.Index->size(), list.Items->size());
    for (size_t p = 0; p < list.Items->size(); ++p) {
        EXPECT_EQ(list.Index->at((*list.Items)[p]->_key()), static_cast<int32_t>(p));
    }
}

std::vector<int32_t> Keys(IndexList<Item*>& list) {
    std::vector<int32_t> keys;
    list.ForEach([&](Item* item) { keys.push_back(item->key); });
    return keys;
}

// otherTwo has the same key as two but is a different object. Items are declared before the list,
// so they outlive the pointers it holds.
class IndexListTest : public ::testing::Test {
protected:
    Item one{1}, two{2}, three{3}, otherTwo{2, "other"};
    IndexList<Item*> list;
};

TEST_F(IndexListTest, NewListMakesStorageOnlyWhenAMemberNeedsIt) {
    int calls = 0;
    list.ForEach([&](Item*) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(list.Items.has_value());
    EXPECT_FALSE(list.Index.has_value());
    // Count is the call that creates both members, so the checks for absent storage have to come
    // before it.
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Items.has_value());
    EXPECT_TRUE(list.Index.has_value());
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(IndexListTest, DeleteMovesTheLastItemIntoTheFreedPosition) {
    list.Create({&one, &two, &three});
    // Key 1 sits at position 0. Item 3 moves there from position 2 while item 2 stays at position
    // 1, and the map entry for key 3 must change from 2 to 0.
    EXPECT_TRUE(list.Delete(1));
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(list.GetValue(3), &three);
    EXPECT_EQ(list.GetAt(0), &three);
    EXPECT_EQ(list.GetValue(1), nullptr);
    ExpectConsistent(list);
}

TEST_F(IndexListTest, DeletingTheLastOrOnlyItemLeavesTheOthersInPlace) {
    list.Create({&one, &two, &three});
    // The last item is its own replacement here, so nothing moves, and its key must not survive in
    // the map.
    EXPECT_TRUE(list.Delete(&three));
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(list.HasValue(3));
    ExpectConsistent(list);

    IndexList<Item*> single;
    single.Add(&one);
    EXPECT_TRUE(single.Delete(1));
    EXPECT_EQ(single.Count(), 0);
    EXPECT_FALSE(single.HasValue(1));
    EXPECT_FALSE(single.Delete(1));
}

TEST_F(IndexListTest, AddRefusesAPresentKeyAndKeepsTheStoredItem) {
    EXPECT_TRUE(list.Add(&two));
    EXPECT_FALSE(list.Add(&otherTwo));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetValue(2), &two);
}

TEST_F(IndexListTest, UpdateAddsMissingItemsAndNeverReplaces) {
    list.Add(&two);
    // A present key makes Update a no-op: the stored pointer stays &two. Key 3 is missing, so that
    // item is appended at position 1.
    list.Update(&otherTwo);
    EXPECT_EQ(list.GetValue(2), &two);
    list.Update(&three);
    EXPECT_EQ(list.GetAt(1), &three);
}

TEST_F(IndexListTest, UpdateOfAValueItemCountsItAsPresent) {
    IndexList<ValueItem> values;
    // A value item cannot be null, so Update takes even a missing key as present and stores
    // nothing. Pointer items behave differently: a missing one is added.
    values.Update(ValueItem{7, 1});
    EXPECT_EQ(values.Count(), 0);
    values.Add(ValueItem{7, 1});
    values.Update(ValueItem{7, 2});
    EXPECT_EQ(values.GetValue(7).payload, 1);
    // A missing key gives a default-constructed ValueItem, whose key is 0.
    EXPECT_EQ(values.GetValue(8).key, 0);
}

TEST_F(IndexListTest, GetAtGivesDefaultPastTheEndAndFailsBeforeTheStart) {
    list.Create({&one, &two});
    // Count is 2, so position 2 is one past the end and gives null, while a negative position
    // throws.
    EXPECT_EQ(list.GetAt(list.Count()), nullptr);
    EXPECT_THROW(list.GetAt(-1), std::out_of_range);
}

TEST_F(IndexListTest, CreateAppendsAfterHeldItemsAndSkipsPresentKeys) {
    list.Add(&two);
    // Key 2 is already held at position 0, so one goes to position 1, otherTwo is skipped and
    // three takes position 2.
    list.Create({&one, &otherTwo, &three});
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(list.GetValue(2), &two);
    ExpectConsistent(list);
}

TEST_F(IndexListTest, ForEachVisitsItemsThatTheActionAppends) {
    list.Add(&one);
    std::vector<int32_t> seen;
    // The walk has to reread the list's size at each step: it starts at 1 and becomes 2 during the
    // first call. Only the first item appends, so the walk ends.
    list.ForEach([&](Item* item) {
        seen.push_back(item->key);
        if (item == &one)
            list.Add(&two);
    });
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
}

TEST_F(IndexListTest, ANullItemIsRefusedWhereItsKeyIsRead) {
    EXPECT_THROW(list.Add(nullptr), ArgumentNullException);
    // The cast picks the overload that takes an item rather than a key.
    EXPECT_THROW(list.Delete(static_cast<Item*>(nullptr)), ArgumentNullException);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(IndexListTest, ClearEmptiesButKeepsTheStorage) {
    list.Create({&one, &two});
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.HasValue(&one));
    EXPECT_TRUE(list.Items.has_value());
}

TEST(IndexListTTest, KeysOfAnyTypeFollowTheSameRules) {
    NamedItem a{"a"}, b{"b"}, c{"c"}, otherA{"a"};
    IndexListT<std::string, NamedItem*> list;
    EXPECT_TRUE(list.Add(&a));
    EXPECT_TRUE(list.Add(&b));
    EXPECT_TRUE(list.Add(&c));
    EXPECT_FALSE(list.Add(&otherA));
    // c moves from position 2 into position 0, the same rule as for integer keys.
    EXPECT_TRUE(list.Delete("a"));
    EXPECT_EQ(list.GetAt(0), &c);
    EXPECT_EQ(list.GetValue("c"), &c);
    EXPECT_EQ(list.GetValue("a"), nullptr);
    EXPECT_FALSE(list.Delete("a"));
}

// The string keys are independent of the integer key each Item carries.
class IndexListSimpleTTest : public ::testing::Test {
protected:
    Item a{1, "A"}, b{2, "B"}, c{3, "C"};
    IndexListSimpleT<std::string, Item*> list;
};

TEST_F(IndexListSimpleTTest, DeleteKeepsTheOrderOfAddition) {
    list.Add("a", &a);
    list.Add("b", &b);
    list.Add("c", &c);
    // The later items shift down by one, b to position 0 and c to position 1, instead of the last
    // one filling the gap as in IndexList.
    EXPECT_TRUE(list.Delete("a"));
    EXPECT_EQ(list.GetAt(0), &b);
    EXPECT_EQ(list.GetAt(1), &c);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetValue("a"), nullptr);
}

TEST_F(IndexListSimpleTTest, OneItemUnderTwoKeysLosesOneListEntryPerDelete) {
    list.Add("first", &a);
    list.Add("second", &a);
    // The list holds the same pointer twice. Removing every match would leave "first" in the map
    // with no list entry behind it.
    EXPECT_TRUE(list.Delete("second"));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetAt(0), &a);
    EXPECT_EQ(list.GetValue("first"), &a);
}

TEST_F(IndexListSimpleTTest, AddRefusesAPresentKey) {
    EXPECT_TRUE(list.Add("a", &a));
    EXPECT_FALSE(list.Add("a", &b));
    EXPECT_EQ(list.GetValue("a"), &a);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(IndexListSimpleTTest, CapacityCountsOnlyWhenTheListIsMade) {
    IndexListSimpleT<int, Item*> fresh;
    // The refused capacity must leave the storage unmade, or the call with 16 would have no
    // effect. Once storage exists the argument is ignored, so -1 no longer throws.
    EXPECT_THROW(fresh._TryInit(-1), std::out_of_range);
    fresh._TryInit(16);
    EXPECT_GE(fresh.Items->capacity(), 16u);
    EXPECT_NO_THROW(fresh._TryInit(-1));
    EXPECT_THROW(fresh.GetAt(-1), std::out_of_range);
}

TEST(IndexerTest, ARepeatedKeyKeepsTheFirstItemAndWritesNoLogLine) {
    // The capture is in place before the repeated key is added, so a line logged by that refusal
    // would show up in it.
    Engine::LogCapture log;
    Item first{4, "first"}, second{4, "second"};
    Indexer<Item*> indexer;
    EXPECT_TRUE(indexer.AddValue(&first));
    EXPECT_FALSE(indexer.AddValue(&second));
    EXPECT_EQ(indexer.GetValue(4), &first);
    EXPECT_TRUE(indexer.HasKey(4));
    EXPECT_EQ(indexer.GetValue(5), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(IndexerTest, AddValuesTakesTheSequenceInOrder) {
    auto first = std::make_shared<Item>(1, "first");
    auto again = std::make_shared<Item>(1, "again");
    auto other = std::make_shared<Item>(2);
    Indexer<std::shared_ptr<Item>> indexer;
    // The refused second item with key 1 does not end the run: other, which comes after it, is
    // still added.
    indexer.AddValues(std::vector{first, again, other});
    EXPECT_EQ(indexer.GetValue(1), first);
    EXPECT_EQ(indexer.GetValue(2), other);
    indexer.Clear();
    EXPECT_FALSE(indexer.HasKey(1));
}

}  // namespace
