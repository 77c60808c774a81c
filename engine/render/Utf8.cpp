/*
 * Decodes and encodes UTF-8 one code point at a time and tells which code points count as wide.
 * Next moves on by at least one byte whatever it reads, so a loop over damaged text still ends.
 */
#include "engine/render/Utf8.h"

namespace Engine::Utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

// The caller must keep `at` below text.size(), since the lead byte is read before any check.
char32_t Next(std::string_view text, size_t& at) {
    auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's top bits give the length: 0xE2 >> 4 is 0xE, so 3 bytes. A stray continuation
    // byte such as 0x80 matches no case and gives 0.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
        ++at;
        return REPLACEMENT;
    }
    char32_t cp = length == 1   ? lead
                  : length == 2 ? (lead & 0x1F)
                  : length == 3 ? (lead & 0x0F)
                                : (lead & 0x07);
    for (int i = 1; i < length; ++i) {
        auto c = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
        if (!IsContinuation(c)) {
            // Skips the lead byte only, so the byte that broke the sequence is tried as a lead
            // itself.
            ++at;
            return REPLACEMENT;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    at += static_cast<size_t>(length);
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // 0xE9 becomes C3 A9: the upper bits go in the lead byte, the low six in the next.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The ranges include both ends; 0xFF60 is wide and 0xFF61 is not.
bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace Engine::Utf8
