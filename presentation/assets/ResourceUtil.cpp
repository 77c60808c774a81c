/*
 * Fills two sprite maps in one static registry and answers lookups from them. The tier map comes
 * from table rows, each loaded by its own key; the currency map comes from one label, matched by
 * sprite name. Lookups never start a load, so a sprite asked for before its initialiser has stored
 * it counts as missing.
 */
#include "presentation/assets/ResourceUtil.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/TierData.h"
#include "presentation/assets/AddressableUtil.h"

namespace Quarn::Util {

using Vexil::Mendro::ECurrency;
using Vexil::Mendro::ETier;
using Vexil::Util::DataControl::EnumNames;
using Vexil::Util::DataControl::EnumText;

ResourceUtil::Resources& ResourceUtil::Registry() {
    static Resources resources;
    if (!resources.resetRegistered) {
        resources.resetRegistered = true;
        // The reset replaces the whole struct, so both maps empty together and the cleared flag
        // makes the next access register again.
        Engine::StaticReset::Register("ResourceUtil", [] { resources = Resources{}; });
    }
    return resources;
}

Engine::Task<void> ResourceUtil::Initialize() {
    co_await InitTierResources();
    co_await InitCurrencyResources();
}

Engine::Task<void> ResourceUtil::InitTierResources() {
    Registry().tierResources.clear();
    auto rows = Vexil::Util::DataControl::GetData<Vexil::Mendro::TierData>::FindAll();
    for (const auto& row : rows) {
        // A failed load throws out of the loop; tiers stored before it stay in the map and later
        // rows are not tried.
        auto loaded =
            co_await AddressableUtil<Engine::Sprite>::AsyncLoadAddressable(row->addressable_path);
        Registry().tierResources.try_emplace(row->ETier, loaded.first);
    }
}

Engine::Task<void> ResourceUtil::InitCurrencyResources() {
    Registry().currencyResources.clear();
    auto sprites =
        co_await AddressableUtil<Engine::Sprite>::AsyncLoadAddressableLabel(CURRENCY_LABEL);
    // The label loader reports both a failed load and an empty label as no value, so either one
    // ends here.
    if (!sprites)
        throw std::runtime_error(std::string("ResourceUtil: no sprite carries the label '") +
                                 CURRENCY_LABEL + "'");
    for (const auto& sprite : *sprites) {
        if (!sprite)
            continue;
        // The sprite's own name is the key, so renaming the asset changes which currency it
        // serves.
        auto currency = Vexil::Util::DataControl::ParseEnumName<ECurrency>(sprite->Name(), false);
        if (!currency) {
            Engine::Log::Warning("ResourceUtil: the sprite '" + sprite->Name() +
                                 "' of the label 'Currency' names no currency; skipped");
            continue;
        }
        Registry().currencyResources[*currency] = sprite;
    }
}

std::shared_ptr<Engine::Sprite> ResourceUtil::GetCurrencySprite(ECurrency currency) {
    auto& map = Registry().currencyResources;
    auto found = map.find(currency);
    if (found != map.end())
        return found->second;
    Engine::Log::Error("Currency resource for " + EnumText(currency) + " not found.");
    return nullptr;
}

std::shared_ptr<Engine::Sprite> ResourceUtil::GetTierSprite(ETier tier) {
    auto& map = Registry().tierResources;
    // find is used because operator[] would insert an empty entry on a miss, and HasTierSprite
    // would then count that tier as loaded.
    auto found = map.find(tier);
    if (found != map.end())
        return found->second;
    Engine::Log::Error("Tier resource for " + EnumText(tier) + " not found.");
    return nullptr;
}

std::shared_ptr<Engine::Sprite> ResourceUtil::GetTierSprite(int32_t tierValue) {
    // Checked before the cast against the number of enum names: with eight tiers 7 passes, while 8
    // and -1 are logged and give null.
    if (tierValue < 0 || tierValue >= static_cast<int32_t>(EnumNames<ETier>().size())) {
        Engine::Log::Error("Invalid tier value: " + std::to_string(tierValue));
        return nullptr;
    }
    return GetTierSprite(static_cast<ETier>(tierValue));
}

bool ResourceUtil::HasTierSprite(int32_t tierValue) {
    // Logs nothing and needs no range check, since a number outside the enum is simply not in the
    // map; it can be polled while loading goes on.
    return Registry().tierResources.count(static_cast<ETier>(tierValue)) != 0;
}

}  // namespace Quarn::Util
