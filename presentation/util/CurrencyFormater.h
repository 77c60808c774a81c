#pragma once
// Short amounts for buttons and counters: 1.2K, 1.5M, 2.0T.
#include <string>

namespace Quarn::Util {

class CurrencyFormater {
public:
    // One decimal with K, M, B or T from 1,000 up; below, the whole number.
    // The suffix is chosen on the unrounded number, so a number just below a
    // threshold shows four digits before the suffix (999,999 reads 1000.0K,
    // 999.7 reads 1000). Negative amounts are not shortened.
    static std::string FormatNumber(double number);
};

}  // namespace Quarn::Util
