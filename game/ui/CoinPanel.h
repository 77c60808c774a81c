#pragma once
// The coin counter: shows itself with the new amount whenever coins are spent.
#include "game/ui/CurrencyPanelBase.h"

namespace Quarn::Lobby {

class CoinPanel : public CurrencyPanelBase {
public:
    const char* TypeName() const override { return "CoinPanel"; }

protected:
    void OnInit(Quarn::Data::IUserCurrency* currency) override;
    std::string OnCurrencyText(int value) override;
};

}  // namespace Quarn::Lobby
