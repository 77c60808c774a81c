/*
 * Checks general list, map and string helpers, then the one that scrolls a view to a child. Many
 * list helpers also accept a pointer, and a null there acts as an empty list or raises an argument
 * error, depending on the helper. The scroll tests drive a fake view that works out its geometry
 * by arithmetic and records each position it is given, so results can be compared with hand-made
 * sums.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "framework/collections/ArgumentErrors.h"
#include "framework/collections/ExtensionMethods.h"

using namespace VexilFramework::Util;

namespace {

TEST(ExtensionMethodsTest, IsNullOrEmpty) {
    const char* none = nullptr;
    EXPECT_TRUE(ExtensionMethods::IsNullOrEmpty(none));
    EXPECT_TRUE(ExtensionMethods::IsNullOrEmpty(""));
    EXPECT_FALSE(ExtensionMethods::IsNullOrEmpty("x"));
    EXPECT_TRUE(ExtensionMethods::IsNullOrEmpty(std::string()));
    // The null is held in a typed variable because a bare nullptr would not tell a template the
    // element type.
    std::vector<int>* noList = nullptr;
    EXPECT_TRUE(ExtensionMethods::IsNullOrEmpty(noList));
    std::vector<int> list{1};
    EXPECT_FALSE(ExtensionMethods::IsNullOrEmpty(list));
    EXPECT_FALSE(ExtensionMethods::IsNullOrEmpty(&list));
    EXPECT_TRUE(ExtensionMethods::IsNullOrEmpty(std::vector<int>{}));
}

// Taking from an empty list or through a null pointer gives the element type's default, so a
// caller cannot tell a popped 0 from no element at all.
TEST(ExtensionMethodsTest, PopsTakeFromEitherEndOrGiveTheDefault) {
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ExtensionMethods::PopFront(list), 1);
    EXPECT_EQ(ExtensionMethods::PopBack(list), 3);
    EXPECT_EQ(list, (std::vector<int>{2}));
    std::vector<std::string> empty;
    EXPECT_EQ(ExtensionMethods::PopFront(empty), "");
    EXPECT_EQ(ExtensionMethods::PopBack(empty), "");
    std::vector<int>* none = nullptr;
    EXPECT_EQ(ExtensionMethods::PopFront(none), 0);
    EXPECT_EQ(ExtensionMethods::PopBack(none), 0);
}

TEST(ExtensionMethodsTest, ShuffleReordersInPlace) {
    std::vector<int> empty;
    ExtensionMethods::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    ExtensionMethods::Shuffle(one);
    EXPECT_EQ(one, (std::vector<int>{7}));
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<int> original = many;
    bool changed = false;
    // The shuffles build on one another, and each result is checked to hold the same ten values.
    // Only one of the twenty has to differ from the start, since a fair shuffle may by chance
    // restore the order.
    for (int i = 0; i < 20 && !changed; ++i) {
        ExtensionMethods::Shuffle(many);
        EXPECT_TRUE(std::is_permutation(many.begin(), many.end(), original.begin()));
        changed = many != original;
    }
    EXPECT_TRUE(changed);
}

TEST(ExtensionMethodsTest, GetRandomElementDrawsFromTheEngineSource) {
    std::vector<int> list{10, 20, 30};
    // Seeding the engine's generator twice with the same number must give the same element twice,
    // which shows that the draw comes from there.
    Engine::Random::InitState(99);
    int first = ExtensionMethods::GetRandomElement(list);
    Engine::Random::InitState(99);
    EXPECT_EQ(ExtensionMethods::GetRandomElement(list), first);
    EXPECT_NE(std::count(list.begin(), list.end(), first), 0);
    std::array<int, 2> array{1, 2};
    int picked = ExtensionMethods::GetRandomElement(array);
    EXPECT_TRUE(picked == 1 || picked == 2);
}

// Unlike the pops, this refuses an empty source, as there is no element to return. A null list
// gives the same message as an empty one, while an array has a message of its own.
TEST(ExtensionMethodsTest, GetRandomElementOfNothingIsAnError) {
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    std::vector<int>* none = nullptr;
    std::vector<Case> cases{
        {[] { ExtensionMethods::GetRandomElement(std::vector<int>{}); }, "리스트가 비어 있습니다."},
        {[none] { ExtensionMethods::GetRandomElement(none); }, "리스트가 비어 있습니다."},
        {[] { ExtensionMethods::GetRandomElement(std::array<int, 0>{}); }, "배열이 비어 있습니다."},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only if the call returned. It records a failure without throwing, so the
            // catch below cannot hide it.
            ADD_FAILURE() << "expected: " << c.message;
        } catch (const ArgumentException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

// Taking out the first 2 gives 1, 3, 2 and then a 2 at the end. Had the last one been moved, the
// list would have stayed 1, 2, 3, 2.
TEST(ExtensionMethodsTest, MoveToEndMovesTheFirstOccurrence) {
    std::vector<int> list{1, 2, 3, 2};
    ExtensionMethods::MoveToEnd(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2, 2}));
    std::vector<int> aliased{5, 6};
    // The argument refers to an element inside the list. Erasing that element shifts 6 into its
    // place, so the value has to be copied first or the result would be 6, 6.
    ExtensionMethods::MoveToEnd(aliased, aliased[0]);
    EXPECT_EQ(aliased, (std::vector<int>{6, 5}));
}

TEST(ExtensionMethodsTest, MoveToEndNamesTheArgumentItRefuses) {
    std::vector<int>* none = nullptr;
    try {
        ExtensionMethods::MoveToEnd(none, 1);
        ADD_FAILURE();
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "list");
    }
    std::vector<int> list{1};
    try {
        ExtensionMethods::MoveToEnd(list, 9);
        ADD_FAILURE();
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), "The item does not exist in the list.");
        EXPECT_EQ(error.ParamName(), "item");
    }
    // The refusal comes before any change, so the list is intact after the exception.
    EXPECT_EQ(list, (std::vector<int>{1}));
}

TEST(ExtensionMethodsTest, DeepEqualsWithAndWithoutOrder) {
    std::vector<int> a{3, 1, 2}, b{1, 2, 3};
    EXPECT_FALSE(ExtensionMethods::DeepEquals(a, b, true));
    EXPECT_TRUE(ExtensionMethods::DeepEquals(a, b, false));
    // Comparing without order sorts the caller's own list: it went in as 3, 1, 2 and stays sorted.
    // Pass a copy where the order matters.
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
    std::vector<int> shorter{1, 2}, e1, e2;
    EXPECT_FALSE(ExtensionMethods::DeepEquals(a, shorter, false));
    EXPECT_TRUE(ExtensionMethods::DeepEquals(e1, e2, true));
}

// The type has equality but no less-than. The call without order still compiles for it and reports
// the lack at run time, since ignoring order relies on sorting.
TEST(ExtensionMethodsTest, DeepEqualsOfUnorderedElementsNeedsTheOrderCheck) {
    struct Point {
        int x;
        bool operator==(const Point&) const = default;
    };
    std::vector<Point> a{{1}, {2}}, b{{1}, {2}};
    EXPECT_TRUE(ExtensionMethods::DeepEquals(a, b, true));
    EXPECT_THROW(ExtensionMethods::DeepEquals(a, b, false), std::logic_error);
}

// Commas stand only between numbers, so one number has none and an empty list gives an empty
// string.
TEST(ExtensionMethodsTest, ToCommaString) {
    EXPECT_EQ(ExtensionMethods::ToCommaString({1, 2, 3}), "1,2,3");
    EXPECT_EQ(ExtensionMethods::ToCommaString({-4}), "-4");
    EXPECT_EQ(ExtensionMethods::ToCommaString({}), "");
}

// Without a match the value is appended; with one it takes the matching element's place, here
// index 1, and the length stays at 4.
TEST(ExtensionMethodsTest, AddOrReplace) {
    std::vector<int> list{1, 0, 3};
    ExtensionMethods::AddOrReplace(list, 9, [](int v) { return v > 5; });
    EXPECT_EQ(list, (std::vector<int>{1, 0, 3, 9}));
    // A match of the default value is replaced like any other match.
    ExtensionMethods::AddOrReplace(list, 7, [](int v) { return v == 0; });
    EXPECT_EQ(list, (std::vector<int>{1, 7, 3, 9}));
}

// The keys are passed as std::string to match the map's key type. The first call overwrites the 1
// under "a" and the second inserts a new entry.
TEST(ExtensionMethodsTest, UpsertAndForEach) {
    std::map<std::string, int> dictionary{{"a", 1}};
    ExtensionMethods::Upsert(dictionary, std::string("a"), 2);
    ExtensionMethods::Upsert(dictionary, std::string("b"), 3);
    EXPECT_EQ(dictionary, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));
    int sum = 0;
    ExtensionMethods::ForEach(std::vector<int>{1, 2, 3}, [&](int v) { sum += v; });
    EXPECT_EQ(sum, 6);
}

// A vertical list of equal rows laid out from the top of the content downwards.
class FakeScrollView : public IScrollView {
public:
    FakeScrollView(int rows, float rowHeight, float viewport)
        : _rows(rows), _rowHeight(rowHeight), _viewport(viewport) {}

    void RebuildContentLayout() override { ++rebuilds; }
    int ContentChildCount() const override { return _rows; }
    // This is the centre of the row, and y falls going down. Row 3 with a height of 100 has its
    // centre at -350, so its top edge lies 300 below the top of the content.
    float ChildLocalY(int index) const override { return -(index + 0.5f) * _rowHeight; }
    float ChildHeight(int) const override { return _rowHeight; }
    float ContentHeight() const override { return _rows * _rowHeight; }
    float ViewportHeight() const override { return _viewport; }
    // Keeps each position in order instead of moving anything, so a test can also tell that no
    // scroll took place.
    void SetVerticalNormalizedPosition(float position) override { positions.push_back(position); }

    int rebuilds = 0;
    std::vector<float> positions;

private:
    int _rows;
    float _rowHeight;
    float _viewport;
};

TEST(ScrollToIndexTest, PositionFollowsTheChildAndIsClamped) {
    struct Case {
        int index;
        bool reverse;
        float expected;
    };
    // Ten rows of 100 in a viewport of 500: the scroll range is 500.
    std::vector<Case> cases{
        {0, false, 1.0f},  // 1 - 0 / 500: the top
        {5, false, 0.0f},  // 1 - 500 / 500: the bottom
        {3, false, 0.4f},  // 1 - 300 / 500
        {3, true, 0.6f},   // the same, reversed
        {9, false, 0.0f},  // 1 - 900 / 500, clamped
    };
    for (const auto& c : cases) {
        FakeScrollView view(10, 100.0f, 500.0f);
        ExtensionMethods::ScrollToIndex(view, c.index, c.reverse);
        ASSERT_EQ(view.positions.size(), 1u) << c.index;
        // A tolerance is used because fractions such as 0.4 are not exact in a float. The reversed
        // case is 1 - 0.4 = 0.6.
        EXPECT_NEAR(view.positions[0], c.expected, 1e-5f) << c.index << " " << c.reverse;
        EXPECT_EQ(view.rebuilds, 1);
    }
}

// The reversal must apply to the freshly computed position and not to the view's last one. Index 2
// gives 1 - 200 / 500 = 0.6, reversed 0.4, both times.
TEST(ScrollToIndexTest, TheSameIndexTwiceGivesTheSamePosition) {
    FakeScrollView view(10, 100.0f, 500.0f);
    ExtensionMethods::ScrollToIndex(view, 2, true);
    ExtensionMethods::ScrollToIndex(view, 2, true);
    ASSERT_EQ(view.positions.size(), 2u);
    EXPECT_EQ(view.positions[0], view.positions[1]);
}

// With three rows, -1 and 3 are the nearest indices outside the valid 0 to 2. A new capture in
// each round means each index must log its own single error.
TEST(ScrollToIndexTest, AnIndexOutsideTheChildrenScrollsNothing) {
    for (int index : {-1, 3}) {
        Engine::LogCapture log;
        FakeScrollView view(3, 100.0f, 100.0f);
        ExtensionMethods::ScrollToIndex(view, index, false);
        EXPECT_TRUE(view.positions.empty());
        EXPECT_EQ(log.Texts(Engine::LogLevel::Error), (std::vector<std::string>{"Invalid index"}));
    }
}

TEST(ScrollToIndexTest, AnEmptyListScrollsNothing) {
    Engine::LogCapture log;
    FakeScrollView view(0, 100.0f, 500.0f);
    ExtensionMethods::ScrollToIndex(view, 0, false);
    EXPECT_TRUE(view.positions.empty());
    // The layout is rebuilt even though the index is then refused: the child count is judged after
    // the rebuild.
    EXPECT_EQ(view.rebuilds, 1);
    EXPECT_TRUE(log.Contains("Invalid index"));
}

// With nothing to scroll the formula would divide by zero or by a negative range.
TEST(ScrollToIndexTest, ContentNoTallerThanItsViewportRestsAtTheTop) {
    struct Case {
        int rows;
        float rowHeight;
        float viewport;
    };
    // The scroll range, content less viewport, is 0 in the first row, -300 in the second, -500 in
    // the third and 0 again in the last, where the viewport has no height either. Index 0 is valid
    // in each, so a position must still be set.
    std::vector<Case> cases{
        {5, 100.0f, 500.0f}, {2, 100.0f, 500.0f}, {3, 0.0f, 500.0f}, {1, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        for (bool reverse : {false, true}) {
            FakeScrollView view(c.rows, c.rowHeight, c.viewport);
            ExtensionMethods::ScrollToIndex(view, 0, reverse);
            ASSERT_EQ(view.positions.size(), 1u);
            // Top is 1 in normal direction and 0 when reversed. Exact comparison is right here, as
            // these are fixed values and not the result of a division.
            EXPECT_EQ(view.positions[0], reverse ? 0.0f : 1.0f) << c.rows << " " << c.viewport;
        }
    }
}

}  // namespace
