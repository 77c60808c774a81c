#pragma once
// An older holder of the top bars, kept with its panels; nothing in the game
// creates or calls it (the currency view shows the bars).
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "game/data/IUserCurrency.h"
#include "game/ui/CurrencyPanelBase.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {

enum class ETopPanel : int32_t {
    GoldPanel = 0,
    DiamondPanel = 1,
    PlayableLevel = 2,
    PlayableEXP = 3
};

class CurrencyPanelController : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "CurrencyPanelController"; }

    void Init(Quarn::Data::IUserCurrency*) {}
    static std::string GetCoin(const Quarn::Data::IUserCurrency& currency) {
        return std::to_string(currency.Coin());
    }
    static std::string GetDiamond(const Quarn::Data::IUserCurrency& currency) {
        return std::to_string(currency.Diamond());
    }
    // Looks the panel up; changes nothing.
    void ActivationPanel(ETopPanel panel, bool) { (void)_topPanels.count(panel); }

    static void RegisterFields(Engine::ComponentRegistration<CurrencyPanelController>& r);

private:
    std::vector<Engine::Ref<CurrencyPanelBase>> _panels;
    Quarn::Data::IUserCurrency* _userCurrency = nullptr;
    std::map<ETopPanel, Engine::Ref<CurrencyPanelBase>> _topPanels;
};

}  // namespace Quarn::Lobby
