#pragma once
#include "framework/data/TableEnums.h"

namespace Quarn::Data {

class IUserCurrency {
public:
    virtual ~IUserCurrency() = default;
    virtual int Stamina() const = 0;
    virtual int Coin() const = 0;
    virtual int Diamond() const = 0;
    // Adds the (possibly negative) amount without any bound; callers test
    // affordability first.
    virtual void ChangeCurrency(Vexil::Mendro::ECurrency currency, int value) = 0;
};

}  // namespace Quarn::Data
