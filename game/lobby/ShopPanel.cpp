/*
 * Puts up the tab's lock in OnInit and answers a press on it with a translated toast, while OnShow
 * narrows the currency display to one view.
 */
#include "game/lobby/ShopPanel.h"

#include "framework/data/GetData.h"
#include "framework/data/rows/UnitData.h"
#include "framework/localization/Translations.h"
#include "game/data/CurrencyManager.h"
#include "game/data/IUserUnit.h"
#include "presentation/overlays/SimpleToastManager.h"

namespace Quarn::Lobby {

ZEMBRANT_REGISTER_COMPONENT(ShopPanel, "ShopPanel", LobbyCategoryPanel::AddBaseFields(r));

Engine::Task<void> ShopPanel::OnInit() {
    ShowLocked();
    LockButtonAddListener([] {
        Quarn::SimpleToastMessage::SimpleToastManager::Show(
            Translations::Instance()->GetText(KEY_LOCKED_TOAST), {0.0f, 100.0f});
    });
    co_return;
}

void ShopPanel::OnShow() {
    // Hiding everything has to come first, or the Level view shown next would be hidden again.
    Quarn::Data::CurrencyManager::Instance().AllHideCurrencyView();
    Quarn::Data::CurrencyManager::Instance().ShowCurrencyView(Vexil::Mendro::ECurrency::Level);
}

void ShopPanel::AllLoadUnit() {
    // Without a unit record the table is not walked at all.
    if (UnitData() == nullptr)
        return;
    for (const auto& row : Vexil::Util::DataControl::GetData<Vexil::Mendro::UnitData>::FindAll())
        UnitData()->IsUnlockedUnit(row->ID);
}

}  // namespace Quarn::Lobby
