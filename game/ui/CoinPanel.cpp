#include "game/ui/CoinPanel.h"

#include "game/data/CurrencyData.h"
#include "presentation/util/CurrencyFormater.h"

namespace Quarn::Lobby {

ZEMBRANT_REGISTER_COMPONENT(CoinPanel, "CoinPanel", CurrencyPanelBase::AddBaseFields(r));

void CoinPanel::OnInit(Quarn::Data::IUserCurrency* currency) {
    // The event outlives any panel: the handle tells when this one is gone.
    Engine::Ref<CoinPanel> self(this);
    Quarn::Data::CurrencyData::OnCoinDecreased().Add([self, currency] {
        if (CoinPanel* panel = self.Get())
            panel->Show(currency->Coin());
    });
}

std::string CoinPanel::OnCurrencyText(int value) {
    return Quarn::Util::CurrencyFormater::FormatNumber(value);
}

}  // namespace Quarn::Lobby
