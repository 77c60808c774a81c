/*
 * Holds the three amounts as plain integers and reports a change twice: through static events for
 * the currency concerned, then through the record's own save event. Loading and resetting set the
 * amounts without raising either, so whoever shows them has to read them afterwards.
 */
#include "game/data/CurrencyData.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "framework/data/ConfigValues.h"
#include "game/data/SaveJson.h"

namespace Quarn::Data {
namespace {

using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::ECurrency;

struct CurrencyEvents {
    SaveEvent coinChange, diamondChange, staminaChange;
    SaveEvent coinDecreased, diamondDecreased, staminaDecreased;
};

// Made on first use and destroyed by the registered reset. The next call then makes a new set
// without handlers, so a reference must not be kept across a reset.
CurrencyEvents& Events() {
    static std::unique_ptr<CurrencyEvents> events;
    if (!events) {
        events = std::make_unique<CurrencyEvents>();
        Engine::StaticReset::Register("Quarn::Data::CurrencyData events", [] { events.reset(); });
    }
    return *events;
}

int MaxStamina() {
    return ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_MAX);
}

}  // namespace

SaveEvent& CurrencyData::OnCoinChangeEvent() {
    return Events().coinChange;
}
SaveEvent& CurrencyData::OnDiamondChangeEvent() {
    return Events().diamondChange;
}
SaveEvent& CurrencyData::OnStaminaChangeEvent() {
    return Events().staminaChange;
}
SaveEvent& CurrencyData::OnCoinDecreased() {
    return Events().coinDecreased;
}
SaveEvent& CurrencyData::OnDiamondDecreased() {
    return Events().diamondDecreased;
}
SaveEvent& CurrencyData::OnStaminaDecreased() {
    return Events().staminaDecreased;
}

int CurrencyData::GetCurrency(ECurrency currency) const {
    switch (currency) {
        case ECurrency::Coin:
            return _coin;
        case ECurrency::Diamond:
            return _diamond;
        case ECurrency::Stamina:
            return _stamina;
        default:
            return 0;
    }
}

// The amount is stored before its events run, so handlers read the new value. Spending 30 of 100
// coins stores 70, then raises coin change, coin decreased and save, in that order. A value of 0
// raises change and save but not decreased. Nothing is clamped here: limits are the caller's job,
// as DateTimeManager does for the stamina maximum.
void CurrencyData::ChangeCurrency(ECurrency currency, int value) {
    bool decreased = value < 0;
    // Amounts wrap like the 32-bit numbers they are stored as, never overflow.
    auto add = [value](int amount) {
        return static_cast<int>(static_cast<uint32_t>(amount) + static_cast<uint32_t>(value));
    };
    switch (currency) {
        case ECurrency::Stamina:
            _stamina = add(_stamina);
            OnStaminaChangeEvent()();
            if (decreased)
                OnStaminaDecreased()();
            break;
        case ECurrency::Diamond:
            _diamond = add(_diamond);
            OnDiamondChangeEvent()();
            if (decreased)
                OnDiamondDecreased()();
            break;
        case ECurrency::Coin:
            _coin = add(_coin);
            OnCoinChangeEvent()();
            if (decreased)
                OnCoinDecreased()();
            break;
        default:
            break;
    }
    _onSave();
}

void CurrencyData::Save(Engine::Json& object) {
    object[KEY_USER_STAMINA] = _stamina;
    object[KEY_CURRENCY_COIN] = _coin;
    object[KEY_CURRENCY_DIAMOND] = _diamond;
}

void CurrencyData::Load(const Engine::Json& object) {
    using namespace SaveJson;
    // A saved stamina of 0 is a real amount and stays 0; only a save without the field starts with
    // full stamina.
    _stamina = Has(object, KEY_USER_STAMINA) ? ReadInt(object, KEY_USER_STAMINA, 0) : MaxStamina();
    _coin = ReadInt(object, KEY_CURRENCY_COIN, 0);
    _diamond = ReadInt(object, KEY_CURRENCY_DIAMOND, 0);
}

void CurrencyData::DefaultData() {
    _coin = 0;
    _diamond = 0;
    _stamina = MaxStamina();
}

}  // namespace Quarn::Data
