/*
 * Converts between the text of one sheet cell and typed values. Array readers cut the text into
 * runs with the CellText scanners and parse each run by itself; array writers turn the elements
 * into texts and join them in braces, a form the scanners can read again. A null array is written
 * as JSON null, which keeps it apart from an empty one, written as "{}". Dates take a separate
 * path with a strict fixed layout, where any deviation throws instead of being skipped.
 */
#include "framework/data/CellConverters.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Vexil::Util::DataControl {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsWordChar(char c) {
    auto u = static_cast<unsigned char>(c);
    // The unsigned copy is needed because char may be signed, and bytes from 0x80 up would then
    // compare as negative.
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || u >= 0x80;
}

// Collects the longest stretches of characters that satisfy inRun. The views point into text, so
// the caller must keep that string alive while using them. With IsDigit, "{10, 2}" gives "10" and
// "2"; text without a match gives an empty list.
template <typename Predicate>
std::vector<std::string_view> Runs(std::string_view text, Predicate inRun) {
    std::vector<std::string_view> runs;
    size_t i = 0;
    while (i < text.size()) {
        if (!inRun(text[i])) {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < text.size() && inRun(text[i]))
            ++i;
        runs.push_back(text.substr(start, i - start));
    }
    return runs;
}

// Length of the match of [sign]?\d+(\.\d+)? starting at pos, or 0.
size_t DecimalMatchAt(std::string_view text, size_t pos, bool plusSign) {
    size_t i = pos;
    if (i < text.size() && (text[i] == '-' || (plusSign && text[i] == '+')))
        ++i;
    size_t digitsStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    // A sign with no digit after it is no match, so the caller moves on by one character.
    if (i == digitsStart)
        return 0;
    // The point belongs to the number only when a digit follows it: "3." matches as "3", and
    // "1.5.2" gives "1.5" and then "2".
    if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1])) {
        i += 1;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
    }
    return i - pos;
}

// A matched decimal as a number. Beyond the type's range the value is an
// infinity of the same sign; below it, a zero.
template <typename T>
T ParseDecimal(std::string_view match) {
    // std::from_chars does not accept a leading plus sign, so it is dropped first.
    if (!match.empty() && match.front() == '+')
        match.remove_prefix(1);
    T value{};
    auto [ptr, ec] = std::from_chars(match.data(), match.data() + match.size(), value);
    if (ec == std::errc())
        return value;
    // A match is always well formed, so getting here means the value was out of range, and
    // from_chars has left it unset. A nonzero digit before the point shows that the number was too
    // large; without one it was too close to zero.
    bool negative = !match.empty() && match.front() == '-';
    bool huge = false;
    for (char c : match) {
        if (c == '.')
            break;
        if (c >= '1' && c <= '9')
            huge = true;
    }
    T magnitude = huge ? std::numeric_limits<T>::infinity() : T(0);
    return negative ? -magnitude : magnitude;
}

int32_t ParseInt32Digits(std::string_view digits) {
    int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Checking after every digit keeps the 64-bit sum from overflowing however long the run
        // is: value is at most 2147483647 before the next multiplication by ten.
        if (value > std::numeric_limits<int32_t>::max()) {
            throw std::overflow_error("Value was either too large or too small for an Int32.");
        }
    }
    return static_cast<int32_t>(value);
}

template <typename T>
std::string NumberText(T value) {
    // Without a precision argument std::to_chars writes the shortest text that parses back to the
    // same value, so 0.1f becomes "0.1".
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ptr);
}

// Shared by the float and double readers. A cell that is neither text nor structured gives
// nullopt, while text without any number gives an empty array.
template <typename T>
std::optional<std::vector<T>> ReadDecimals(const Engine::Json& cell, bool plusSign) {
    CellText::RejectStructured(cell);
    if (!cell.is_string())
        return std::nullopt;
    std::vector<T> result;
    for (std::string_view match :
         CellText::DecimalRuns(cell.get_ref<const std::string&>(), plusSign)) {
        result.push_back(ParseDecimal<T>(match));
    }
    return result;
}

// Shared by the array writers; format turns one element into its text.
template <typename T, typename Format>
Engine::Json WriteElements(const std::optional<std::vector<T>>& value, Format format) {
    if (!value)
        return nullptr;
    std::vector<std::string> elements;
    elements.reserve(value->size());
    for (const auto& element : *value)
        elements.push_back(format(element));
    return CellText::JoinCell(elements);
}

}  // namespace

namespace CellText {

std::vector<std::string_view> WordRuns(std::string_view text) {
    return Runs(text, IsWordChar);
}

std::vector<std::string_view> DigitRuns(std::string_view text) {
    return Runs(text, IsDigit);
}

std::vector<std::string_view> DecimalRuns(std::string_view text, bool plusSign) {
    std::vector<std::string_view> matches;
    size_t i = 0;
    while (i < text.size()) {
        size_t length = DecimalMatchAt(text, i, plusSign);
        if (length == 0) {
            ++i;
            continue;
        }
        matches.push_back(text.substr(i, length));
        // Jumping past the whole match keeps its digits from being matched again. The next match
        // may start right there: "1-2" gives "1" and "-2".
        i += length;
    }
    return matches;
}

std::string TokenKindName(const Engine::Json& cell) {
    switch (cell.type()) {
        case Engine::Json::value_t::null:
            return "Null";
        case Engine::Json::value_t::object:
            return "StartObject";
        case Engine::Json::value_t::array:
            return "StartArray";
        case Engine::Json::value_t::string:
            return "String";
        case Engine::Json::value_t::boolean:
            return "Boolean";
        // The JSON library stores signed and unsigned integers as separate types, but both are
        // reported under one name.
        case Engine::Json::value_t::number_integer:
        case Engine::Json::value_t::number_unsigned:
            return "Integer";
        case Engine::Json::value_t::number_float:
            return "Float";
        case Engine::Json::value_t::binary:
            return "Bytes";
        default:
            return "None";
    }
}

void RejectStructured(const Engine::Json& cell) {
    // Scalars such as null, numbers and booleans pass; each reader decides for itself what they
    // mean.
    if (cell.is_array() || cell.is_object()) {
        throw CellReadError("Unexpected token " + TokenKindName(cell) +
                            " where the cell text of an array was expected.");
    }
}

std::string JoinCell(const std::vector<std::string>& elements) {
    std::string text = "{";
    for (size_t i = 0; i < elements.size(); ++i) {
        // The separator goes before every element but the first, so an empty list gives "{}".
        if (i > 0)
            text += ", ";
        text += elements[i];
    }
    text += "}";
    return text;
}

}  // namespace CellText

std::optional<std::vector<int32_t>> StringToIntArrayConverter::Read(const Engine::Json& cell) {
    CellText::RejectStructured(cell);
    if (!cell.is_string())
        return std::nullopt;
    std::vector<int32_t> result;
    for (std::string_view digits : CellText::DigitRuns(cell.get_ref<const std::string&>())) {
        result.push_back(ParseInt32Digits(digits));
    }
    return result;
}

Engine::Json StringToIntArrayConverter::Write(const std::optional<std::vector<int32_t>>& value) {
    return WriteElements(value, [](int32_t v) { return std::to_string(v); });
}

std::optional<std::vector<float>> StringToFloatArrayConverter::Read(const Engine::Json& cell) {
    return ReadDecimals<float>(cell, false);
}

Engine::Json StringToFloatArrayConverter::Write(const std::optional<std::vector<float>>& value) {
    return WriteElements(value, [](float v) { return NumberText(v); });
}

std::optional<std::vector<double>> StringToDoubleArrayConverter::Read(const Engine::Json& cell) {
    return ReadDecimals<double>(cell, true);
}

Engine::Json StringToDoubleArrayConverter::Write(const std::optional<std::vector<double>>& value) {
    return WriteElements(value, [](double v) { return NumberText(v); });
}

std::optional<std::vector<bool>> StringToBoolArrayConverter::Read(const Engine::Json& cell) {
    CellText::RejectStructured(cell);
    if (!cell.is_string())
        return std::nullopt;
    std::vector<bool> result;
    for (std::string_view run : CellText::WordRuns(cell.get_ref<const std::string&>())) {
        // Words that are neither a truth word nor 0 or 1 add no element, so the result can be
        // shorter than the list in the cell: "{TRUE, x, 0}" gives true and false.
        if (EqualsIgnoreCase(run, "true") || run == "1") {
            result.push_back(true);
        } else if (EqualsIgnoreCase(run, "false") || run == "0") {
            result.push_back(false);
        }
    }
    return result;
}

Engine::Json StringToBoolArrayConverter::Write(const std::optional<std::vector<bool>>& value) {
    if (!value)
        return nullptr;
    std::vector<std::string> elements;
    for (bool element : *value)
        elements.emplace_back(element ? "true" : "false");
    return CellText::JoinCell(elements);
}

std::optional<std::vector<std::string>> StringToStringArrayConverter::Read(
    const Engine::Json& cell) {
    // This must come before the string test below, which would otherwise turn an array or object
    // into an empty result instead of an error.
    CellText::RejectStructured(cell);
    std::vector<std::string> result;
    if (!cell.is_string())
        return result;
    for (std::string_view run : CellText::WordRuns(cell.get_ref<const std::string&>())) {
        result.emplace_back(run);
    }
    return result;
}

Engine::Json StringToStringArrayConverter::Write(
    const std::optional<std::vector<std::string>>& value) {
    // The quotes are not word characters, so WordRuns drops them when the text is read back.
    return WriteElements(value, [](const std::string& v) { return "\"" + v + "\""; });
}

namespace {

// Reads exactly width digits at pos. It fails when the text is too short or holds anything but a
// digit, and out is written only on success.
bool ReadFixedNumber(std::string_view text, size_t pos, size_t width, int& out) {
    if (pos + width > text.size())
        return false;
    int value = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        if (!IsDigit(text[i]))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

bool ReadClock(std::string_view text, size_t pos, int& hour, int& minute, int& second) {
    // The length test comes first because it makes the two colon positions valid to read.
    // "HH:mm:ss" takes 8 characters, with colons at offsets 2 and 5.
    if (text.size() < pos + 8 || text[pos + 2] != ':' || text[pos + 5] != ':')
        return false;
    return ReadFixedNumber(text, pos, 2, hour) && ReadFixedNumber(text, pos + 3, 2, minute) &&
           ReadFixedNumber(text, pos + 6, 2, second) && hour < 24 && minute < 60 && second < 60;
}

std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Ten characters are the length of "yyyy-MM-dd", so once this test passes the fixed positions
    // below lie inside the text.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    if (!ReadFixedNumber(text, 0, 4, year) || !ReadFixedNumber(text, 5, 2, month) ||
        !ReadFixedNumber(text, 8, 2, day)) {
        return std::nullopt;
    }
    size_t pos = 10;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        if (!ReadClock(text, pos + 1, hour, minute, second))
            return std::nullopt;
        // Skips the separator and the 8 characters of the clock. Without a clock pos stays at 10
        // and the time is midnight.
        pos += 9;
    }
    if (pos < text.size() && text[pos] == 'Z')
        ++pos;
    // Leftover text, such as fractions of a second or an offset like "+02:00", makes the whole
    // cell invalid.
    if (pos != text.size())
        return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year(year),
                                     std::chrono::month(static_cast<unsigned>(month)),
                                     std::chrono::day(static_cast<unsigned>(day))};
    // Only digits were checked so far; this rejects dates the calendar does not have, such as
    // 2023-02-30 or month 13.
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

std::string TwoDigits(unsigned value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
           static_cast<char>('0' + value % 10);
}

}  // namespace

StringToDateTimeConverter::Value StringToDateTimeConverter::Read(const Engine::Json& cell) {
    // A date has no null form here, so null fails like any other cell that is not text, and arrays
    // and objects need no check of their own.
    if (!cell.is_string()) {
        throw CellReadError("Unexpected token parsing date. Expected String, got " +
                            CellText::TokenKindName(cell) + ".");
    }
    const auto& text = cell.get_ref<const std::string&>();
    auto value = ParseDateTime(text);
    if (!value)
        throw CellReadError("Invalid date format: " + text);
    return *value;
}

Engine::Json StringToDateTimeConverter::Write(Value value) {
    // Flooring rounds toward the past, so the clock part is never negative. One second before 1970
    // gives day -1 and 23:59:59, written as "1969-12-31T23:59:59Z".
    auto days = std::chrono::floor<std::chrono::days>(value);
    std::chrono::year_month_day date{days};
    std::chrono::hh_mm_ss clock{value - days};
    int year = static_cast<int>(date.year());
    std::string yearText = std::to_string(year);
    // The reader expects four year digits, so year 987 is written as "0987".
    while (yearText.size() < 4)
        yearText.insert(yearText.begin(), '0');
    return yearText + "-" + TwoDigits(static_cast<unsigned>(date.month())) + "-" +
           TwoDigits(static_cast<unsigned>(date.day())) + "T" +
           TwoDigits(static_cast<unsigned>(clock.hours().count())) + ":" +
           TwoDigits(static_cast<unsigned>(clock.minutes().count())) + ":" +
           TwoDigits(static_cast<unsigned>(clock.seconds().count())) + "Z";
}

}  // namespace Vexil::Util::DataControl
