#include "tools/tablepacker/CatalogueChecks.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "framework/data/EnumNames.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/UnitData.h"

namespace TablePacker {
namespace {

namespace fs = std::filesystem;
using Vexil::Mendro::EClass;
using Vexil::Mendro::EUnit;
using Vexil::Mendro::UnitData;
using Vexil::Util::DataControl::GetData;

constexpr const char* PROFILE_LABEL = "UnitProfile";

std::optional<Engine::Json> ReadJson(const fs::path& file) {
    auto text = Engine::Files::ReadText(file);
    if (!text)
        return std::nullopt;
    Engine::Json document = Engine::Json::parse(*text, nullptr, false);
    if (document.is_discarded())
        return std::nullopt;
    return document;
}

bool HasLabel(const Engine::Json& entry, const char* label) {
    auto labels = entry.find("labels");
    return labels != entry.end() && labels->is_array() &&
           std::find(labels->begin(), labels->end(), label) != labels->end();
}

void CheckPrefabKeys(const Engine::Json& assets, const std::string& unitFile, Problems& problems) {
    std::set<std::string> templates;
    for (const auto& entry : assets) {
        if (entry.value("kind", std::string()) == "template")
            templates.insert(entry.value("key", std::string()));
    }
    auto rows = GetData<UnitData>::FindAll();
    for (size_t i = 0; i < rows.size(); ++i) {
        const UnitData& row = *rows[i];
        if (templates.count(row.prefab_key) == 0) {
            problems.Add({unitFile, i + 1, std::to_string(row.ID), "prefab_key",
                          "\"" + row.prefab_key + "\" is not a template in the catalogue"});
        }
    }
}

bool HasNormalRow(EUnit unit) {
    for (const auto& row : GetData<UnitData>::FindAll()) {
        if (row->EUnit == unit && row->EClass == EClass::Normal)
            return true;
    }
    return false;
}

void CheckProfile(const fs::path& file, const std::string& shown, Problems& problems) {
    std::optional<Engine::Json> profile = ReadJson(file);
    if (!profile || !profile->is_object()) {
        problems.Add({shown, std::nullopt, {}, "_unit", "the unit profile cannot be read"});
        return;
    }
    std::string unit = profile->value("_unit", std::string());
    auto kind = Vexil::Util::DataControl::ParseEnumName<EUnit>(unit, false);
    if (!kind) {
        problems.Add({shown, std::nullopt, {}, "_unit", "\"" + unit + "\" is not an EUnit"});
    } else if (!HasNormalRow(*kind)) {
        problems.Add({shown, std::nullopt, {}, "_unit", unit + " has no Normal row in Unit"});
    }
}

}  // namespace

void CheckCatalogue(const fs::path& catalogue,
                    const std::map<std::string, std::string>& fileOfAsset, Problems& problems) {
    std::string shown = catalogue.filename().string();
    std::optional<Engine::Json> document = ReadJson(catalogue);
    if (!document || !document->contains("assets") || !(*document)["assets"].is_array()) {
        problems.Add({shown, std::nullopt, {}, "assets", "not a catalogue with a list of assets"});
        return;
    }
    const Engine::Json& assets = (*document)["assets"];
    auto unitFile = fileOfAsset.find("Unit");
    CheckPrefabKeys(assets, unitFile == fileOfAsset.end() ? "Unit.json" : unitFile->second,
                    problems);
    for (const auto& entry : assets) {
        if (entry.value("kind", std::string()) != "settings" || !HasLabel(entry, PROFILE_LABEL))
            continue;
        std::string path = entry.value("path", std::string());
        CheckProfile(catalogue.parent_path() / path, path, problems);
    }
}

}  // namespace TablePacker
