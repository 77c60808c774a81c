#pragma once
// The fonts texts are drawn with: Debian's DejaVu Sans for Latin text and
// Noto Sans CJK (its Traditional Chinese face) for Chinese. Each covers what
// the other lacks, glyph by glyph. A missing font file falls back to the
// other font, with one warning per missing file.
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Font;

namespace Fonts {

inline constexpr const char* DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* NOTO_SANS_CJK =
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
inline constexpr int NOTO_SANS_CJK_TC_FACE = 3;  // "Noto Sans CJK TC" in the collection

struct FaceFile {
    std::string file;
    int faceIndex = 0;
    bool operator==(const FaceFile&) const = default;
};

// What a font draws with on this machine: the face tried first and the one
// for glyphs it lacks. Either may be absent when its file is.
struct Resolved {
    std::optional<FaceFile> primary;
    std::optional<FaceFile> fallback;
};

// A null font means the default (DejaVu Sans, then Noto Sans CJK TC).
Resolved Resolve(const Font* font);

// Font assets for the two Debian fonts, each with the other as fallback.
std::shared_ptr<Font> Latin();
std::shared_ptr<Font> TraditionalChinese();

// Tests point the two system fonts elsewhere (empty restores them).
void OverrideSystemFonts(const std::string& latin, const std::string& cjk, int cjkFace);

}  // namespace Fonts
}  // namespace Engine
