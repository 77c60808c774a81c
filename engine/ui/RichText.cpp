/*
 * Turns text with bold, colour and size tags into spans of one style each. Parse scans for tags
 * and hands each body to ApplyTag, which updates the stacks of open styles; Append then stores the
 * text before the tag in the style that held until then. Tags that are unknown or have a bad value
 * stay in the text as written.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>

namespace Engine::RichText {
namespace {

// The style in force at one point; an empty colour means that no colour tag is open.
struct Style {
    float size;
    bool bold;
    std::optional<Color> color;
};

// Sizes and colours are stacks so that a closing tag restores the outer value. Bold needs only a
// count of open tags.
struct Stacks {
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors;
    int bold = 0;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative char values, which UTF-8 bytes can be.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool ParseNumber(std::string_view s, float& out) {
    if (s.empty())
        return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up, so "12x" is refused.
    return ec == std::errc() && ptr == s.data() + s.size();
}

bool ParseSize(std::string_view v, float current, float base, float& out) {
    v = Unquote(v);
    if (v.empty())
        return false;
    float n = 0;
    if (v.back() == '%') {
        if (!ParseNumber(v.substr(0, v.size() - 1), n))
            return false;
        // A percentage is of the base size, while a sign is relative to the current one. With base
        // 20 and current 30, "150%" gives 30, "+4" gives 34 and "18px" gives 18.
        out = base * n / 100.0f;
    } else if (v.front() == '+' || v.front() == '-') {
        if (!ParseNumber(v.substr(1), n))
            return false;
        out = current + (v.front() == '+' ? n : -n);
    } else {
        if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px")
            v = v.substr(0, v.size() - 2);
        if (!ParseNumber(v, n))
            return false;
        out = n;
    }
    return out > 0.0f;
}

// Applies a tag body ("b", "/color", "size=18"); false when it is no tag of ours.
bool ApplyTag(std::string_view body, float baseSize, Stacks& st) {
    size_t eq = body.find('=');
    std::string name = Lower(body.substr(0, eq));
    std::string_view value =
        eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
    bool hasValue = eq != std::string_view::npos;
    if (name == "b" && !hasValue) {
        ++st.bold;
    } else if (name == "/b" && !hasValue) {
        // A closing tag with nothing open is still accepted, so it vanishes from the text without
        // effect; the same holds for colour and size.
        st.bold = st.bold > 0 ? st.bold - 1 : 0;
    } else if (name == "color" && hasValue) {
        Color c;
        // Returning before the push leaves the stacks as they were, so a refused tag changes no
        // style.
        if (!TryParseColor(value, c))
            return false;
        st.colors.push_back(c);
    } else if (name == "/color" && !hasValue) {
        if (!st.colors.empty())
            st.colors.pop_back();
    } else if (name == "size" && hasValue) {
        float current = st.sizes.empty() ? baseSize : st.sizes.back();
        float size = 0;
        if (!ParseSize(value, current, baseSize, size))
            return false;
        st.sizes.push_back(size);
    } else if (name == "/size" && !hasValue) {
        if (!st.sizes.empty())
            st.sizes.pop_back();
    } else {
        return false;
    }
    return true;
}

void Append(std::vector<RichSpan>& out, std::string_view text, const Style& style) {
    if (text.empty())
        return;
    // Joins neighbours of equal style: "a<b></b>b" becomes the single span "ab".
    if (!out.empty() && out.back().size == style.size && out.back().bold == style.bold &&
        out.back().color == style.color) {
        out.back().text.append(text);
        return;
    }
    out.push_back({std::string(text), style.size, style.bold, style.color});
}

}  // namespace

bool TryParseColor(std::string_view value, Color& out) {
    std::string v = Lower(Unquote(value));
    static const struct {
        const char* name;
        Color color;
    } NAMED[] = {{"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
                 {"blue", {0, 0, 1, 1}},          {"white", {1, 1, 1, 1}},
                 {"black", {0, 0, 0, 1}},         {"yellow", {1, 1, 0, 1}},
                 {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
                 {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
    for (const auto& n : NAMED) {
        if (v == n.name) {
            out = n.color;
            return true;
        }
    }
    if (v.size() == 4 || v.size() == 5) {  // #RGB, #RGBA: each digit doubled
        std::string wide = "#";
        // Turns "#f80" into "#ff8800".
        for (size_t i = 1; i < v.size(); ++i)
            wide += std::string(2, v[i]);
        v = wide;
    }
    return Color::TryParseHtml(v.c_str(), out);
}

std::vector<RichSpan> Parse(std::string_view text, float baseSize, bool baseBold, bool richText) {
    std::vector<RichSpan> out;
    Stacks st;
    auto style = [&] {
        return Style{st.sizes.empty() ? baseSize : st.sizes.back(), baseBold || st.bold > 0,
                     st.colors.empty() ? std::optional<Color>() : st.colors.back()};
    };
    size_t plainStart = 0;
    size_t at = 0;
    // Without rich text the loop is skipped and the whole text becomes one span.
    while (richText && at < text.size()) {
        size_t open = text.find('<', at);
        if (open == std::string_view::npos)
            break;
        size_t close = text.find('>', open + 1);
        size_t nextOpen = text.find('<', open + 1);
        // No '>' (or another '<' first): an unclosed tag, shown as text.
        if (close == std::string_view::npos ||
            (nextOpen != std::string_view::npos && nextOpen < close)) {
            // Steps past this '<' alone, so a real tag after it is still found: in "a < b <b>c"
            // only the "c" turns bold.
            at = open + 1;
            continue;
        }
        // Taken before ApplyTag changes the stacks, as the waiting text belongs to the old style.
        Style before = style();
        if (ApplyTag(text.substr(open + 1, close - open - 1), baseSize, st)) {
            Append(out, text.substr(plainStart, open - plainStart), before);
            // Moves only past accepted tags; a refused one stays part of the waiting text.
            plainStart = close + 1;
        }
        at = close + 1;
    }
    Append(out, text.substr(plainStart), style());
    return out;
}

std::string StripTags(std::string_view text) {
    std::string out;
    // Joins the text of the spans and drops their styles, so tags that ApplyTag refuses remain in
    // the result.
    for (const RichSpan& s : Parse(text, 1.0f, false, true))
        out += s.text;
    return out;
}

}  // namespace Engine::RichText
