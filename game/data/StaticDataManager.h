#pragma once
// The one place that loads the static data: every table asset of the label
// "StaticData", then the row caches in a fixed order, then the configuration
// values last, so no cache can read a configuration value while it is built.
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/task/Task.h"
#include "framework/data/InsertionOrderedMap.h"

namespace Quarn::Statics {

enum class EData : int32_t {
    StageData = 0,
    UnitData = 1,
    AgentData = 2,
    CampData = 3,
};

// A cache that can be registered with the manager.
class IExtensionData {
public:
    virtual ~IExtensionData() = default;
    virtual Quarn::Statics::EData EData() const = 0;
    virtual void CachingData() = 0;
    virtual void ReleaseData() = 0;
};

class StaticDataManager {
public:
    static constexpr const char* LABEL_STATIC_DATA = "StaticData";

    static StaticDataManager& Inst();

    // Loads the label's assets from the catalogue, then everything else; fails
    // when the label holds nothing or a table cannot be read.
    static Engine::Task<void> LoadAllData();
    // The same from assets already at hand.
    static void LoadAllData(const std::vector<std::shared_ptr<Engine::TextAsset>>& textAssets);

    // The cache registered under the key, as T; null when none is.
    template <class T>
    static T* GetExtensionData(Quarn::Statics::EData data) {
        auto* entry = Inst()._extensionData.Find(data);
        return entry ? dynamic_cast<T*>(entry->get()) : nullptr;
    }
    static void Release();

private:
    Engine::Task<void> _LoadAllData();

    Vexil::Util::DataControl::InsertionOrderedMap<Quarn::Statics::EData,
                                                  std::unique_ptr<IExtensionData>>
        _extensionData;
};

}  // namespace Quarn::Statics
