#include "presentation/util/CurrencyFormater.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace Quarn::Util {
namespace {

struct Suffix {
    double scale;
    const char* text;
};

constexpr std::array<Suffix, 4> SUFFIXES{{{1e3, "K"}, {1e6, "M"}, {1e9, "B"}, {1e12, "T"}}};

// The value as "0.0" shows it: one decimal, half away from zero.
double RoundToTenth(double value) {
    return std::round(value * 10.0) / 10.0;
}

std::string Whole(double number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::round(number));
    return buffer;
}

std::string OneDecimal(double shown, const char* suffix) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f%s", shown, suffix);
    return buffer;
}

}  // namespace

std::string CurrencyFormater::FormatNumber(double number) {
    if (number < SUFFIXES[0].scale && std::round(number) < SUFFIXES[0].scale)
        return Whole(number);
    size_t index = 0;
    while (index + 1 < SUFFIXES.size() && number >= SUFFIXES[index + 1].scale)
        ++index;
    double shown = RoundToTenth(number / SUFFIXES[index].scale);
    // 999.95K shows as 1000.0K: the next suffix says it with fewer digits.
    while (shown >= 1000.0 && index + 1 < SUFFIXES.size()) {
        ++index;
        shown = RoundToTenth(number / SUFFIXES[index].scale);
    }
    return OneDecimal(shown, SUFFIXES[index].text);
}

}  // namespace Quarn::Util
