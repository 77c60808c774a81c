/*
 * Decides whether sheet text can stand as an identifier, namespace or file name in generated code,
 * and prepares text for comparison and messages. The checks share two ASCII character tests and
 * report by return value, so throwing is left to the caller. NamespaceCode only rewrites
 * separators; IsNamespace is the check that belongs with it.
 */
#include "framework/datagen/SourceNames.h"

#include <algorithm>
#include <iterator>

namespace Vexil::Util::DataControl::SourceNames {
namespace {

// Every keyword and alternative token of C++20; none can name a field.
constexpr std::string_view KEYWORDS[] = {
    "alignas",       "alignof",     "and",
    "and_eq",        "asm",         "auto",
    "bitand",        "bitor",       "bool",
    "break",         "case",        "catch",
    "char",          "char8_t",     "char16_t",
    "char32_t",      "class",       "compl",
    "concept",       "const",       "consteval",
    "constexpr",     "constinit",   "const_cast",
    "continue",      "co_await",    "co_return",
    "co_yield",      "decltype",    "default",
    "delete",        "do",          "double",
    "dynamic_cast",  "else",        "enum",
    "explicit",      "export",      "extern",
    "false",         "float",       "for",
    "friend",        "goto",        "if",
    "inline",        "int",         "long",
    "mutable",       "namespace",   "new",
    "noexcept",      "not",         "not_eq",
    "nullptr",       "operator",    "or",
    "or_eq",         "private",     "protected",
    "public",        "register",    "reinterpret_cast",
    "requires",      "return",      "short",
    "signed",        "sizeof",      "static",
    "static_assert", "static_cast", "struct",
    "switch",        "template",    "this",
    "thread_local",  "throw",       "true",
    "try",           "typedef",     "typeid",
    "typename",      "union",       "unsigned",
    "using",         "virtual",     "void",
    "volatile",      "wchar_t",     "while",
    "xor",           "xor_eq",
};

// Counts '_' as a letter, which is how the identifier and file name checks come to accept it.
// Plain ranges keep the answer independent of the locale and reject the bytes of non-ASCII text.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    // An empty part is found in every text, so it gives true.
    return Lower(text).find(Lower(part)) != std::string::npos;
}

bool IsKeyword(std::string_view text) {
    // The comparison is exact and case-sensitive: "class" is a keyword, "Class" is not and may
    // name a field.
    return std::find(std::begin(KEYWORDS), std::end(KEYWORDS), text) != std::end(KEYWORDS);
}

bool IsIdentifier(std::string_view text) {
    if (text.empty() || !IsLetter(text.front()))
        return false;
    for (char c : text) {
        if (!IsLetter(c) && !IsDigit(c))
            return false;
    }
    // Names with "__" or a leading '_' and capital are the compiler's own.
    if (text.find("__") != std::string_view::npos ||
        (text.size() > 1 && text[0] == '_' && text[1] >= 'A' && text[1] <= 'Z'))
        return false;
    return !IsKeyword(text);
}

std::string NamespaceCode(std::string_view text) {
    std::string code;
    for (char c : text) {
        if (c == '.')
            code += "::";
        else
            code.push_back(c);
    }
    return code;
}

bool IsNamespace(std::string_view text) {
    // "::" is folded into "." first so that one split serves both spellings, even mixed as in
    // "A.B::C". A single ':' is kept and then fails as part of an identifier.
    std::string dotted;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "::") {
            dotted.push_back('.');
            ++i;
        } else {
            dotted.push_back(text[i]);
        }
    }
    size_t start = 0;
    while (true) {
        size_t end = dotted.find('.', start);
        // On the last part end is npos, and substr cuts the oversized count to what remains. Empty
        // text, "A..B" and "A." each produce an empty part, which IsIdentifier rejects.
        std::string_view part = std::string_view(dotted).substr(start, end - start);
        if (!IsIdentifier(part))
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

bool IsPlainFileName(std::string_view text) {
    // ".." is refused anywhere, so "a..b" fails although it could not leave a folder; single dots
    // inside a name, as before an extension, pass.
    if (text.empty() || text == "." || text.find("..") != std::string_view::npos)
        return false;
    for (char c : text) {
        if (!IsLetter(c) && !IsDigit(c) && c != '-' && c != '.')
            return false;
    }
    return true;
}

std::string Quote(std::string_view text) {
    constexpr size_t LIMIT = 60;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (size_t i = 0; i < text.size() && i < LIMIT; ++i) {
        // Without the unsigned conversion, bytes of non-ASCII text could be negative where char is
        // signed, pass for control characters and index HEX below zero. As it is they are copied
        // unchanged, while a tab (0x09) becomes \x09.
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            quoted += "\\x";
            quoted += HEX[c >> 4];
            quoted += HEX[c & 0xf];
        } else {
            quoted += static_cast<char>(c);
        }
    }
    // The limit counts bytes read, not written, so escapes can make the result longer than 60. The
    // dots appear from 61 bytes on, inside the closing quote.
    if (text.size() > LIMIT)
        quoted += "...";
    return quoted + "\"";
}

}  // namespace Vexil::Util::DataControl::SourceNames
