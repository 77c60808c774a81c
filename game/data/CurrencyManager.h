#pragma once
// The on-screen currency bar and the small currency icons. Until the bar's
// view exists every call that would reach it does nothing.
#include "framework/data/TableEnums.h"

namespace Quarn::Data {

class CurrencyManager {
public:
    static constexpr const char* ADDRESSABLE_KEY_CURRENCY_VIEW = "CurerncyView";
    static constexpr const char* ADDRESSABLE_KEY_CURRENCY = "CurrencyItem";

    static CurrencyManager& Instance();

    void ShowCurrencyView(Vexil::Mendro::ECurrency currency);
    void HideCurrencyView(Vexil::Mendro::ECurrency currency);
    void AllShowCurrencyView();
    void AllHideCurrencyView();
    void UpdateCurrencyText(Vexil::Mendro::ECurrency currency, int value);
    void Release();

private:
    bool HasView() const { return false; }
};

}  // namespace Quarn::Data
