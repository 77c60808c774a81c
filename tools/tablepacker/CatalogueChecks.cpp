#include "tools/tablepacker/CatalogueChecks.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "framework/data/EnumNames.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/TacticsData.h"
#include "framework/data/rows/UnitData.h"
#include "framework/data/rows/VFXData.h"

namespace TablePacker {
namespace {

namespace fs = std::filesystem;
using Vexil::Mendro::EClass;
using Vexil::Mendro::EUnit;
using Vexil::Mendro::EVFX;
using Vexil::Mendro::TacticsData;
using Vexil::Mendro::UnitData;
using Vexil::Mendro::VFXData;
using Vexil::Util::DataControl::EnumText;
using Vexil::Util::DataControl::GetData;
using Vexil::Util::DataControl::ParseEnumName;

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

std::set<std::string> KeysOfKind(const Engine::Json& assets, const std::string& kind) {
    std::set<std::string> keys;
    for (const auto& entry : assets) {
        if (entry.value("kind", std::string()) == kind)
            keys.insert(entry.value("key", std::string()));
    }
    return keys;
}

void CheckPrefabKeys(const Engine::Json& assets, const std::string& unitFile, Problems& problems) {
    std::set<std::string> templates = KeysOfKind(assets, "template");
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

// The effects the game's code asks for by name: the head shot and the two
// deaths, and the elite aura.
constexpr EVFX CODE_EFFECTS[] = {EVFX::Instant_Death, EVFX::Human_Death, EVFX::Zombie_Death,
                                 EVFX::Elite_Aura};
// Template fields of the unit kinds that name an effect.
constexpr const char* EFFECT_FIELDS[] = {"_vfx", "_projectTileVFXType"};

struct EffectUse {
    EVFX effect;
    std::string file;
    std::optional<size_t> row;
    std::string id;
    std::string field;
};

void CollectTemplateEffects(const Engine::Json& node, const std::string& file,
                            std::vector<EffectUse>& uses, Problems& problems) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            bool named = std::find_if(std::begin(EFFECT_FIELDS), std::end(EFFECT_FIELDS),
                                      [&](const char* f) { return it.key() == f; }) !=
                         std::end(EFFECT_FIELDS);
            if (named && it->is_string()) {
                auto effect = ParseEnumName<EVFX>(it->get<std::string>(), false);
                if (!effect)
                    problems.Add({file,
                                  std::nullopt,
                                  {},
                                  it.key(),
                                  "\"" + it->get<std::string>() + "\" is not an EVFX"});
                else if (*effect != EVFX::None)
                    uses.push_back({*effect, file, std::nullopt, {}, it.key()});
            } else {
                CollectTemplateEffects(*it, file, uses, problems);
            }
        }
    } else if (node.is_array()) {
        for (const auto& item : node)
            CollectTemplateEffects(item, file, uses, problems);
    }
}

// Every effect a unit row, a unit template or the code uses has a VFX row
// whose prefab_key is a template of the catalogue: a missing one would
// leave the effect unseen in the game.
void CheckEffects(const fs::path& catalogue, const Engine::Json& assets,
                  const std::map<std::string, std::string>& fileOfAsset, Problems& problems) {
    std::set<std::string> templates = KeysOfKind(assets, "template");
    auto fileOf = [&](const char* asset) {
        auto it = fileOfAsset.find(asset);
        return it == fileOfAsset.end() ? std::string(asset) + ".json" : it->second;
    };
    std::vector<EffectUse> uses;
    for (EVFX effect : CODE_EFFECTS)
        uses.push_back({effect, fileOf("VFX"), std::nullopt, {}, "EVFX"});
    auto units = GetData<UnitData>::FindAll();
    for (size_t i = 0; i < units.size(); ++i) {
        if (units[i]->EVFX != EVFX::None)
            uses.push_back(
                {units[i]->EVFX, fileOf("Unit"), i + 1, std::to_string(units[i]->ID), "EVFX"});
    }
    for (const auto& entry : assets) {
        std::string path = entry.value("path", std::string());
        if (entry.value("kind", std::string()) != "template" || path.rfind("templates/units/", 0))
            continue;
        if (std::optional<Engine::Json> document = ReadJson(catalogue.parent_path() / path))
            CollectTemplateEffects(*document, path, uses, problems);
    }
    std::set<EVFX> reported;
    for (const EffectUse& use : uses) {
        const VFXData* row = nullptr;
        for (const auto& candidate : GetData<VFXData>::FindAll()) {
            if (candidate->EVFX == use.effect)
                row = candidate.get();
        }
        std::string name = EnumText(use.effect);
        std::string problem;
        if (row == nullptr)
            problem = name + " has no row in VFX";
        else if (templates.count(row->prefab_key) == 0)
            problem = name + "'s VFX row names \"" + row->prefab_key +
                      "\", which is not a template in the catalogue";
        if (!problem.empty() && reported.insert(use.effect).second)
            problems.Add({use.file, use.row, use.id, use.field, problem});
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
    CheckEffects(catalogue, assets, fileOfAsset, problems);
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
