/*
 * Decides which font files a text draws with, checking that they exist and falling back from one
 * system font to the other. Resolve is the centre: it takes a Font or null and returns up to two
 * faces that are present. The paths, the cached file checks, the warnings already given and the
 * two shared Font assets live in one state that is rebuilt on a static reset.
 */
#include "engine/ui/Fonts.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace Engine::Fonts {
namespace {

struct FontState {
    bool registered = false;
    FaceFile latin{DEJAVU_SANS, 0};
    FaceFile cjk{NOTO_SANS_CJK, NOTO_SANS_CJK_TC_FACE};
    std::map<std::string, bool> exists;
    std::set<std::string> warned;
    std::shared_ptr<Font> latinFont;
    std::shared_ptr<Font> cjkFont;
};

FontState& Raw() {
    static FontState state;
    return state;
}

FontState& State() {
    FontState& state = Raw();
    if (!state.registered) {
        state.registered = true;
        StaticReset::Register("Engine.Fonts", [] { Raw() = FontState{}; });
    }
    return state;
}

// Caches misses as well as hits, so a file that appears or vanishes later goes unnoticed until the
// state is reset. The error_code overload makes a failed lookup count as not found instead of
// throwing.
bool Exists(const std::string& file) {
    auto& cache = State().exists;
    auto it = cache.find(file);
    if (it != cache.end())
        return it->second;
    std::error_code ec;
    bool found = !file.empty() && std::filesystem::is_regular_file(file, ec);
    cache[file] = found;
    return found;
}

void WarnOnce(const std::string& file, const std::string& text) {
    if (State().warned.insert(file).second)
        Log::Warning(text);
}

// The catalogue's fonts are links to the system's, so the file name tells
// which of the two a face is.
FaceFile OtherSystemFont(const FaceFile& face) {
    auto& s = State();
    auto name = [](const std::string& f) { return std::filesystem::path(f).filename(); };
    // Any face that is not the CJK file, including a third font, gets the CJK font as its partner.
    return name(face.file) == name(s.cjk.file) ? s.latin : s.cjk;
}

std::shared_ptr<Font> MakeFont(const FaceFile& face, const FaceFile& fallback, const char* name) {
    auto font = std::make_shared<Font>();
    font->SetName(name);
    font->file = face.file;
    font->faceIndex = face.faceIndex;
    // The fallback is a bare Font with no fallback of its own, so the chain is one step deep.
    font->fallback = std::make_shared<Font>();
    font->fallback->file = fallback.file;
    font->fallback->faceIndex = fallback.faceIndex;
    return font;
}

}  // namespace

// With both files present, both faces are returned. With only the fallback present, it moves into
// primary and fallback stays empty; with only the primary present, it is returned alone and
// without a warning. With neither, both are empty, so callers must check primary before using it.
Resolved Resolve(const Font* font) {
    auto& s = State();
    FaceFile primary = font != nullptr ? FaceFile{font->file, font->faceIndex} : s.latin;
    FaceFile fallback = font != nullptr && font->fallback
                            ? FaceFile{font->fallback->file, font->fallback->faceIndex}
                            : OtherSystemFont(primary);
    bool hasPrimary = Exists(primary.file);
    bool hasFallback = Exists(fallback.file);
    Resolved out;
    if (hasPrimary) {
        out.primary = primary;
        // Equality covers file and face index, so two faces of one collection can still back each
        // other up, while an identical pair is reduced to one.
        if (hasFallback && !(fallback == primary))
            out.fallback = fallback;
        return out;
    }
    if (hasFallback) {
        WarnOnce(primary.file,
                 "The font " + primary.file + " is missing; texts use " + fallback.file + ".");
        out.primary = fallback;
        return out;
    }
    WarnOnce(primary.file, "Neither the font " + primary.file + " nor its fallback " +
                               fallback.file + " exists; texts cannot be drawn.");
    return out;
}

std::shared_ptr<Font> Latin() {
    auto& s = State();
    if (!s.latinFont)
        s.latinFont = MakeFont(s.latin, s.cjk, "DejaVuSans");
    return s.latinFont;
}

std::shared_ptr<Font> TraditionalChinese() {
    auto& s = State();
    if (!s.cjkFont)
        s.cjkFont = MakeFont(s.cjk, s.latin, "NotoSansCJK-TC");
    return s.cjkFont;
}

void OverrideSystemFonts(const std::string& latin, const std::string& cjk, int cjkFace) {
    auto& s = State();
    s.latin = latin.empty() ? FaceFile{DEJAVU_SANS, 0} : FaceFile{latin, 0};
    s.cjk = cjk.empty() ? FaceFile{NOTO_SANS_CJK, NOTO_SANS_CJK_TC_FACE} : FaceFile{cjk, cjkFace};
    // Dropping the cached assets makes the next Latin or TraditionalChinese call build from the
    // new paths. Font pointers already handed out keep the old ones.
    s.latinFont.reset();
    s.cjkFont.reset();
}

}  // namespace Engine::Fonts
