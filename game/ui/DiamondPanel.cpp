/*
 * Formats the diamond amount and shows the panel again after each spend.
 */
#include "game/ui/DiamondPanel.h"

#include "game/data/CurrencyData.h"
#include "presentation/util/CurrencyFormater.h"

namespace Quarn::Lobby {

ZEMBRANT_REGISTER_COMPONENT(DiamondPanel, "DiamondPanel", CurrencyPanelBase::AddBaseFields(r));

void DiamondPanel::OnInit(Quarn::Data::IUserCurrency* currency) {
    // The listener is not removed here, so it checks a Ref to the panel; currency must outlive the
    // subscription.
    Engine::Ref<DiamondPanel> self(this);
    Quarn::Data::CurrencyData::OnDiamondDecreased().Add([self, currency] {
        if (DiamondPanel* panel = self.Get())
            panel->Show(currency->Diamond());
    });
}

std::string DiamondPanel::OnCurrencyText(int value) {
    return Quarn::Util::CurrencyFormater::FormatNumber(value);
}

}  // namespace Quarn::Lobby
