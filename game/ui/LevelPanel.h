#pragma once
// The player's tier: its icon and translated name in place of an amount.
#include "engine/ui/Image.h"
#include "game/ui/CurrencyPanelBase.h"

namespace Quarn::Lobby {

class LevelPanel : public CurrencyPanelBase {
public:
    const char* TypeName() const override { return "LevelPanel"; }

    static void RegisterFields(Engine::ComponentRegistration<LevelPanel>& r);

protected:
    void OnInit(Quarn::Data::IUserCurrency* currency) override;
    // Refreshes icon and name; the amount text stays empty.
    std::string OnCurrencyText(int value) override;

private:
    void UpdateTierImage(int tier);

    Engine::Ref<Engine::Image> _tierImage;
    Engine::Ref<Engine::Text> _tierNameTMP;
};

}  // namespace Quarn::Lobby
