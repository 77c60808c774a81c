/*
 * Routes each table asset to the row class registered under the asset's exact name and calls that
 * entry's Load with the raw bytes. Both LoadData overloads go through LoadAsset, so a name without
 * a usable entry costs one log line and loading moves on.
 */
#include "framework/data/DataLoader.h"

#include "engine/core/Log.h"

namespace Vexil::Util::DataControl {

// Scans the registry in order and returns the first exact, case-sensitive match. The pointer
// refers into the static registry, so callers do not own it.
const RowClass* DataLoader::FindRowClass(std::string_view assetName) {
    for (const RowClass& rowClass : Registry()) {
        if (rowClass.AssetName == assetName)
            return &rowClass;
    }
    return nullptr;
}

void DataLoader::LoadAsset(const std::string& name, const std::vector<uint8_t>& bytes) {
    const RowClass* rowClass = FindRowClass(name);
    if (rowClass == nullptr) {
        Engine::Log::Error("No matching datatable found for " + name);
        return;
    }
    // An entry whose row class has neither ID base keeps IdKind::None and a null Load, so this
    // test must come before the call through the pointer.
    if (rowClass->Id == IdKind::None || rowClass->Load == nullptr) {
        Engine::Log::Error("ID type not found for " + name);
        return;
    }
    rowClass->Load(bytes);
}

void DataLoader::LoadData(const std::vector<TableAsset>& textAssets) {
    for (const TableAsset& asset : textAssets)
        LoadAsset(asset.Name, asset.Bytes);
}

void DataLoader::LoadData(const std::vector<std::shared_ptr<Engine::TextAsset>>& textAssets) {
    for (const auto& asset : textAssets) {
        // Null handles in the list are skipped without a log line.
        if (asset)
            LoadAsset(asset->Name(), asset->bytes);
    }
}

}  // namespace Vexil::Util::DataControl
