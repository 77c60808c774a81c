// The text hook that gathers numbered columns into one array column. No game
// table uses it; a row class of this test does.
#include <gtest/gtest.h>

#include "framework/data/DataContainerLoad.h"
#include "framework/data/GetData.h"
#include "tests/framework/data/TableTestSupport.h"

namespace {

using namespace TableTests;
using namespace Vexil::Util::DataControl;

// Each row is expected to hold plain columns reward0, reward1 and so on, while the field reads a
// single "reward" array that ModifyJson supplies.
struct NumberedData : BaseDatatable {
    static constexpr std::string_view NAME = "NumberedData";
    std::vector<float> reward;

    static const RowFields<NumberedData>& Fields() {
        static const RowFields<NumberedData> fields({Cell("reward", &NumberedData::reward)});
        return fields;
    }

    // Parses the text into rows, lets JsonModify edit that copy, and returns it as text again. The
    // argument 2 is the number of rows gathered, not the number of columns.
    std::string ModifyJson(const std::string& json) const override {
        Engine::Json rows = Engine::Json::parse(json);
        JsonModify<float>(json, "reward", 2, rows);
        return rows.dump();
    }
};

class JsonModifyTest : public TablesTest {};

TEST_F(JsonModifyTest, GathersColumnsUpToTheFirstMissingNumber) {
    DataContainer<int32_t, NumberedData>::LoadData(PlainAsset(
        R"([{"ID": 1, "reward0": 1.5, "reward1": "", "reward2": 3, "reward4": 9},
            {"ID": 2, "reward0": 4},
            {"ID": 3, "reward0": 7, "reward1": 8, "reward2": 9}])"));
    // In row 1 the empty reward1 counts as 0, and the missing reward3 ends the run, so reward4
    // with its 9 is left out. Row 2 is padded with zeros to the same three columns.
    EXPECT_EQ(GetData<NumberedData>::Find(1)->reward, (std::vector<float>{1.5f, 0.0f, 3.0f}));
    EXPECT_EQ(GetData<NumberedData>::Find(2)->reward, (std::vector<float>{4.0f, 0.0f, 0.0f}));
    // Only the first `length` rows are gathered.
    EXPECT_TRUE(GetData<NumberedData>::Find(3)->reward.empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(JsonModifyTest, ATableWithoutTheColumnsGetsEmptyArrays) {
    DataContainer<int32_t, NumberedData>::LoadData(PlainAsset(R"([{"ID": 1}])"));
    EXPECT_TRUE(GetData<NumberedData>::Find(1)->reward.empty());
}

}  // namespace
