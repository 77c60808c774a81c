// Text layout against the headless metrics (a Latin glyph 0.55 em wide, an
// ideograph 1 em; ascent 0.8, descent 0.2, line height 1.2 em), so every
// expected position here is worked out by hand.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/backend/null/NullGraphics.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using namespace Engine;

// GoogleTest builds a new fixture for each test, so settings start from their defaults. A test
// changes them before calling Lay, which itself sets only the rectangle and the primary face.
class TextLayoutTest : public ::testing::Test {
protected:
    TextLayoutResult Lay(const std::string& text, float width, float height = 1000.0f) {
        settings.rect = Rect(0, 0, width, height);
        settings.faces.primary = Fonts::FaceFile{"latin.ttf", 0};
        return TextLayout::Layout(RichText::Parse(text, 10.0f, false, true), settings, raster);
    }
    TextLayoutSettings settings;
    NullTextRasterizer raster;
};

// A bar ends each run, not each line: a line of two styles would show two bars, and an empty line
// shows none.
std::string Joined(const TextLayoutResult& r) {
    std::string out;
    for (const TextRun& run : r.runs)
        out += run.text + "|";
    return out;
}

// Fourteen characters would need 77. The break falls after the second space, which stays at the
// end of the first run, while the measured width counts only the nine characters before it: 9 *
// 5.5 = 49.5.
TEST_F(TextLayoutTest, LinesBreakAtTheLastSpaceThatFits) {
    auto r = Lay("aaaa bbbb cccc", 60.0f);
    EXPECT_EQ(r.lineCount, 2);
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_EQ(r.runs[0].text, "aaaa bbbb ");
    EXPECT_EQ(r.runs[1].text, "cccc");
    // First baseline: top 1000, (12 - 10) / 2 = 1 of leading, ascent 8.
    EXPECT_FLOAT_EQ(r.runs[0].origin.y, 991.0f);
    // One line height of 12 below the first baseline.
    EXPECT_FLOAT_EQ(r.runs[1].origin.y, 979.0f);
    EXPECT_FLOAT_EQ(r.runs[1].origin.x, 0.0f);
    EXPECT_FLOAT_EQ(r.size.x, 49.5f) << "the width leaves out the trailing space";
    EXPECT_FLOAT_EQ(r.size.y, 24.0f);
}

// The width of 60 is ignored, so the line measures 14 * 5.5 = 77.
TEST_F(TextLayoutTest, WithoutWrappingALineRunsOn) {
    settings.wrap = false;
    auto r = Lay("aaaa bbbb cccc", 60.0f);
    EXPECT_EQ(r.lineCount, 1);
    EXPECT_FLOAT_EQ(r.size.x, 77.0f);
}

// The empty middle line counts for 12 units of height, 36 in all, yet produces no run, so the
// joined text shows just two.
TEST_F(TextLayoutTest, HardBreaksAndEmptyLinesKeepTheirHeight) {
    auto r = Lay("a\n\nb", 100.0f);
    EXPECT_EQ(r.lineCount, 3);
    EXPECT_FLOAT_EQ(r.size.y, 36.0f);
    EXPECT_EQ(Joined(r), "a|b|");
}

// There is no space to break at. Three ideographs take 30 of the 35 units and a fourth would need
// 40, so the break falls between two characters.
TEST_F(TextLayoutTest, IdeographsBreakAnywhere) {
    auto r = Lay("勝利勝利勝利", 35.0f);
    EXPECT_EQ(r.lineCount, 2);
    EXPECT_EQ(Joined(r), "勝利勝|利勝利|");
}

// A full stop or a comma that does not fit takes the ideograph before it to
// the next line rather than standing alone there.
TEST_F(TextLayoutTest, ClosingPunctuationNeverStartsALine) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"每名單位都可能攻擊兩次。", 110.0f, "每名單位都可能攻擊兩|次。|"},
        {"勝利勝利，勝利", 45.0f, "勝利勝|利，勝利|"},
        {"勝利。", 30.0f, "勝利。|"},
        {"勝。", 10.0f, "勝|。|"},  // nothing to carry
    };
    // In the first row eleven ideographs fill 110 exactly and the full stop does not fit, so the
    // eleventh moves down with it. In the second, four fit in 45 but the comma would not, so the
    // fourth goes down too. In the last row the ideograph is alone on its line, and carrying it
    // would leave that line empty.
    for (const Case& c : cases) {
        auto r = Lay(c.text, c.width);
        EXPECT_EQ(Joined(r), c.lines) << c.text;
    }
}

// A fourth letter would reach 22, so ten letters split as 3, 3, 3 and 1.
TEST_F(TextLayoutTest, AWordWiderThanTheLineIsBrokenBetweenLetters) {
    auto r = Lay("aaaaaaaaaa", 20.0f);
    EXPECT_EQ(r.lineCount, 4);  // 3 letters (16.5) to a line
}

// The text is 22 wide and 12 high in a square of 100. Centred, it starts at 50 - 11, and the
// block's top is at 50 + 6 = 56. From that top the baseline lies 1 of leading and 8 of ascent
// lower, at 47.
TEST_F(TextLayoutTest, AlignmentPlacesEachLineAndTheBlock) {
    settings.horizontal = HorizontalAlign::Center;
    settings.vertical = VerticalAlign::Middle;
    auto r = Lay("abcd", 100.0f, 100.0f);
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_FLOAT_EQ(r.runs[0].origin.x, 50.0f - 11.0f);
    EXPECT_FLOAT_EQ(r.runs[0].origin.y, 56.0f - 1.0f - 8.0f);
    // The same settings are used again with only the alignment changed: right gives 100 - 22 = 78,
    // and a block resting on the bottom edge has its top at 12.
    settings.horizontal = HorizontalAlign::Right;
    settings.vertical = VerticalAlign::Bottom;
    r = Lay("abcd", 100.0f, 100.0f);
    EXPECT_FLOAT_EQ(r.runs[0].origin.x, 78.0f);
    EXPECT_FLOAT_EQ(r.runs[0].origin.y, 12.0f - 1.0f - 8.0f);
}

// The tallest run sets the height of its line: 1.2 * 20 = 24, then 12 for the plain second line.
// The smaller "b" stands on the baseline of the larger letter beside it.
TEST_F(TextLayoutTest, ALargerSizeTagMakesItsLineTaller) {
    auto r = Lay("<size=20>A</size>b\nc", 100.0f);
    EXPECT_FLOAT_EQ(r.size.y, 24.0f + 12.0f);
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_EQ(r.runs[0].face.pixelSize, 20);
    EXPECT_EQ(r.runs[1].face.pixelSize, 10);
    EXPECT_FLOAT_EQ(r.runs[0].origin.y, r.runs[1].origin.y) << "one baseline per line";
}

// Two lines take 24 of the 25 units. The third would end at 36, so it is left out whole and not
// counted.
TEST_F(TextLayoutTest, TruncationDropsLinesBelowTheRectangle) {
    settings.truncate = true;
    auto r = Lay("a\nb\nc", 100.0f, 25.0f);
    EXPECT_EQ(r.lineCount, 2);
}

// The scale changes the pixel size of the face, 10 * 2 = 20, but not the layout: four glyphs still
// measure 4 * 5.5 = 22.
TEST_F(TextLayoutTest, FacesAreRasterisedAtTheScreenScale) {
    settings.pixelsPerUnit = 2.0f;
    auto r = Lay("<b>abcd</b>", 100.0f);
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_EQ(r.runs[0].face.pixelSize, 20);
    EXPECT_TRUE(r.runs[0].face.bold);
    EXPECT_FLOAT_EQ(r.runs[0].width, 22.0f) << "positions stay in the text's own units";
}

// A run outside any colour tag carries no colour at all, so a reader of the layout must check
// before using it. The change of colour splits the line into two runs, and the second starts one
// glyph along.
TEST_F(TextLayoutTest, TaggedColoursStayWithTheirRuns) {
    auto r = Lay("a<color=#00FF00>b</color>", 100.0f);
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_FALSE(r.runs[0].color.has_value());
    ASSERT_TRUE(r.runs[1].color.has_value());
    EXPECT_EQ(*r.runs[1].color, Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(r.runs[1].origin.x, 5.5f);
}

class TextComponentTest : public ZembrantTest::UiScene {};

TEST_F(TextComponentTest, AutoSizingPicksTheLargestSizeThatFits) {
    // A null camera makes this an overlay canvas, so the test needs no camera in the scene.
    Canvas* canvas = MakeCanvas("Canvas", 0, nullptr);
    GameObject* label = MakeRect(canvas->GetGameObject(), "Label", {0, 0}, {100, 30});
    auto* text = label->AddComponent<Text>();
    text->text = "aaaa bbbb";
    text->enableAutoSizing = true;
    text->fontSizeMin = 4;
    text->fontSizeMax = 60;
    // FontSizeUsed has to choose between 4 and 60 by trying the text against the 100 by 30
    // rectangle. The layout read afterwards must be the one for the chosen size.
    float used = text->FontSizeUsed();
    // At 20 the nine letters make one line 99 wide and 24 high; at 21 they wrap
    // to two lines, 50.4 high, taller than the rectangle.
    EXPECT_FLOAT_EQ(used, 20.0f);
    EXPECT_LE(text->CurrentLayout().size.y, 30.0f);
}

// The width is asked as if nothing wrapped, 14 * 5.5 = 77, although the rectangle is 60 wide. The
// height does use that 60: two lines of 12.
TEST_F(TextComponentTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
    Canvas* canvas = MakeCanvas("Canvas", 0, nullptr);
    GameObject* label = MakeRect(canvas->GetGameObject(), "Label", {0, 0}, {60, 30});
    auto* text = label->AddComponent<Text>();
    text->text = "aaaa bbbb cccc";
    text->fontSize = 10;
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 77.0f);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 24.0f);
}

// Resolving is tested with files on disk, because a font counts as present when its file exists.
// The files hold the word "font" and no font data, so nothing here may try to rasterise them.
class FontFallbackTest : public ZembrantTest::EngineTest {
protected:
    std::string MakeFile(const std::string& name) {
        auto path = DataDir() / name;
        std::ofstream(path) << "font";
        return path.string();
    }
    // The override is held by Fonts and not by the fixture, so it would last into the next test.
    // It is replaced before the base fixture tears down.
    void TearDown() override {
        Fonts::OverrideSystemFonts("", "", 0);
        EngineTest::TearDown();
    }
};

// The arguments are the Latin file, the Chinese file and the face index within the latter. With
// the Latin file gone, the other becomes primary and keeps its index 3, which leaves nothing to
// serve as fallback.
TEST_F(FontFallbackTest, AMissingFontFallsBackToTheOtherWithOneWarning) {
    std::string cjk = MakeFile("cjk.ttc");
    std::string missing = (DataDir() / "gone.ttf").string();
    Fonts::OverrideSystemFonts(missing, cjk, 3);
    Fonts::Resolved first = Fonts::Resolve(nullptr);
    ASSERT_TRUE(first.primary.has_value());
    EXPECT_EQ(first.primary->file, cjk);
    EXPECT_EQ(first.primary->faceIndex, 3);
    EXPECT_FALSE(first.fallback.has_value());
    // Resolving again must not repeat the warning, or a text resolved often would flood the log.
    Fonts::Resolve(nullptr);
    EXPECT_EQ(Log().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Log().ContainsSubstring("gone.ttf is missing"));
}

// The opposite direction: the font asked for prefers the Chinese file, and its absence makes the
// Latin one primary, again with one warning.
TEST_F(FontFallbackTest, AChineseFontWithoutItsFileFallsBackToTheLatinOne) {
    std::string latin = MakeFile("latin.ttf");
    Fonts::OverrideSystemFonts(latin, (DataDir() / "none.ttc").string(), 3);
    Fonts::Resolved r = Fonts::Resolve(Fonts::TraditionalChinese().get());
    ASSERT_TRUE(r.primary.has_value());
    EXPECT_EQ(r.primary->file, latin);
    EXPECT_EQ(Log().Count(LogLevel::Warning), 1u);
}

// With no font named, the Latin file comes first and the Chinese one backs it up. Nothing is
// missing, so nothing is logged.
TEST_F(FontFallbackTest, BothPresentGivesEachAsTheOthersFallback) {
    std::string latin = MakeFile("latin.ttf");
    std::string cjk = MakeFile("cjk.ttc");
    Fonts::OverrideSystemFonts(latin, cjk, 3);
    Fonts::Resolved r = Fonts::Resolve(nullptr);
    EXPECT_EQ(r.primary->file, latin);
    ASSERT_TRUE(r.fallback.has_value());
    EXPECT_EQ(r.fallback->file, cjk);
    EXPECT_EQ(Log().Count(LogLevel::Warning), 0u);
}

TEST_F(FontFallbackTest, NoFontAtAllWarnsAndLaysOutWithoutDrawing) {
    Fonts::OverrideSystemFonts((DataDir() / "a.ttf").string(), (DataDir() / "b.ttc").string(), 0);
    // With neither file present both results stay empty and the call still returns normally.
    // Callers must therefore check primary before reading it.
    Fonts::Resolved r = Fonts::Resolve(nullptr);
    EXPECT_FALSE(r.primary.has_value());
    EXPECT_FALSE(r.fallback.has_value());
    EXPECT_TRUE(Log().ContainsSubstring("texts cannot be drawn"));
}

}  // namespace
