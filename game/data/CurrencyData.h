#pragma once
// The three spendable amounts. Every change is announced through the static
// events that the lobby's panels and buttons listen to.
#include <string_view>

#include "game/data/IData.h"
#include "game/data/IUserCurrency.h"

namespace Quarn::Data {

class CurrencyData : public IData, public IUserCurrency {
public:
    static constexpr std::string_view KEY_USER_STAMINA = "stamina";
    static constexpr std::string_view KEY_CURRENCY_COIN = "coin";
    static constexpr std::string_view KEY_CURRENCY_DIAMOND = "diamond";

    // Shared by every instance and kept for the program's lifetime.
    static SaveEvent& OnCoinChangeEvent();
    static SaveEvent& OnDiamondChangeEvent();
    static SaveEvent& OnStaminaChangeEvent();
    static SaveEvent& OnCoinDecreased();
    static SaveEvent& OnDiamondDecreased();
    static SaveEvent& OnStaminaDecreased();

    int Stamina() const override { return _stamina; }
    int Coin() const override { return _coin; }
    int Diamond() const override { return _diamond; }
    int GetCurrency(Vexil::Mendro::ECurrency currency) const;
    void ChangeCurrency(Vexil::Mendro::ECurrency currency, int value) override;

    void Save(Engine::Json& object) override;
    void Load(const Engine::Json& object) override;
    void DefaultData() override;
    SaveEvent& OnSave() override { return _onSave; }

private:
    int _stamina = 0;
    int _coin = 0;
    int _diamond = 0;
    SaveEvent _onSave;
};

}  // namespace Quarn::Data
