/*
 * Loads the static tables and builds the caches that depend on them. The parameterless LoadAllData
 * awaits the labelled assets and then hands them to the synchronous overload, which does the real
 * work. A single manager, created on first use, owns the registry of extension caches that Release
 * empties. A failed asset load ends in an exception before any table is touched.
 */
#include "game/data/StaticDataManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/StaticReset.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/DataLoader.h"
#include "framework/data/HeroDataExtension.h"
#include "framework/data/StageDataExtension.h"
#include "framework/data/UnitAbilityExtension.h"
#include "game/data/NodeUpgradeExtension.h"
#include "game/data/UnitUpgradeDataExtension.h"
#include "game/units/UnitDataExtension.h"
#include "presentation/assets/AddressableUtil.h"

namespace Quarn::Statics {
namespace {

using namespace Vexil::Mendro;
namespace DataControl = Vexil::Util::DataControl;

// Keeps the order of the assets; each pointer must be set, as it is dereferenced unchecked.
std::vector<DataControl::TableAsset> TableAssets(
    const std::vector<std::shared_ptr<Engine::TextAsset>>& textAssets) {
    std::vector<DataControl::TableAsset> tables;
    tables.reserve(textAssets.size());
    for (const auto& asset : textAssets)
        tables.push_back({asset->Name(), asset->bytes});
    return tables;
}

}  // namespace

StaticDataManager& StaticDataManager::Inst() {
    static std::unique_ptr<StaticDataManager> instance;
    if (!instance) {
        instance = std::make_unique<StaticDataManager>();
        // The lambda needs no capture because instance is static. After a reset the next Inst()
        // builds a fresh manager with an empty registry and registers again; references taken
        // earlier are then dangling.
        Engine::StaticReset::Register("Quarn::Statics::StaticDataManager",
                                      [] { instance.reset(); });
    }
    return *instance;
}

Engine::Task<void> StaticDataManager::LoadAllData() {
    co_await Inst()._LoadAllData();
}

Engine::Task<void> StaticDataManager::_LoadAllData() {
    // What the label loads stays loaded for the whole run. The loader has
    // already said so when there is nothing; without tables nothing can go on.
    auto textAssets =
        co_await Quarn::Util::AddressableUtil<Engine::TextAsset>::AsyncLoadAddressableLabel(
            LABEL_STATIC_DATA);
    if (!textAssets)
        throw std::runtime_error(std::string("No table assets under the label ") +
                                 LABEL_STATIC_DATA);
    LoadAllData(*textAssets);
}

void StaticDataManager::LoadAllData(
    const std::vector<std::shared_ptr<Engine::TextAsset>>& textAssets) {
    // Tables come first, since the caches below are built from their rows. A new cache belongs
    // after this line and before the configuration values.
    DataControl::DataLoader::LoadData(TableAssets(textAssets));
    StageDataExtension::CachingData();
    UnitDataExtension::CachingData();
    Quarn::Data::UnitUpgradeDataExtension::CachingData();
    Quarn::Data::NodeUpgradeExtension::CachingData();
    UnitAbilityExtension::CachingData();
    HeroDataExtension::CachingData();
    ConfigValues::LoadConfigData();
}

void StaticDataManager::Release() {
    auto& registry = Inst()._extensionData;
    // Each cache lets go of its data while it still exists; Clear then destroys the objects, so
    // pointers from GetExtensionData must not be kept past this.
    for (const auto& [key, cache] : registry)
        cache->ReleaseData();
    registry.Clear();
}

}  // namespace Quarn::Statics
