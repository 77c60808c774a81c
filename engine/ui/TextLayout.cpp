/*
 * Turns styled spans into positioned runs of text. Splitter cuts the spans into pieces of one
 * kind, face and colour and measures them, BreakLongWords splits words too wide for the rectangle,
 * BreakLines hands the pieces out to lines and MeasureLines gives the lines their heights. Layout
 * drives these in that order, places the block and has EmitRuns join neighbouring pieces into
 * runs. Lines refer to pieces by index, so the piece list must not change once BreakLines has run.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Utf8.h"

namespace Engine::TextLayout {
namespace {

enum class Kind { Word, Space, Wide, Break };

struct Piece {
    Kind kind = Kind::Word;
    std::string text;
    FontFace face;
    std::optional<Color> color;
    float width = 0.0f;
    float size = 0.0f;
    FontMetrics metrics;  // local units
};

struct Line {
    std::vector<size_t> pieces;
    float width = 0.0f;  // without trailing spaces
    float ascent = 0.0f;
    float descent = 0.0f;
    float height = 0.0f;
};

Kind KindOf(char32_t cp) {
    if (cp == '\n')
        return Kind::Break;
    if (cp == ' ' || cp == '\t' || cp == 0x3000)
        return Kind::Space;
    return Utf8::IsWide(cp) ? Kind::Wide : Kind::Word;
}

FontFace MakeFace(const std::optional<Fonts::FaceFile>& file, float size, bool bold, float ppu) {
    FontFace face;
    if (file) {
        face.file = file->file;
        face.faceIndex = file->faceIndex;
    }
    // At least one pixel, however small the text. Size 12.4 at 2 pixels per unit gives 24.8,
    // rounded to 25.
    face.pixelSize = std::max(1, static_cast<int>(std::lround(size * ppu)));
    face.bold = bold;
    return face;
}

class Splitter {
public:
    Splitter(const TextLayoutSettings& s, TextRasterizer& r) : _s(s), _r(r) {}

    std::vector<Piece> Split(const std::vector<RichSpan>& spans) {
        for (const RichSpan& span : spans)
            SplitSpan(span);
        // Measured only now, when no more characters can join, so a word's width is that of its
        // whole text and not a sum over characters.
        for (Piece& p : _out)
            Measure(p);
        return std::move(_out);
    }

    void Measure(Piece& p) {
        float ppu = _s.pixelsPerUnit;
        // The face is sized in pixels, so dividing by pixelsPerUnit, which must not be zero,
        // brings the result back to local units.
        p.width = p.kind == Kind::Break ? 0.0f : _r.Measure(p.face, p.text) / ppu;
        FontMetrics m = _r.Metrics(p.face);
        p.metrics = {m.ascent / ppu, m.descent / ppu, m.lineHeight / ppu};
    }

private:
    // Returns a reference to one of the two faces passed in, so they must outlive the result. A
    // character that neither face has stays with the primary.
    const FontFace& FaceFor(char32_t cp, const FontFace& primary, const FontFace& fallback) {
        if (!_s.faces.fallback || cp < 0x80 || KindOf(cp) == Kind::Space)
            return primary;
        return _r.HasGlyph(primary, cp) || !_r.HasGlyph(fallback, cp) ? primary : fallback;
    }

    void SplitSpan(const RichSpan& span) {
        float ppu = _s.pixelsPerUnit;
        const auto& primaryFile = _s.faces.primary ? _s.faces.primary : _s.faces.fallback;
        FontFace primary = MakeFace(primaryFile, span.size, span.bold, ppu);
        FontFace fallback = MakeFace(_s.faces.fallback, span.size, span.bold, ppu);
        const std::optional<Color>& color = span.color;
        for (size_t at = 0; at < span.text.size();) {
            size_t start = at;
            char32_t cp = Utf8::Next(span.text, at);
            Kind kind = KindOf(cp);
            const FontFace& face = FaceFor(cp, primary, fallback);
            std::string_view bytes(span.text.data() + start, at - start);
            // A character joins only a piece of its own kind, face and colour, so "ab cd" in one
            // span becomes Word, Space, Word. Wide and Break characters stay single.
            bool joins = !_out.empty() && (kind == Kind::Word || kind == Kind::Space) &&
                         _out.back().kind == kind && _out.back().face == face &&
                         _out.back().color == color && !_fresh;
            if (joins) {
                _out.back().text.append(bytes);
            } else {
                _out.push_back({kind, std::string(bytes), face, color, 0.0f, span.size, {}});
            }
            _fresh = false;
        }
        _fresh = true;  // a new span never joins the previous one's pieces
    }

    const TextLayoutSettings& _s;
    TextRasterizer& _r;
    std::vector<Piece> _out;
    bool _fresh = true;
};

// A word wider than the whole line is broken between its characters.
std::vector<Piece> BreakLongWords(std::vector<Piece> pieces, const TextLayoutSettings& s,
                                  Splitter& splitter) {
    std::vector<Piece> out;
    for (Piece& p : pieces) {
        if (!s.wrap || p.kind != Kind::Word || p.width <= s.rect.width) {
            out.push_back(std::move(p));
            continue;
        }
        for (size_t at = 0; at < p.text.size();) {
            size_t start = at;
            Utf8::Next(p.text, at);
            Piece c = p;
            // Marked Wide so that BreakLines can carry it down together with closing punctuation.
            // The style comes from the word, the width is measured anew.
            c.kind = Kind::Wide;
            c.text = p.text.substr(start, at - start);
            splitter.Measure(c);
            out.push_back(std::move(c));
        }
    }
    return out;
}

// Closing punctuation never starts a line: a full stop or comma that does
// not fit takes the character before it along.
bool ClosesLine(const Piece& p) {
    if (p.kind != Kind::Wide && p.kind != Kind::Word)
        return false;
    size_t at = 0;
    char32_t cp = Utf8::Next(p.text, at);
    switch (cp) {
        case 0x3001:
        case 0x3002:
        case 0x3009:
        case 0x300B:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case 0x3015:
        case 0xFF01:
        case 0xFF09:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF1A:
        case 0xFF1B:
        case 0xFF1F:
        case 0xFF5D:
            return true;
        default:
            return false;
    }
}

float LineWidth(const Line& line, const std::vector<Piece>& pieces) {
    float width = 0.0f;
    // Spaces wait here until another piece follows: a word of 30, a space of 5, a word of 20 and a
    // space of 5 give 30 + 5 + 20 = 55.
    float trailing = 0.0f;
    for (size_t i : line.pieces) {
        if (pieces[i].kind == Kind::Space) {
            trailing += pieces[i].width;
        } else {
            width += trailing + pieces[i].width;
            trailing = 0.0f;
        }
    }
    return width;
}

// Fills each line until the next piece would overflow. In a rectangle 100 wide, a line of 60 and a
// space of 5 refuse a word of 40, since 105 > 100; the line stays 60 wide and the word opens the
// next.
std::vector<Line> BreakLines(const std::vector<Piece>& pieces, const TextLayoutSettings& s) {
    std::vector<Line> lines(1);
    float trailing = 0.0f;  // spaces at the end of the current line
    bool softWrapped = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        Line* line = &lines.back();
        if (p.kind == Kind::Break) {
            // The break stays on the line it ends, so a blank line still has a piece whose metrics
            // give it a height.
            lines.back().pieces.push_back(i);
            lines.emplace_back();
            trailing = 0.0f;
            softWrapped = false;
            continue;
        }
        if (p.kind == Kind::Space) {
            if (line->pieces.empty() && softWrapped)
                continue;  // a wrapped line does not start with the break's spaces
            line->pieces.push_back(i);
            trailing += p.width;
            continue;
        }
        bool overflows = line->width + trailing + p.width > s.rect.width + 1e-3f;
        // A line whose width is still zero takes the piece whatever its size, so an oversized one
        // is placed and not wrapped again.
        if (s.wrap && overflows && line->width > 0.0f) {
            std::optional<size_t> carried;
            // With 10-wide ideographs in a rectangle 30 wide, a closing mark of 10 after three of
            // them takes the third down, and both lines become 20 wide. The old line must hold
            // more than one piece, or it would be left empty.
            if (ClosesLine(p) && trailing == 0.0f && line->pieces.size() > 1 &&
                pieces[line->pieces.back()].kind == Kind::Wide) {
                carried = line->pieces.back();
                line->pieces.pop_back();
                // Recounted rather than subtracted, because spaces before the carried piece now
                // end the line.
                line->width = LineWidth(*line, pieces);
            }
            lines.emplace_back();
            // Adding a line can move the vector's storage, so the pointer is taken again.
            line = &lines.back();
            trailing = 0.0f;
            softWrapped = true;
            if (carried) {
                line->pieces.push_back(*carried);
                line->width = pieces[*carried].width;
            }
        }
        line->pieces.push_back(i);
        line->width += trailing + p.width;
        trailing = 0.0f;
    }
    return lines;
}

void MeasureLines(std::vector<Line>& lines, const std::vector<Piece>& pieces,
                  const TextLayoutSettings& s, const FontMetrics& base, float baseSize) {
    for (Line& line : lines) {
        float size = 0.0f;
        float lineHeight = 0.0f;
        for (size_t i : line.pieces) {
            const Piece& p = pieces[i];
            line.ascent = std::max(line.ascent, p.metrics.ascent);
            line.descent = std::max(line.descent, p.metrics.descent);
            lineHeight = std::max(lineHeight, p.metrics.lineHeight);
            size = std::max(size, p.size);
        }
        if (lineHeight == 0.0f) {  // an empty line keeps the text's own height
            line.ascent = base.ascent;
            line.descent = base.descent;
            lineHeight = base.lineHeight;
            size = baseSize;
        }
        // Spacing scales with the line's largest size and is added to the last line too: height
        // 24, size 20 and spacing 10 give 24 + 2 = 26.
        line.height = lineHeight + s.lineSpacing * size / 100.0f;
    }
}

void EmitRuns(const Line& line, const std::vector<Piece>& pieces, Vector2 origin,
              TextLayoutResult& out) {
    float x = origin.x;
    TextRun* open = nullptr;
    for (size_t i : line.pieces) {
        const Piece& p = pieces[i];
        if (p.kind == Kind::Break)
            continue;
        // Pieces of different kinds or from different spans share a run when face and colour
        // match. Trailing spaces add to the run's width, though not to the line's.
        bool sameRun = open != nullptr && open->face == p.face && open->color == p.color;
        if (!sameRun) {
            out.runs.push_back(
                {"", p.face, p.color, {x, origin.y}, 0.0f, p.metrics.ascent, p.metrics.descent});
            open = &out.runs.back();
        }
        open->text += p.text;
        open->width += p.width;
        x += p.width;
    }
}

}  // namespace

TextLayoutResult Layout(const std::vector<RichSpan>& spans, const TextLayoutSettings& s,
                        TextRasterizer& rasterizer) {
    Splitter splitter(s, rasterizer);
    std::vector<Piece> pieces = BreakLongWords(splitter.Split(spans), s, splitter);
    std::vector<Line> lines = BreakLines(pieces, s);
    float baseSize = spans.empty() ? 1.0f : spans.front().size;
    // A Break piece measures as zero wide, so the probe yields just the metrics for lines without
    // pieces, such as the one after a final '\n'.
    Piece probe;
    probe.kind = Kind::Break;
    probe.face = MakeFace(s.faces.primary ? s.faces.primary : s.faces.fallback, baseSize, false,
                          s.pixelsPerUnit);
    splitter.Measure(probe);
    MeasureLines(lines, pieces, s, probe.metrics, baseSize);

    TextLayoutResult out;
    float total = 0.0f;
    for (const Line& line : lines) {
        total += line.height;
        out.size.x = std::max(out.size.x, line.width);
    }
    out.size.y = total;
    const Rect& r = s.rect;
    // y grows upwards. For a rectangle from 0 to 100 and 40 of text, the top is 100, 70 or 40.
    float top = s.vertical == VerticalAlign::Top      ? r.YMax()
                : s.vertical == VerticalAlign::Middle ? r.Center().y + total * 0.5f
                                                      : r.YMin() + total;
    for (const Line& line : lines) {
        if (s.truncate && out.lineCount > 0 && top - line.height < r.YMin() - 1e-3f)
            break;
        // The space left over is split evenly above and below: top 100, height 26, ascent 16 and
        // descent 4 leave 6, so the baseline is 100 - 3 - 16 = 81.
        float baseline = top - (line.height - line.ascent - line.descent) * 0.5f - line.ascent;
        float x = s.horizontal == HorizontalAlign::Left     ? r.XMin()
                  : s.horizontal == HorizontalAlign::Center ? r.Center().x - line.width * 0.5f
                                                            : r.XMax() - line.width;
        EmitRuns(line, pieces, {x, baseline}, out);
        top -= line.height;
        ++out.lineCount;
    }
    return out;
}

}  // namespace Engine::TextLayout
