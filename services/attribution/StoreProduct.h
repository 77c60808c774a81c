#pragma once
// A product of the store as a purchase reports it.
#include <string>

namespace Quarn::Attribution {

struct StoreProduct {
    std::string id;
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
    std::string transactionId;
};

}  // namespace Quarn::Attribution
