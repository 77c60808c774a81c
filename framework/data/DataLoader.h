#pragma once
// Binds table assets to their row classes by asset name and hands each
// asset's bytes to that class's container.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/data/RowFields.h"

namespace Vexil::Util::DataControl {

// A text asset as the asset catalogue delivers it: its name and raw bytes.
struct TableAsset {
    std::string Name;
    std::vector<uint8_t> Bytes;
};

enum class IdKind { None, Int, String };

// One concrete row class of the program.
struct RowClass {
    std::string_view ClassName;
    std::string AssetName;
    IdKind Id = IdKind::None;
    void (*Load)(const std::vector<uint8_t>& bytes) = nullptr;
    void (*Reset)() = nullptr;
    std::vector<FieldDescription> (*Describe)() = nullptr;
};

class DataLoader {
public:
    // Loads every asset in list order. Names without a row class are logged
    // and skipped; failures that the containers do not catch propagate and
    // leave the remaining assets unloaded.
    static void LoadData(const std::vector<TableAsset>& textAssets);
    // The same for the text assets of the catalogue label, named by their key.
    static void LoadData(const std::vector<std::shared_ptr<Engine::TextAsset>>& textAssets);

    // Every row class, in one generated list (DataLoaderRegistry.cpp).
    static const std::vector<RowClass>& Registry();
    static const RowClass* FindRowClass(std::string_view assetName);

private:
    static void LoadAsset(const std::string& name, const std::vector<uint8_t>& bytes);
};

}  // namespace Vexil::Util::DataControl
