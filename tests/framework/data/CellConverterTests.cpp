/*
 * Pins down how one table cell becomes an array, an enum list or a date, and how it is written
 * back. The array readers pick matching pieces out of the text and skip the rest, so braces,
 * brackets and commas are mere separators and odd input often gives a surprising but defined
 * result. Cells that are not text give null or an empty array depending on the converter, and
 * structured cells throw. Dates are strict instead: anything unreadable is a CellReadError.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "framework/data/CellConverters.h"
#include "framework/data/TableEnums.h"

namespace {

using namespace Vexil::Util::DataControl;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::EUnit;
using Json = Engine::Json;

struct IntCase {
    const char* text;
    std::vector<int32_t> expected;
};

class IntArrayCells : public ::testing::TestWithParam<IntCase> {};

// The optional is checked first because null and an empty array are different answers; "{}" must
// give the latter.
TEST_P(IntArrayCells, ReadsEveryRunOfDigits) {
    auto result = StringToIntArrayConverter::Read(Json(GetParam().text));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, GetParam().expected);
}

// Signs, points and letters all end a run of digits: {-5} gives 5, {1.5} gives 1 and 5, and x9y
// gives 9. Leading zeros do not matter, so 007 is 7.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntArrayCells,
    ::testing::Values(IntCase{"{1, 2, 3}", {1, 2, 3}}, IntCase{"1,2,3", {1, 2, 3}},
                      IntCase{"[1 2 3]", {1, 2, 3}}, IntCase{"{}", {}}, IntCase{"", {}},
                      IntCase{"{-5}", {5}}, IntCase{"{1.5}", {1, 5}},
                      IntCase{"{-0.5, 3}", {0, 5, 3}}, IntCase{"{2147483647}", {2147483647}},
                      IntCase{"{007, x9y}", {7, 9}}));

TEST(IntArrayCell, OverflowFailsTheRead) {
    // One more than the largest int32_t. The whole read fails, and with a different exception type
    // than a structured cell gives.
    EXPECT_THROW(StringToIntArrayConverter::Read(Json("{2147483648}")), std::overflow_error);
}

// Number and bool converters answer null, while the string and enum converters answer an empty
// array. Code that reads the latter two can skip the null check; code that reads the others
// cannot.
TEST(ArrayCells, CellsThatAreNotTextGiveNullOrEmptyByConverter) {
    for (const Json& cell : {Json(5), Json(nullptr), Json(true), Json(1.5)}) {
        EXPECT_FALSE(StringToIntArrayConverter::Read(cell).has_value()) << cell.dump();
        EXPECT_FALSE(StringToFloatArrayConverter::Read(cell).has_value()) << cell.dump();
        EXPECT_FALSE(StringToDoubleArrayConverter::Read(cell).has_value()) << cell.dump();
        EXPECT_FALSE(StringToBoolArrayConverter::Read(cell).has_value()) << cell.dump();
        auto strings = StringToStringArrayConverter::Read(cell);
        ASSERT_TRUE(strings.has_value());
        EXPECT_TRUE(strings->empty());
        auto enums = StringToEnumArrayConverter<ECurrency>::Read(cell);
        ASSERT_TRUE(enums.has_value());
        EXPECT_TRUE(enums->empty());
    }
}

TEST(ArrayCells, StructuredCellsAreNeverConsumed) {
    // A JSON array is refused even where its elements would fit, since the converters take the
    // array as text.
    for (const Json& cell : {Json::array({1, 2}), Json::object({{"a", 1}})}) {
        EXPECT_THROW(StringToIntArrayConverter::Read(cell), CellReadError);
        EXPECT_THROW(StringToStringArrayConverter::Read(cell), CellReadError);
        EXPECT_THROW(StringToEnumArrayConverter<EUnit>::Read(cell), CellReadError);
    }
}

// Dereferencing the results relies on empty text being an empty array and not null.
TEST(ArrayCells, EmptyTextsGiveEmptyArraysWithEveryConverter) {
    for (const char* text : {"", "{}"}) {
        EXPECT_TRUE(StringToIntArrayConverter::Read(Json(text))->empty());
        EXPECT_TRUE(StringToFloatArrayConverter::Read(Json(text))->empty());
        EXPECT_TRUE(StringToDoubleArrayConverter::Read(Json(text))->empty());
        EXPECT_TRUE(StringToBoolArrayConverter::Read(Json(text))->empty());
        EXPECT_TRUE(StringToStringArrayConverter::Read(Json(text))->empty());
        EXPECT_TRUE(StringToEnumArrayConverter<ECurrency>::Read(Json(text))->empty());
    }
}

struct FloatCase {
    const char* text;
    std::vector<float> expected;
};

class FloatArrayCells : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatArrayCells, ReadsSignedDecimals) {
    EXPECT_EQ(*StringToFloatArrayConverter::Read(Json(GetParam().text)), GetParam().expected);
}

// A number is an optional sign, digits, and a point if digits follow it. So {1e3} splits into 1
// and 3 at the letter, {.5} starts at the 5, and {1.5.3} gives 1.5 and then 3.
INSTANTIATE_TEST_SUITE_P(Texts, FloatArrayCells,
                         ::testing::Values(FloatCase{"{-1.5, 2}", {-1.5f, 2.0f}},
                                           FloatCase{"{-0.5, 3}", {-0.5f, 3.0f}},
                                           FloatCase{"{+2}", {2.0f}}, FloatCase{"{1e3}", {1, 3}},
                                           FloatCase{"{.5}", {5}}, FloatCase{"{2.}", {2}},
                                           FloatCase{"{1.5.3}", {1.5f, 3}}));

TEST(FloatArrayCell, HugeNumbersAreInfinite) {
    // Sixty nines are about 1e60, far above the float limit of about 3.4e38 though still within a
    // double. The value turns infinite and keeps its sign, unlike the integer reader, which
    // throws.
    std::string huge = "{-" + std::string(60, '9') + "}";
    auto values = *StringToFloatArrayConverter::Read(Json(huge));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_TRUE(std::isinf(values[0]) && values[0] < 0);
}

TEST(DoubleArrayCell, TakesALeadingPlusSign) {
    EXPECT_EQ(*StringToDoubleArrayConverter::Read(Json("{+2.25, -1}")),
              (std::vector<double>{2.25, -1}));
}

// The words true and false in either case count, and so do 1 and 0 standing alone. In {10} neither
// digit stands alone, so nothing is read, and other words are dropped without an error.
TEST(BoolArrayCell, ReadsStandaloneWordsOnly) {
    EXPECT_EQ(*StringToBoolArrayConverter::Read(Json("{true, FALSE, 1, 0}")),
              (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(StringToBoolArrayConverter::Read(Json("{yes}"))->empty());
    EXPECT_TRUE(StringToBoolArrayConverter::Read(Json("{10}"))->empty());
}

TEST(StringArrayCell, SplitsAtEveryNonWordCharacter) {
    // The underscore belongs to a word, the space does not, so "Ice Wall" becomes two elements.
    // Quotes are dropped the same way.
    EXPECT_EQ(*StringToStringArrayConverter::Read(Json("{Fire_Ball, Ice Wall}")),
              (std::vector<std::string>{"Fire_Ball", "Ice", "Wall"}));
    EXPECT_EQ(*StringToStringArrayConverter::Read(Json("{\"Shield\", \"None\"}")),
              (std::vector<std::string>{"Shield", "None"}));
}

TEST(EnumArrayCell, ReadsNamesIgnoringCaseAndNumbers) {
    using C = ECurrency;
    EXPECT_EQ(*StringToEnumArrayConverter<C>::Read(Json("{Coin, diamond}")),
              (std::vector<C>{C::Coin, C::Diamond}));
    EXPECT_EQ(*StringToEnumArrayConverter<C>::Read(Json("{Coin,Diamond}")),
              (std::vector<C>{C::Coin, C::Diamond}));
    EXPECT_EQ(*StringToEnumArrayConverter<C>::Read(Json("{COIN}")), (std::vector<C>{C::Coin}));
    // A number is taken as the enum's underlying value.
    EXPECT_EQ(*StringToEnumArrayConverter<C>::Read(Json("{3}")), (std::vector<C>{C::Level}));
    // Gold is read as Coin and raises no error, so a wrong name in a table can pass as a valid
    // currency.
    EXPECT_EQ(*StringToEnumArrayConverter<C>::Read(Json("{Gold}")), (std::vector<C>{C::Coin}));
    // Does not give an enum value of -1; the result is Diamond.
    EXPECT_EQ(*StringToEnumArrayConverter<C>::Read(Json("{-1}")), (std::vector<C>{C::Diamond}));
    // Compared as an int because the number is kept as it stands and not replaced by a default.
    EXPECT_EQ(static_cast<int>((*StringToEnumArrayConverter<C>::Read(Json("{9}")))[0]), 9);
}

TEST(ArrayCellWriting, JoinsElementsInBraces) {
    EXPECT_EQ(StringToIntArrayConverter::Write(std::vector<int32_t>{1, -2, 3}), Json("{1, -2, 3}"));
    EXPECT_EQ(StringToIntArrayConverter::Write(std::vector<int32_t>{}), Json("{}"));
    // Null and empty stay distinct when written: null becomes a null cell and an empty array
    // becomes "{}", which the reader turns back into the same two answers.
    EXPECT_EQ(StringToIntArrayConverter::Write(std::nullopt), Json(nullptr));
    EXPECT_EQ(StringToFloatArrayConverter::Write(std::vector<float>{2.0f, 1.5f}), Json("{2, 1.5}"));
    // Strings are quoted, so an empty one still holds its place in the written text.
    EXPECT_EQ(StringToStringArrayConverter::Write(std::vector<std::string>{"Ice", ""}),
              Json("{\"Ice\", \"\"}"));
    // A value without a name is written as its number.
    EXPECT_EQ(StringToEnumArrayConverter<ECurrency>::Write(
                  std::vector<ECurrency>{ECurrency::Level, static_cast<ECurrency>(7)}),
              Json("{Level, 7}"));
}

TEST(ArrayCellWriting, RoundTripsWhatOneWordElementsHold) {
    std::vector<bool> flags{true, false};
    EXPECT_EQ(StringToBoolArrayConverter::Write(flags), Json("{true, false}"));
    EXPECT_EQ(*StringToBoolArrayConverter::Read(StringToBoolArrayConverter::Write(flags)), flags);

    std::vector<std::string> words{"Fire_Ball", "Shield"};
    EXPECT_EQ(*StringToStringArrayConverter::Read(StringToStringArrayConverter::Write(words)),
              words);
    // The quotes around an element do not protect its spaces on the way back, so one phrase
    // returns as two words. Just elements of a single word survive the round trip.
    std::vector<std::string> phrase{"Ice Wall"};
    EXPECT_EQ(*StringToStringArrayConverter::Read(StringToStringArrayConverter::Write(phrase)),
              (std::vector<std::string>{"Ice", "Wall"}));
}

TEST(DateCell, WritesAndReadsTheSameWallClockTime) {
    using namespace std::chrono;
    sys_seconds moment = sys_days(year(2024) / May / 1) + hours(13) + minutes(45);
    EXPECT_EQ(StringToDateTimeConverter::Write(moment), Json("2024-05-01T13:45:00Z"));
    EXPECT_EQ(StringToDateTimeConverter::Read(Json("2024-05-01T13:45:00Z")), moment);
    // A space may stand in for the T and the zone mark may be absent; the time is taken as UTC all
    // the same.
    EXPECT_EQ(StringToDateTimeConverter::Read(Json("2024-05-01 13:45:00")), moment);
    // A date alone means midnight.
    EXPECT_EQ(StringToDateTimeConverter::Read(Json("2024-05-01")),
              sys_seconds(sys_days(year(2024) / May / 1)));
}

TEST(DateCell, FailsWithTheTokenKindOrTheText) {
    try {
        StringToDateTimeConverter::Read(Json(5));
        // Reached if nothing was thrown; without it the test would pass on a silent success.
        FAIL();
    } catch (const CellReadError& e) {
        EXPECT_STREQ(e.what(), "Unexpected token parsing date. Expected String, got Integer.");
    }
    try {
        StringToDateTimeConverter::Read(Json(nullptr));
        FAIL();
    } catch (const CellReadError& e) {
        EXPECT_STREQ(e.what(), "Unexpected token parsing date. Expected String, got Null.");
    }
    // Four ways to fail: month 13, the 30th of February (2024 has 29 days in it), no date at all,
    // and hour 25. Days and hours are therefore checked against the calendar and not rolled over
    // into the next day or month.
    for (const char* text : {"2024-13-01", "2024-02-30", "yesterday", "2024-05-01T25:00:00"}) {
        try {
            StringToDateTimeConverter::Read(Json(text));
            FAIL() << text;
        } catch (const CellReadError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Invalid date format: ") + text);
        }
    }
}

}  // namespace
