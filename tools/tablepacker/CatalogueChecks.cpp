#include "tools/tablepacker/CatalogueChecks.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "framework/data/EnumNames.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/TacticsData.h"
#include "framework/data/rows/UnitData.h"

namespace TablePacker {
namespace {

namespace fs = std::filesystem;
using Vexil::Mendro::EClass;
using Vexil::Mendro::EUnit;
using Vexil::Mendro::TacticsData;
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

std::set<std::string> KeysOfKind(const Engine::Json& assets, const std::string& kind) {
    std::set<std::string> keys;
    for (const auto& entry : assets) {
        if (entry.value("kind", std::string()) == kind)
            keys.insert(entry.value("key", std::string()));
    }
    return keys;
}

// Every skill's picture is loaded at start-up, so a missing one stops it.
void CheckSkillThumbnails(const Engine::Json& assets, const std::string& file, Problems& problems) {
    std::set<std::string> sprites = KeysOfKind(assets, "sprite");
    auto rows = GetData<TacticsData>::FindAll();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (sprites.count(rows[i]->thumbnail_path) == 0) {
            problems.Add({file, i + 1, std::to_string(rows[i]->ID), "thumbnail_path",
                          "\"" + rows[i]->thumbnail_path + "\" is not a sprite in the catalogue"});
        }
    }
}

const Engine::Json* EntryOf(const Engine::Json& assets, const std::string& key) {
    for (const auto& entry : assets) {
        if (entry.value("key", std::string()) == key)
            return &entry;
    }
    return nullptr;
}

// A skill description fills itself from the Tactics row of its "_id".
void CheckSkillDescriptions(const fs::path& root, const Engine::Json& assets,
                            const Engine::Json& container, const std::string& shown,
                            Problems& problems) {
    std::set<int32_t> tactics;
    for (const auto& row : GetData<TacticsData>::FindAll())
        tactics.insert(row->ID);
    auto infos = container.find("skillInfos");
    if (infos == container.end() || !infos->is_array()) {
        problems.Add({shown, std::nullopt, {}, "skillInfos", "not a list of description keys"});
        return;
    }
    for (const auto& key : *infos) {
        const Engine::Json* entry = key.is_string() ? EntryOf(assets, key) : nullptr;
        std::optional<Engine::Json> info =
            entry ? ReadJson(root / entry->value("path", std::string())) : std::nullopt;
        if (!info || !info->is_object()) {
            problems.Add({shown,
                          std::nullopt,
                          {},
                          "skillInfos",
                          key.dump() + " is not a skill description in the catalogue"});
            continue;
        }
        auto id = info->find("_id");
        if (id == info->end() || !id->is_number_integer() ||
            tactics.count(id->get<int32_t>()) == 0) {
            problems.Add({shown,
                          std::nullopt,
                          {},
                          "skillInfos",
                          key.dump() + " names no Tactics row by its _id"});
        }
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
    auto tacticsFile = fileOfAsset.find("Tactics");
    CheckSkillThumbnails(
        assets, tacticsFile == fileOfAsset.end() ? "Tactics.json" : tacticsFile->second, problems);
    for (const auto& entry : assets) {
        if (entry.value("kind", std::string()) != "settings")
            continue;
        std::string path = entry.value("path", std::string());
        if (HasLabel(entry, PROFILE_LABEL))
            CheckProfile(catalogue.parent_path() / path, path, problems);
        if (entry.value("type", std::string()) != "SkillSlotDataContainer")
            continue;
        if (std::optional<Engine::Json> container = ReadJson(catalogue.parent_path() / path))
            CheckSkillDescriptions(catalogue.parent_path(), assets, *container, path, problems);
        else
            problems.Add({path, std::nullopt, {}, "skillInfos", "the container cannot be read"});
    }
}

}  // namespace TablePacker
