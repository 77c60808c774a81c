// The text hook that gathers numbered columns into one list, as generated
// row classes call it: sheets number their columns from 1 (reward1, reward2,
// reward3) as often as from 0, and both must load their values.
#include <gtest/gtest.h>

#include "framework/data/BaseDatatable.h"
#include "framework/data/BytesController.h"
#include "framework/data/DataContainerLoad.h"
#include "framework/data/GetData.h"
#include "framework/data/RowFields.h"
#include "tests/framework/datagen/DatagenTestSupport.h"

namespace DatagenTests {

// The form the generator writes for the sheet ID, name, reward1..reward3.
struct GatheredRewardData : Vexil::Util::DataControl::BaseDatatable {
    // NAME has to match the JSON keys' owner only in the class itself; the column keys are given
    // separately in Fields().
    static constexpr std::string_view NAME = "GatheredRewardData";

    std::string name;
    // The three zeros are only the default. Loading replaces the whole list, so a sheet without
    // numbered columns gives an empty list and not {0, 0, 0}.
    std::vector<int32_t> reward = std::vector<int32_t>(3);

    static const Vexil::Util::DataControl::RowFields<GatheredRewardData>& Fields() {
        using namespace Vexil::Util::DataControl;
        // Built once, on the first call, and shared by all rows. "reward" is not a sheet column
        // but the key that ModifyJson adds, so the name here and the name passed to JsonModify
        // must stay the same.
        static const RowFields<GatheredRewardData> fields({
            Cell("name", &GatheredRewardData::name),
            Cell("reward", &GatheredRewardData::reward),
        });
        return fields;
    }

    std::string ModifyJson(const std::string& json) const override {
        // JsonModify gets the raw text to look at and the parsed array to change. Only jArray is
        // dumped, so a list that is not written into it would never reach the row reader.
        Engine::Json jArray = Engine::Json::parse(json);
        JsonModify<int32_t>(json, "reward", static_cast<int>(jArray.size()), jArray);
        return jArray.dump();
    }
};

// The hook itself, for element types other than int.
struct Hook : Vexil::Util::DataControl::CoreDatatable {
    template <typename T>
    static Engine::Json Gather(const std::string& text, const std::string& name) {
        // Makes the same call as ModifyJson but returns the JSON itself, so a test can look at the
        // gathered list and at the numbered keys beside it.
        Engine::Json rows = Engine::Json::parse(text);
        JsonModify<T>(text, name, static_cast<int>(rows.size()), rows);
        return rows;
    }
};

}  // namespace DatagenTests

namespace {

using namespace DatagenTests;
using namespace Vexil::Util::DataControl;
using Rewards = DataContainer<int32_t, GatheredRewardData>;

class NumberedColumnsTest : public DatagenTest {
protected:
    void TearDown() override {
        // The container is reached through static calls and outlives the fixture, so rows left
        // here would show up in the next test's FindAll.
        Rewards::Clear();
        DatagenTest::TearDown();
    }

    static std::vector<std::vector<int32_t>> Load(const std::string& text) {
        // The key is set before the load, while the bytes passed on are the plain JSON text. The
        // returned lists are compared by position, so the order of FindAll matters too.
        BytesController::SetKeyForTests(std::vector<uint8_t>(16, 7));
        Rewards::LoadData(std::vector<uint8_t>(text.begin(), text.end()));
        std::vector<std::vector<int32_t>> rewards;
        for (const auto& row : GetData<GatheredRewardData>::FindAll())
            rewards.push_back(row->reward);
        return rewards;
    }
};

TEST_F(NumberedColumnsTest, ColumnsNumberedFromOneLoadTheirValues) {
    // Gaps keep their place. In row 2 the text "4" reads as 4 and the empty cell as 0, giving {4,
    // 0, 6}. Row 3 has no reward2 key at all, but other rows do, so it gets 0 there and 9 stays
    // third.
    auto rewards = Load(R"([{"ID": 1, "name": "a", "reward1": 10, "reward2": 20, "reward3": 30},
                            {"ID": 2, "name": "b", "reward1": "4", "reward2": "", "reward3": 6},
                            {"ID": 3, "name": "c", "reward1": 7, "reward3": 9}])");
    EXPECT_EQ(rewards, (std::vector<std::vector<int32_t>>{{10, 20, 30}, {4, 0, 6}, {7, 0, 9}}));
    // Empty and absent cells are ordinary input and must not be logged as errors.
    EXPECT_TRUE(Log().Texts(Engine::LogLevel::Error).empty());
}

TEST_F(NumberedColumnsTest, ColumnsNumberedFromZeroStillLoadTheirValues) {
    // With reward0 present the list starts there, so reward0 lands at index 0. The absent name
    // column does not stop the row from loading.
    auto rewards = Load(R"([{"ID": 1, "reward0": 1, "reward1": 2, "reward2": 3}])");
    EXPECT_EQ(rewards, (std::vector<std::vector<int32_t>>{{1, 2, 3}}));
}

TEST_F(NumberedColumnsTest, WithoutNumberedColumnsTheListIsEmpty) {
    auto rewards = Load(R"([{"ID": 1, "name": "a"}])");
    EXPECT_EQ(rewards, (std::vector<std::vector<int32_t>>{{}}));
}

TEST_F(NumberedColumnsTest, OtherElementTypesGatherWithTheirDefaults) {
    // A blank cell takes the element type's default: "" becomes 0.0 for float, and null becomes
    // false for bool.
    auto floats = Hook::Gather<float>(R"([{"w1": 0.5, "w2": ""}])", "w");
    EXPECT_EQ(floats[0]["w"], Engine::Json::parse("[0.5, 0.0]"));
    auto flags = Hook::Gather<bool>(R"([{"f1": true, "f2": null}])", "f");
    EXPECT_EQ(flags[0]["f"], Engine::Json::parse("[true, false]"));
    // Gathering ends at the first number that no row has. With t2 absent from the only row, t3 is
    // never reached and the list is just ["x"].
    auto texts = Hook::Gather<std::string>(R"([{"t1": "x", "t3": "z"}])", "t");
    EXPECT_EQ(texts[0]["t"], Engine::Json::parse(R"(["x"])"));  // t2 is missing everywhere
    // The numbered columns stay beside the list.
    EXPECT_EQ(texts[0]["t1"], "x");
}

TEST_F(NumberedColumnsTest, PlainListsOfEveryElementTypeRead) {
    EXPECT_EQ(CellValue::IntList(Engine::Json::parse("[1, 2]")), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(CellValue::BoolList(Engine::Json::parse("[true, false]")),
              (std::vector<bool>{true, false}));
    // A null element becomes an empty string and keeps its position, so the list still has two
    // entries.
    EXPECT_EQ(CellValue::StringList(Engine::Json::parse(R"(["a", null])")),
              (std::vector<std::string>{"a", ""}));
    // A default-made Json value counts as no list and reads as empty, while a value of the wrong
    // shape throws: text that merely looks like a list is not parsed, and 1.5 is not rounded to an
    // int.
    EXPECT_TRUE(CellValue::IntList(Engine::Json()).empty());
    EXPECT_THROW(CellValue::IntList(Engine::Json::parse(R"("{1, 2}")")), CellReadError);
    EXPECT_THROW(CellValue::IntList(Engine::Json::parse("[1.5]")), CellReadError);
}

}  // namespace
