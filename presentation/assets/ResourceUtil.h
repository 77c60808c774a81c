#pragma once
// The sprites that stand for a currency and for a unit tier, loaded once at
// start-up and read afterwards without loading anything. They stay loaded
// for the rest of the run.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"

namespace Quarn::Util {

class ResourceUtil {
public:
    static constexpr const char* CURRENCY_LABEL = "Currency";

    // The tier sprites, then the currency sprites; a failure of the first
    // ends it before the second.
    static Engine::Task<void> Initialize();
    // One sprite per tier row, in table order; the first row of a tier wins.
    static Engine::Task<void> InitTierResources();
    // Every sprite of the label "Currency", named after its currency; the
    // last of a name wins, a name that is no currency is skipped with a
    // warning. Throws when the label holds no sprite.
    static Engine::Task<void> InitCurrencyResources();

    // Null with an error line when there is none.
    static std::shared_ptr<Engine::Sprite> GetCurrencySprite(Vexil::Mendro::ECurrency currency);
    static std::shared_ptr<Engine::Sprite> GetTierSprite(Vexil::Mendro::ETier tier);
    // The tier of that number (0 to 7).
    static std::shared_ptr<Engine::Sprite> GetTierSprite(int32_t tierValue);
    // Whether the tier's sprite has been loaded yet: the initialisers of
    // start-up run interleaved, so a view made meanwhile may be early.
    static bool HasTierSprite(int32_t tierValue);

private:
    struct Resources {
        std::unordered_map<Vexil::Mendro::ECurrency, std::shared_ptr<Engine::Sprite>>
            currencyResources;
        std::unordered_map<Vexil::Mendro::ETier, std::shared_ptr<Engine::Sprite>> tierResources;
        bool resetRegistered = false;
    };
    static Resources& Registry();
};

}  // namespace Quarn::Util
