/*
 * Turns a parsed JSON description into SpriteArt records ready for drawing, and throws at the
 * first mistake. ReadDescriptions makes one Reader per sprite and applies ReadLook to the same
 * record first with the style, if one is named, and then with the sprite itself, so the second
 * pass overrides or adds to the first. In both passes the sprite object supplies the parameters.
 * The value readers resolve a parameter before they check its type, so a wrong parameter is
 * reported at the field that used it. PlainText runs last because it needs the size and text
 * placement those passes settled.
 */
#include "tools/artgen/ArtDescription.h"

#include <regex>
#include <stdexcept>

namespace ArtGen {
namespace {

using nlohmann::json;

// Gives -1 for a character that is not a hex digit; ParseColor tests for it before combining two
// digits.
int Hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Carries the file and sprite names so that Fail can build a full message from deep inside a
// nested read. The file member is a reference, so the string given to ReadDescriptions has to
// outlive the Reader.
struct Reader {
    const std::string& file;
    std::string sprite;

    [[noreturn]] void Fail(const std::string& field, const std::string& why) const {
        throw std::runtime_error(file + ": sprite '" + sprite + "', " + field + ": " + why);
    }

    // "$name" takes the sprite's parameter of that name.
    json Resolve(const json& value, const json& params, const std::string& field) const {
        if (value.is_string() && !value.get<std::string>().empty() &&
            value.get<std::string>()[0] == '$') {
            std::string key = value.get<std::string>().substr(1);
            if (!params.contains(key))
                Fail(field, "the style asks for '" + key + "', which the sprite does not give");
            // The value is returned as found, without a second lookup: if "primary" itself holds
            // "$other", Color receives the text "$other" and refuses it.
            return params.at(key);
        }
        return value;
    }

    Rgba Color(const json& raw, const json& params, const std::string& field) const {
        json v = Resolve(raw, params, field);
        Rgba c;
        if (!v.is_string() || !ParseColor(v.get<std::string>(), c))
            Fail(field, "'" + v.dump() + "' is not a colour (#RRGGBB or #RRGGBBAA)");
        return c;
    }

    float Number(const json& raw, const json& params, const std::string& field) const {
        json v = Resolve(raw, params, field);
        if (!v.is_number())
            Fail(field, "'" + v.dump() + "' is not a number");
        return v.get<float>();
    }

    std::array<float, 2> Pair(const json& raw, const json& params, const std::string& field) const {
        json v = Resolve(raw, params, field);
        if (!v.is_array() || v.size() != 2)
            Fail(field, "'" + v.dump() + "' is not a pair [x, y]");
        // Each element goes through Number and so may be a parameter of its own: ["$x", 30] works
        // as well as one "$center" for the whole pair.
        return {Number(v[0], params, field), Number(v[1], params, field)};
    }

    Shape ReadShape(const json& j, const json& params, const std::string& field) const {
        if (!j.is_object() || !j.contains("shape"))
            Fail(field, "a shape is an object with a \"shape\"");
        // A "shape" that is not a string becomes an empty kind and ends in the unknown shape
        // message below.
        std::string kind = j.at("shape").is_string() ? j.at("shape").get<std::string>() : "";
        Shape s;
        if (kind == "rect") {
            s.kind = Shape::Kind::Rect;
            // A missing "rect" turns into null here, so the array check reports it with the sprite
            // and field. The defaults for a circle's radius, an ellipse's radii and a polygon's
            // points work the same way.
            json r = Resolve(j.value("rect", json()), params, field + ".rect");
            if (!r.is_array() || r.size() != 4)
                Fail(field + ".rect", "a rectangle is [x, y, width, height]");
            s.points = {{Number(r[0], params, field), Number(r[1], params, field)},
                        {Number(r[2], params, field), Number(r[3], params, field)}};
            s.radius =
                j.contains("radius") ? Number(j.at("radius"), params, field + ".radius") : 0.0f;
        } else if (kind == "circle" || kind == "ellipse") {
            s.kind = kind == "circle" ? Shape::Kind::Circle : Shape::Kind::Ellipse;
            if (!j.contains("center"))
                Fail(field, "a " + kind + " needs a \"center\"");
            auto centre = Pair(j.at("center"), params, field + ".center");
            std::array<float, 2> radii{};
            if (kind == "circle") {
                // A circle is stored as an ellipse with two equal radii, so that drawing can treat
                // both alike: radius 20 gives radii {20, 20}.
                float r = Number(j.value("radius", json()), params, field + ".radius");
                radii = {r, r};
            } else {
                radii = Pair(j.value("radii", json()), params, field + ".radii");
            }
            s.points = {centre, radii};
        } else if (kind == "polygon") {
            s.kind = Shape::Kind::Polygon;
            json pts = Resolve(j.value("points", json()), params, field + ".points");
            if (!pts.is_array() || pts.size() < 3)
                Fail(field + ".points", "a polygon needs at least three points");
            for (const json& p : pts)
                s.points.push_back(Pair(p, params, field + ".points"));
        } else {
            Fail(field, "unknown shape '" + kind + "' (rect, circle, ellipse or polygon)");
        }
        if (j.contains("fill"))
            s.fill = Color(j.at("fill"), params, field + ".fill");
        if (j.contains("outline")) {
            s.outline = Color(j.at("outline"), params, field + ".outline");
            // An outline without a width gets 2 pixels; Shape's own default of 0 would make
            // DrawShape skip it.
            s.outlineWidth = j.contains("outlineWidth")
                                 ? Number(j.at("outlineWidth"), params, field + ".outlineWidth")
                                 : 2.0f;
        }
        if (!s.fill && !s.outline)
            Fail(field, "a shape needs a fill or an outline");
        return s;
    }

    // Starts from the label already in out and replaces just the fields this look gives. Over a
    // style label at [48, 80] with size 28, a sprite's { "size": 20 } keeps the place and changes
    // the size. A plain string is left for PlainText.
    void ReadText(const json& look, const json& params, const std::string& name,
                  std::optional<Label>& out) const {
        if (!look.contains(name) || !look.at(name).is_object())
            return;
        const json& l = look.at(name);
        Label label = out.value_or(Label{});
        if (l.contains("at"))
            label.at = Pair(l.at("at"), params, name + ".at");
        if (l.contains("size"))
            label.size = Number(l.at("size"), params, name + ".size");
        if (l.contains("color"))
            label.color = Color(l.at("color"), params, name + ".color");
        if (l.contains("text"))
            label.text = Resolve(l.at("text"), params, name + ".text").get<std::string>();
        out = label;
    }

    void ReadLook(const json& look, const json& params, SpriteArt& out) const {
        if (look.contains("size")) {
            auto size = Pair(look.at("size"), params, "size");
            // The cast drops the fraction: 96.7 becomes 96, and 0.5 becomes 0, which the size
            // check in ReadDescriptions refuses.
            out.width = static_cast<int>(size[0]);
            out.height = static_cast<int>(size[1]);
        }
        if (look.contains("background"))
            out.background = Color(look.at("background"), params, "background");
        if (look.contains("shapes")) {
            const json& shapes = look.at("shapes");
            if (!shapes.is_array())
                Fail("shapes", "shapes are a list");
            for (size_t i = 0; i < shapes.size(); ++i)
                out.shapes.push_back(
                    ReadShape(shapes[i], params, "shapes[" + std::to_string(i) + "]"));
        }
        ReadText(look, params, "label", out.label);
        ReadText(look, params, "badge", out.badge);
    }
};

// A sprite's text given as a plain string, placed where its style puts it
// (the middle when the style places none).
void PlainText(const json& sprite, const char* name, const SpriteArt& art,
               std::optional<Label>& out) {
    if (!sprite.contains(name) || !sprite.at(name).is_string())
        return;
    Label label = out.value_or(Label{});
    label.text = sprite.at(name).get<std::string>();
    // Reached when neither look gave a label object. It needs the final size: on a 96 x 128 sprite
    // the text is centred at (48, 64).
    if (!out)
        label.at = {art.width / 2.0f, art.height / 2.0f};
    out = label;
}

}  // namespace

// Leaves out untouched on failure, since it is assigned after the last pair of digits has passed.
// "#3A7BD5" has (7 - 1) / 2 = 3 pairs; the first is 3 * 16 + 10 = 58, about 0.227, and alpha keeps
// its preset 1. Nine characters give a fourth pair, which replaces that alpha.
bool ParseColor(const std::string& text, Rgba& out) {
    if (text.size() != 7 && text.size() != 9)
        return false;
    if (text[0] != '#')
        return false;
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        int hi = Hex(text[1 + i * 2]);
        int lo = Hex(text[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return false;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

std::vector<SpriteArt> ReadDescriptions(const json& doc, const std::string& file) {
    if (!doc.is_object() || !doc.contains("sprites") || !doc.at("sprites").is_array())
        throw std::runtime_error(file + ": a description file holds a \"sprites\" list");
    json styles = doc.value("styles", json::object());
    static const std::regex NAME("[A-Za-z0-9_\\-]+");
    std::vector<SpriteArt> out;
    for (const json& s : doc.at("sprites")) {
        Reader reader{file, s.is_object() ? s.value("name", std::string()) : std::string()};
        // The whole name must match, so an empty one fails too. The name later becomes a file name
        // in the output folder, and the pattern keeps slashes and dots out of it.
        if (!s.is_object() || !std::regex_match(reader.sprite, NAME))
            reader.Fail("name", "every sprite needs a name of letters, digits, '_' and '-'");
        SpriteArt art;
        art.name = reader.sprite;
        art.source = file;
        if (s.contains("style")) {
            std::string style = s.at("style").get<std::string>();
            if (!styles.contains(style))
                reader.Fail("style", "no style named '" + style + "'");
            reader.ReadLook(styles.at(style), s, art);
        }
        reader.ReadLook(s, s, art);
        PlainText(s, "label", art, art.label);
        PlainText(s, "badge", art, art.badge);
        // Checked after both passes because the size may come from the style or the sprite. A size
        // given in neither is still 0 and fails here.
        if (art.width <= 0 || art.height <= 0 || art.width > 4096 || art.height > 4096)
            reader.Fail("size", "a sprite needs a size from 1 to 4096 pixels a side");
        out.push_back(std::move(art));
    }
    return out;
}

}  // namespace ArtGen
