// Lookups over stored rows, in the normal and the grouped mode, with the
// lines they log.
#include <gtest/gtest.h>

#include "framework/data/GetData.h"
#include "framework/data/rows/ConfigData.h"
#include "framework/data/rows/StageData.h"
#include "framework/data/rows/UnitData.h"
#include "tests/framework/data/TableTestSupport.h"

namespace {

using namespace TableTests;
using namespace Vexil::Util::DataControl;
using namespace Vexil::Mendro;

class RowLookupTest : public TablesTest {};

// Reduces rows to their IDs in list order, so that order and duplicates can be checked in one
// comparison.
std::vector<int32_t> Ids(const RowList<UnitData>& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows)
        ids.push_back(row->ID);
    return ids;
}

TEST_F(RowLookupTest, MissingIdIsLoggedAndGivesAFreshDefaultRowEachTime) {
    LoadPlain<UnitData>(R"([{"ID": 1, "health": 10}])");
    // Both default rows are held until the end of the test, so their addresses differ because they
    // are separate objects, not by chance of reused memory.
    auto first = GetData<UnitData>::Find(99);
    auto second = GetData<UnitData>::Find(99);
    EXPECT_EQ(first->ID, 0);
    EXPECT_EQ(first->health, 0);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"Data not found for ID: 99", "Data not found for ID: 99"}));
    // A miss must not store the default row it hands out, or a later lookup of 99 would appear to
    // succeed.
    EXPECT_EQ(GetData<UnitData>::FindAll().size(), 1u);
    EXPECT_FALSE(GetData<UnitData>::IsExistData(99));
}

TEST_F(RowLookupTest, IgnoringTheCheckSuppressesTheLine) {
    // The second argument silences the log line but does not change the result: a default row with
    // ID 0 comes back, never null, even with no table loaded.
    auto row = GetData<UnitData>::Find(5, true);
    EXPECT_EQ(row->ID, 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(RowLookupTest, FindHandsOutTheStoredRowItself) {
    LoadPlain<UnitData>(R"([{"ID": 1, "health": 10}])");
    // A hit gives the same object on each call, unlike a miss, which gives a new one.
    EXPECT_EQ(GetData<UnitData>::Find(1).get(), GetData<UnitData>::Find(1).get());
    EXPECT_EQ(GetData<UnitData>::Find(1)->health, 10);
}

TEST_F(RowLookupTest, FindAllKeepsFileOrder) {
    LoadPlain<UnitData>(R"([{"ID": 3}, {"ID": 1}, {"ID": 2}])");
    EXPECT_EQ(Ids(GetData<UnitData>::FindAll()), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(Ids(DataContainer<int32_t, UnitData>::DataList()), (std::vector<int32_t>{3, 1, 2}));
    // In the normal mode the multi-map stays empty; the grouped mode below is the reverse, with an
    // empty DataMap.
    EXPECT_TRUE((DataContainer<int32_t, UnitData>::DataMultMap().Empty()));
}

TEST_F(RowLookupTest, UnloadedTableIsEmptyWithoutALine) {
    EXPECT_TRUE(GetData<StageData>::FindAll().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(RowLookupTest, RepeatedIdSwitchesTheTableToGroupedMode) {
    // One repeated ID moves the whole table to the grouped mode, including ID 2, which occurs
    // once. The list still holds all three rows in file order.
    LoadPlain<UnitData>(R"([{"ID": 1, "health": 1}, {"ID": 2}, {"ID": 1, "health": 3}])");
    using Container = DataContainer<int32_t, UnitData>;
    EXPECT_TRUE(Container::IsDataMultMap());
    EXPECT_TRUE(Container::DataMap().Empty());
    EXPECT_EQ(Ids(Container::DataList()), (std::vector<int32_t>{1, 2, 1}));

    // FindAll gives nothing for a grouped table and logs which call to use instead, although
    // DataList is filled.
    EXPECT_TRUE(GetData<UnitData>::FindAll().empty());
    const auto& group = GetData<UnitData>::FindGroup(1);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0]->health, 1);
    EXPECT_EQ(group[1]->health, 3);
    // Row 2 exists, as the next line confirms, but Find does not search the groups. It logs both
    // the hint to use FindGroup and the not-found line, then returns a default row.
    EXPECT_EQ(GetData<UnitData>::Find(2)->ID, 0);
    EXPECT_TRUE(GetData<UnitData>::IsExistData(2));
    EXPECT_EQ(GetData<UnitData>::FindIntIDGroupAll().Size(), 2u);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"This type has Multiple IDs. use FindIntIDGroupAll",
                                        "This type has Multiple IDs. use FindGroup",
                                        "Data not found for ID: 2"}));
}

TEST_F(RowLookupTest, GroupLookupsOnANormalTableSayToUseFind) {
    LoadPlain<UnitData>(R"([{"ID": 1}])");
    EXPECT_TRUE(GetData<UnitData>::FindGroup(1).empty());
    EXPECT_TRUE(GetData<UnitData>::FindGroup(1, true).empty());
    EXPECT_TRUE(GetData<UnitData>::FindIntIDGroupAll().Empty());
    // The first FindGroup call logs two lines, the mode hint and the miss. Passing true drops just
    // the miss, so the hint is logged again, and the last line comes from FindIntIDGroupAll.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"This type has not Multiple IDs. use Find",
                                                  "Data not found for ID: 1",
                                                  "This type has not Multiple IDs. use Find",
                                                  "This type has not Multiple IDs. use FindAll"}));
}

TEST_F(RowLookupTest, StringTablesAreLookedUpByText) {
    LoadPlain<ConfigData>(R"([{"ID": "MAX_TIER", "value": "5"}, {"ID": 7, "value": "n"}])");
    EXPECT_EQ(GetData<ConfigData>::Find("MAX_TIER")->value, "5");
    // The file gives this ID as the number 7; a string table stores it as the text "7".
    EXPECT_EQ(GetData<ConfigData>::Find("7")->value, "n");
    EXPECT_EQ(GetData<ConfigData>::Find("MISSING")->ID, "");
    // An integer key does not reach the row stored under the text "7", so this lookup is a miss
    // and is logged as one.
    EXPECT_EQ(GetData<ConfigData>::Find(7)->ID, "");
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Data not found for ID: MISSING",
                                                  "Data not found for ID: 7"}));
}

TEST_F(RowLookupTest, GroupedStringTableGroupsByText) {
    LoadPlain<ConfigData>(R"([{"ID": "A", "value": "1"}, {"ID": "A", "value": "2"}])");
    EXPECT_TRUE(GetData<ConfigData>::FindAll().empty());
    // Both rows share one group, so the group has two entries while the map of groups has one.
    EXPECT_EQ(GetData<ConfigData>::FindGroup(std::string("A")).size(), 2u);
    EXPECT_EQ(GetData<ConfigData>::FindStringIDGroupAll().Size(), 1u);
}

TEST_F(RowLookupTest, ResetEmptiesEveryTable) {
    LoadPlain<UnitData>(R"([{"ID": 1}])");
    ResetAllTables();
    EXPECT_TRUE(GetData<UnitData>::FindAll().empty());
}

}  // namespace
