#pragma once
// The diamond counter: shows itself with the new amount whenever diamonds
// are spent.
#include "game/ui/CurrencyPanelBase.h"

namespace Quarn::Lobby {

class DiamondPanel : public CurrencyPanelBase {
public:
    const char* TypeName() const override { return "DiamondPanel"; }

protected:
    void OnInit(Quarn::Data::IUserCurrency* currency) override;
    std::string OnCurrencyText(int value) override;
};

}  // namespace Quarn::Lobby
