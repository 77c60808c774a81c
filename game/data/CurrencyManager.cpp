#include "game/data/CurrencyManager.h"

#include <memory>

#include "engine/core/StaticReset.h"

namespace Quarn::Data {

CurrencyManager& CurrencyManager::Instance() {
    static std::unique_ptr<CurrencyManager> instance;
    if (!instance) {
        instance = std::make_unique<CurrencyManager>();
        Engine::StaticReset::Register("Quarn::Data::CurrencyManager", [] { instance.reset(); });
    }
    return *instance;
}

void CurrencyManager::ShowCurrencyView(Vexil::Mendro::ECurrency) {
    if (!HasView())
        return;
}

void CurrencyManager::HideCurrencyView(Vexil::Mendro::ECurrency) {
    if (!HasView())
        return;
}

void CurrencyManager::AllShowCurrencyView() {
    if (!HasView())
        return;
}

void CurrencyManager::AllHideCurrencyView() {
    if (!HasView())
        return;
}

void CurrencyManager::UpdateCurrencyText(Vexil::Mendro::ECurrency, int) {
    if (!HasView())
        return;
}

void CurrencyManager::Release() {
    if (!HasView())
        return;
}

}  // namespace Quarn::Data
