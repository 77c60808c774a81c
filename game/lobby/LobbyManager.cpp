#include "game/lobby/LobbyManager.h"

#include "engine/core/StaticReset.h"
#include "game/data/CurrencyManager.h"

namespace Quarn::Lobby {
namespace {

struct Shows {
    int count = 0;
    bool resetRegistered = false;
};

Shows& State() {
    static Shows shows;
    if (!shows.resetRegistered) {
        shows.resetRegistered = true;
        Engine::StaticReset::Register("Quarn::Lobby::LobbyManager", [] { shows = Shows{}; });
    }
    return shows;
}

}  // namespace

void LobbyManager::Show() {
    ++State().count;
    Quarn::Data::CurrencyManager::Instance().AllShowCurrencyView();
}

int LobbyManager::ShowCount() {
    return State().count;
}

}  // namespace Quarn::Lobby
