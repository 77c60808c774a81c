#pragma once
// Short amounts for buttons and counters: 1.2K, 1.5M, 2.0T.
#include <string>

namespace Quarn::Util {

class CurrencyFormater {
public:
    // One decimal with K, M, B or T from 1,000 up; below, the whole number.
    // The suffix is chosen after rounding, so 999,999 reads 1.0M and 999.7
    // reads 1.0K. Negative amounts are not shortened.
    static std::string FormatNumber(double number);
};

}  // namespace Quarn::Util
