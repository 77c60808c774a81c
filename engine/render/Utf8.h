#pragma once
// UTF-8 decoding for text layout. Broken sequences decode as U+FFFD one byte
// at a time, so damaged text shows a mark instead of stopping the layout.
#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Decodes the code point at `at` and advances `at` past it.
char32_t Next(std::string_view text, size_t& at);
void Append(std::string& out, char32_t codePoint);
// Ideographs, kana and full-width forms: text that may break between any
// two characters and is drawn about one em wide.
bool IsWide(char32_t codePoint);

}  // namespace Engine::Utf8
