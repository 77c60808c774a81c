// Rich-text tags: what is parsed, what is shown as typed, and that broken
// markup never stops a text from showing.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace Engine {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in RichSpan's own
// namespace. Elsewhere a failed comparison would not use it.
void PrintTo(const RichSpan& s, std::ostream* os) {
    *os << "{\"" << s.text << "\" size " << s.size << (s.bold ? " bold" : "");
    // The colour is optional: a span without one prints no colour part, which keeps it distinct
    // from a span coloured white.
    if (s.color)
        *os << " colour " << s.color->r << "," << s.color->g << "," << s.color->b << ","
            << s.color->a;
    *os << "}";
}
}  // namespace Engine

namespace {

using Engine::Color;
using Engine::RichSpan;
using Engine::RichText::Parse;

const Color RED{1, 0, 0, 1};

// The defaults repeat what the cases pass to Parse (size 20, not bold, no colour), so an expected
// span names only what a tag changed.
RichSpan Span(std::string text, float size = 20, bool bold = false,
              std::optional<Color> color = std::nullopt) {
    return {std::move(text), size, bold, color};
}

// One row of the table. The name becomes part of the generated test's name, so it must be unique
// and hold only letters, digits and underscores.
struct Case {
    const char* name;
    const char* input;
    std::vector<RichSpan> expected;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class RichTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextCases, ParsesAsShown) {
    // Whole vectors are compared, so the number of spans counts too: neighbours with the same
    // style must come back joined.
    EXPECT_EQ(Parse(GetParam().input, 20, false, true), GetParam().expected);
}

// In RelativeSizes, 150% of 20 gives 30, +5 adds to that enclosing 30 for 35, and once both tags
// are closed -4 works from 20 again, giving 16. In Nesting, the colour closes while the inner bold
// is still open, so "b" keeps its weight.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextCases,
    ::testing::Values(
        Case{"Plain", "Stage 3", {Span("Stage 3")}},
        Case{"Colour",
             "a<color=#FF0000>b</color>c",
             {Span("a"), Span("b", 20, false, RED), Span("c")}},
        Case{"ColourWithAlpha",
             "<color=#FF000080>x",
             {Span("x", 20, false, Color(1, 0, 0, 128 / 255.0f))}},
        Case{"NamedAndShortColour",
             "<color=red>x</color><color=#F00>y",
             {Span("xy", 20, false, RED)}},
        Case{"AbsoluteSize", "<size=18>Crit </size>120", {Span("Crit ", 18), Span("120")}},
        Case{"RelativeSizes",
             "<size=150%>a<size=+5>b</size></size><size=-4>c",
             {Span("a", 30), Span("b", 35), Span("c", 16)}},
        Case{"Bold", "<b>Win</b>!", {Span("Win", 20, true), Span("!")}},
        Case{"Nesting",
             "<color=red><b>a</color>b</b>",
             {Span("a", 20, true, RED), Span("b", 20, true)}},
        Case{"ChineseText", "<b>勝利</b>", {Span("勝利", 20, true)}},
        Case{"UnknownTagShown", "<i>x</i>", {Span("<i>x</i>")}},
        Case{"MalformedValueShown", "<color=blurple>x", {Span("<color=blurple>x")}},
        Case{"SizeWithoutNumberShown", "<size=>x", {Span("<size=>x")}},
        Case{"UnclosedBracketShown", "a < b and <b", {Span("a < b and <b")}},
        Case{"BracketInsideTagShown", "<b<b>>x", {Span("<b"), Span(">x", 20, true)}},
        Case{"OpenTagLastsToTheEnd", "<b>all bold", {Span("all bold", 20, true)}},
        Case{"StrayClosingTagDropped", "</b>x</color></size>", {Span("x")}},
        Case{"TagNamesIgnoreCase", "<B>x</B>", {Span("x", 20, true)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, WithRichTextOffTagsAreShownAsTyped) {
    EXPECT_EQ(Parse("<b>x</b>", 20, false, false), (std::vector<RichSpan>{Span("<b>x</b>")}));
}

// The text starts bold with no tag open, so the closing tag has nothing to undo. Both letters
// share one style and form a single span.
TEST(RichText, ABoldTextStaysBoldAfterAClosingTag) {
    EXPECT_EQ(Parse("a</b>b", 20, true, true), (std::vector<RichSpan>{Span("ab", 20, true)}));
}

TEST(RichText, BrokenUtf8AndEmptyTextsDoNotStopParsing) {
    EXPECT_TRUE(Parse("", 20, false, true).empty());
    // The two bytes are the start of a three-byte UTF-8 character. A parser that trusted the lead
    // byte and skipped three would swallow the "<" of the closing tag. The last "<" opens a tag
    // that never ends.
    std::string broken = "<b>\xE5\x8B</b>ok<";
    auto spans = Parse(broken, 20, false, true);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].text, "\xE5\x8B");
    EXPECT_EQ(spans[1].text, "ok<");
}

// Only tags the parser recognises are removed; the unknown one is kept, as it would be on screen.
TEST(RichText, StripTagsKeepsWhatIsShown) {
    EXPECT_EQ(Engine::RichText::StripTags("<color=red>1</color> <i>2</i>"), "1 <i>2</i>");
}

}  // namespace
