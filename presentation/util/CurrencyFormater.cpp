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
    // The row is chosen on the number as it is; only the shown value is
    // rounded, so 999,999 reads "1000.0K".
    for (size_t index = SUFFIXES.size(); index-- > 0;) {
        if (number >= SUFFIXES[index].scale)
            return OneDecimal(RoundToTenth(number / SUFFIXES[index].scale), SUFFIXES[index].text);
    }
    return Whole(number);
}

}  // namespace Quarn::Util
