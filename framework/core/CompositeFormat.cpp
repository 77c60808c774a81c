/*
 * Expands a template such as "{0,6:F2}" by copying literal text and replacing each braced item
 * with an argument's text. CompositeFormat drives the scan; ReadItem parses one item and moves the
 * shared position past its closing brace, FormatOne picks a formatter by the argument's stored
 * type, and Aligned pads the outcome. Fixed does the rounding for the N, F and custom forms of
 * integers and floating values alike. Malformed templates end in a FormatError, not in partial
 * text.
 */
#include "framework/core/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace VexilFramework::Util {
namespace {

const char* const BAD_FORMAT = "Input string was not in a correct format.";
const char* const BAD_INDEX =
    "Index (zero based) must be greater than or equal to zero and less than the size of the "
    "argument list.";
const char* const BAD_SPECIFIER = "Format specifier was invalid.";

// std::to_chars gives the fewest digits that read back as the same double, so 0.1 stays "0.1". Its
// lowercase exponent mark is raised afterwards: 1e20 comes out as "1E+20".
std::string Shortest(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value);
    std::string out(text, result.ptr);
    for (char& c : out) {
        if (c == 'e')
            c = 'E';
    }
    return out;
}

// Rounds half away from zero on the exact decimal digits, as the game's
// original number texts do (2.25 with one decimal is 2.3).
std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value))
        return Shortest(value);
    // Twenty spare decimals keep snprintf's own rounding away from the digit that decides here;
    // asking it for one decimal directly would usually turn 2.25 into 2.2.
    int extra = decimals + 20;
    // The first call only measures, since a large value can need hundreds of digits. The sign is
    // left off so that the carry below meets only digits and the point.
    int size = std::snprintf(nullptr, 0, "%.*f", extra, std::fabs(value));
    std::vector<char> buffer(static_cast<size_t>(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", extra, std::fabs(value));
    std::string digits(buffer.data());
    size_t point = digits.find('.');
    bool roundUp = digits[point + 1 + static_cast<size_t>(decimals)] >= '5';
    digits.resize(decimals == 0 ? point : point + 1 + static_cast<size_t>(decimals));
    if (roundUp) {
        // Carries from the right, stepping over the point: 9.96 with one decimal is cut to 9.9,
        // both nines become 0 and a leading 1 gives 10.0.
        size_t i = digits.size();
        while (i-- > 0) {
            if (digits[i] == '.')
                continue;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0)
                digits.insert(0, 1, '1');
        }
    }
    // A value that rounds to zero loses its sign, so -0.04 with one decimal is "0.0".
    bool zero = digits.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !zero) ? "-" + digits : digits;
}

// Inserts "," between groups of three integer digits.
std::string Grouped(const std::string& number) {
    size_t start = number[0] == '-' ? 1 : 0;
    size_t end = number.find('.');
    if (end == std::string::npos)
        end = number.size();
    std::string out = number.substr(0, start);
    for (size_t i = start; i < end; ++i) {
        out += number[i];
        // A comma follows a digit when a multiple of three digits is still to come: 1234567 breaks
        // after the 1 and the 4, and the last digit gets none.
        size_t left = end - i - 1;
        if (left > 0 && left % 3 == 0)
            out += ',';
    }
    return out + number.substr(end);
}

// The letter is skipped and the rest must be one number: "F3" gives 3, "F" gives the fallback,
// while "F3x" and "F100" throw.
int Precision(std::string_view format, int fallback) {
    if (format.size() <= 1)
        return fallback;
    int digits = 0;
    auto [ptr, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), digits);
    if (ec != std::errc() || ptr != format.data() + format.size() || digits > 99)
        throw FormatError(BAD_SPECIFIER);
    return digits;
}

// Zeros go between the sign and the digits, and the sign is not counted, so -5 with a minimum of 3
// is -005.
std::string PadDigits(std::string digits, int minimum) {
    bool negative = !digits.empty() && digits[0] == '-';
    if (negative)
        digits.erase(0, 1);
    if (static_cast<int>(digits.size()) < minimum)
        digits.insert(0, static_cast<size_t>(minimum) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

// Patterns of 0, #, "," and "." ("#,##0", "0.0#", "00").
std::string CustomNumber(double value, std::string_view pattern) {
    size_t point = pattern.find('.');
    std::string_view integral = pattern.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    int minInt = 0;
    for (char c : integral)
        minInt += c == '0' ? 1 : 0;
    int minFrac = 0;
    int maxFrac = 0;
    for (char c : fraction) {
        minFrac += c == '0' ? 1 : 0;
        maxFrac += (c == '0' || c == '#') ? 1 : 0;
    }
    // Rounds to the most decimals allowed, then drops zeros down to the required ones: "0.0#"
    // turns 2.5 into 2.50 and then 2.5, and "0.##" turns 3 into 3.00 and then 3.
    std::string out = Fixed(value, maxFrac);
    if (maxFrac > minFrac) {
        size_t keep = out.find('.') + 1 + static_cast<size_t>(minFrac);
        while (out.size() > keep && out.back() == '0')
            out.pop_back();
        if (out.back() == '.')
            out.pop_back();
    }
    size_t intEnd = out.find('.');
    std::string head = PadDigits(out.substr(0, intEnd), minInt);
    // Without a required integer digit the lone zero goes, so "#.##" shows 0.5 as .5 and -0.5 as
    // -.5.
    if (head == "0" && minInt == 0)
        head.clear();
    if (head == "-0" && minInt == 0)
        head = "-";
    std::string tail = intEnd == std::string::npos ? std::string() : out.substr(intEnd);
    if (integral.find(',') != std::string_view::npos && !head.empty())
        head = Grouped(head);
    std::string result = head + tail;
    return result.empty() ? "0" : result;
}

bool IsCustomPattern(std::string_view format) {
    return format.find_first_not_of("0#,.") == std::string_view::npos;
}

// isUnsigned says which of the two values counts, so a large uint64_t reaches the plain, D and X
// forms without passing through int64_t.
std::string FormatInteger(int64_t value, bool isUnsigned, uint64_t unsignedValue,
                          std::string_view format) {
    std::string plain = isUnsigned ? std::to_string(unsignedValue) : std::to_string(value);
    if (format.empty())
        return plain;
    double asDouble = isUnsigned ? static_cast<double>(unsignedValue) : static_cast<double>(value);
    switch (format[0]) {
        case 'D':
        case 'd':
            return PadDigits(plain, Precision(format, 0));
        case 'G':
        case 'g':
            return plain;
        case 'N':
        case 'n':
            return Grouped(Fixed(asDouble, Precision(format, 2)));
        case 'F':
        case 'f':
            return Fixed(asDouble, Precision(format, 2));
        case 'X':
        case 'x': {
            char text[32];
            auto bits = isUnsigned ? unsignedValue : static_cast<uint64_t>(value);
            std::snprintf(text, sizeof text, format[0] == 'X' ? "%llX" : "%llx",
                          static_cast<unsigned long long>(bits));
            return PadDigits(text, Precision(format, 0));
        }
        default:
            break;
    }
    if (IsCustomPattern(format))
        return CustomNumber(asDouble, format);
    throw FormatError(BAD_SPECIFIER);
}

std::string FormatDouble(double value, std::string_view format) {
    if (format.empty())
        return Shortest(value);
    switch (format[0]) {
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            return Shortest(value);
        case 'N':
        case 'n':
            return Grouped(Fixed(value, Precision(format, 2)));
        case 'F':
        case 'f':
            return Fixed(value, Precision(format, 2));
        default:
            break;
    }
    if (IsCustomPattern(format))
        return CustomNumber(value, format);
    throw FormatError(BAD_SPECIFIER);
}

// Numbers obey the format; bool, text and empty arguments ignore it, even one that a number would
// refuse.
std::string FormatOne(const FormatArg& argument, std::string_view format) {
    if (const auto* i = std::get_if<int64_t>(&argument))
        return FormatInteger(*i, false, 0, format);
    if (const auto* u = std::get_if<uint64_t>(&argument))
        return FormatInteger(0, true, *u, format);
    if (const auto* d = std::get_if<double>(&argument))
        return FormatDouble(*d, format);
    return FormatArgText(argument);
}

// One parsed placeholder. A negative alignment means left-aligned, and format is a view into the
// caller's string, so an Item must not outlive that string.
struct Item {
    size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

size_t ReadNumber(std::string_view format, size_t& pos) {
    size_t start = pos;
    size_t value = 0;
    while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
        value = value * 10 + static_cast<size_t>(format[pos] - '0');
        // Checked after each digit, so a long run of digits throws well before size_t could
        // overflow, and the later cast of a width to int fits.
        if (value > 1000000)
            throw FormatError(BAD_FORMAT);
        ++pos;
    }
    if (pos == start)
        throw FormatError(BAD_FORMAT);
    return value;
}

void SkipSpaces(std::string_view format, size_t& pos) {
    while (pos < format.size() && format[pos] == ' ')
        ++pos;
}

// Reads "{index[,alignment][:format]}" with pos just past the "{".
Item ReadItem(std::string_view format, size_t& pos) {
    Item item;
    item.index = ReadNumber(format, pos);
    SkipSpaces(format, pos);
    if (pos < format.size() && format[pos] == ',') {
        ++pos;
        SkipSpaces(format, pos);
        bool negative = pos < format.size() && format[pos] == '-';
        if (negative)
            ++pos;
        auto width = static_cast<int>(ReadNumber(format, pos));
        item.alignment = negative ? -width : width;
        SkipSpaces(format, pos);
    }
    if (pos < format.size() && format[pos] == ':') {
        size_t start = ++pos;
        while (pos < format.size() && format[pos] != '}') {
            if (format[pos] == '{')
                throw FormatError(BAD_FORMAT);
            ++pos;
        }
        item.format = format.substr(start, pos - start);
    }
    // Also catches text left over after the index or width, as in "{0x}", and a string that ends
    // inside the item.
    if (pos >= format.size() || format[pos] != '}')
        throw FormatError(BAD_FORMAT);
    ++pos;
    return item;
}

// The width is a minimum: longer text is returned whole. "ab" gains two spaces in front at 4 and
// two behind at -4.
std::string Aligned(std::string text, int alignment) {
    auto width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() >= width)
        return text;
    std::string pad(width - text.size(), ' ');
    return alignment < 0 ? text + pad : pad + text;
}

}  // namespace

// Goes through the float's shortest text, so 0.1f becomes the double 0.1 and not
// 0.10000000149011612, whose extra digits would show in the output.
double FloatArgValue(float value) {
    char text[32];
    // One char is held back because to_chars writes no terminator and strtod needs one.
    auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

std::string FormatArgText(const FormatArg& argument) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(uint64_t u) const { return std::to_string(u); }
        std::string operator()(double d) const { return Shortest(d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, argument);
}

std::string CompositeFormat(std::string_view format, std::span<const FormatArg> arguments) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t pos = 0;
    while (pos < format.size()) {
        char c = format[pos];
        // Outside an item a closing brace must be doubled. "{{{0}}}" with 5 reads as an escaped
        // opening brace, the item and an escaped closing brace, giving "{5}"; ReadItem has already
        // consumed the item's own closing brace by then.
        if (c == '}') {
            if (pos + 1 < format.size() && format[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            throw FormatError(BAD_FORMAT);
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }
        ++pos;
        Item item = ReadItem(format, pos);
        if (item.index >= arguments.size())
            throw FormatError(BAD_INDEX);
        out += Aligned(FormatOne(arguments[item.index], item.format), item.alignment);
    }
    return out;
}

}  // namespace VexilFramework::Util
