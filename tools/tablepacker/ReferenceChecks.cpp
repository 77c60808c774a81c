/*
 * Walks the loaded tables and records a problem where a row does not fit the rest of the data: a
 * key, ID or enum name with nothing behind it, rows out of order, or lists of the wrong length.
 * CheckReferences builds one Checker and the shared key and ability sets, then hands them to one
 * function per group of tables. Those functions go through Checker::EachRow, which reads a table
 * with GetData and gives the check a report callback that already knows the file, row and ID. The
 * tables must be loaded first, since the ID sets come from the same containers. A problem does not
 * end the walk, so one run collects them all.
 */
#include "tools/tablepacker/ReferenceChecks.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>
#include <vector>

#include "framework/data/GetData.h"
#include "framework/data/RowFields.h"
#include "framework/data/UnitAbilityExtension.h"
#include "framework/data/rows/AgentWaveData.h"
#include "framework/data/rows/AppleTreeData.h"
#include "framework/data/rows/ArtifactData.h"
#include "framework/data/rows/ArtifactValueData.h"
#include "framework/data/rows/ConfigData.h"
#include "framework/data/rows/GachaChanceData.h"
#include "framework/data/rows/HeroCPIData.h"
#include "framework/data/rows/HeroData.h"
#include "framework/data/rows/MilestoneData.h"
#include "framework/data/rows/RewardData.h"
#include "framework/data/rows/StageCPIData.h"
#include "framework/data/rows/StageData.h"
#include "framework/data/rows/TacticsData.h"
#include "framework/data/rows/TierData.h"
#include "framework/data/rows/TranslationsData.h"
#include "framework/data/rows/UnitAbilityData.h"
#include "framework/data/rows/UnitCPIData.h"
#include "framework/data/rows/UnitData.h"
#include "framework/data/rows/UnitEvolutionData.h"
#include "framework/data/rows/UnitUnlockData.h"
#include "framework/data/rows/UpgradeNodeData.h"

namespace TablePacker {
namespace {

using namespace Vexil::Mendro;
using Vexil::Util::DataControl::EnumText;
using Vexil::Util::DataControl::GetData;
using Vexil::Util::DataControl::ParseEnumName;

// Ties the walk over a table to the problem list, so that a check states only the field and the
// message. It keeps references to the file map and the list, so both must outlive it.
class Checker {
public:
    Checker(const std::map<std::string, std::string>& files, Problems& problems)
        : _files(files), _problems(problems) {}

    // Calls check(row, report) for every row of the table, where report
    // records a problem at that row and field.
    template <typename Row, typename Check>
    void EachRow(Check check) {
        auto rows = GetData<Row>::FindAll();
        std::string asset = Vexil::Util::DataControl::AssetNameOf(Row::NAME);
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& row = *rows[i];
            // The callback captures this loop's locals by reference and is valid only during
            // check(row, report), so a check must not store it.
            auto report = [&](const std::string& field, const std::string& message) {
                _problems.Add({FileOf(asset), i + 1, IdText(row.ID), field, message});
            };
            check(row, report);
        }
    }

    // An asset without an entry in the map still gets a readable name: with none for "Unit" the
    // message says "Unit.json".
    std::string FileOf(const std::string& asset) const {
        auto it = _files.find(asset);
        return it == _files.end() ? asset + ".json" : it->second;
    }

    Problems& Found() { return _problems; }

private:
    // The type of row.ID picks the overload, which lets EachRow serve tables with number IDs as
    // well as those with text IDs, such as Config.
    static std::string IdText(int32_t id) { return std::to_string(id); }
    static std::string IdText(const std::string& id) { return id; }

    const std::map<std::string, std::string>& _files;
    Problems& _problems;
};

// For tables whose ID is a number. An empty table gives an empty set, and NeedIds then reports
// every ID it is asked for.
template <typename Row>
std::set<int32_t> IdsOf() {
    std::set<int32_t> ids;
    for (const auto& row : GetData<Row>::FindAll())
        ids.insert(row->ID);
    return ids;
}

// Translations rows have text IDs, which are the keys other tables name, so they need a set of
// strings instead of IdsOf.
std::set<std::string> TranslationKeys() {
    std::set<std::string> keys;
    for (const auto& row : GetData<TranslationsData>::FindAll())
        keys.insert(row->ID);
    return keys;
}

using Report = std::function<void(const std::string&, const std::string&)>;

// The match is exact, letter case included. An empty key has no exemption: it is looked up like
// any other.
void NeedKey(const std::set<std::string>& keys, const std::string& key, const char* field,
             const Report& report) {
    if (keys.count(key) == 0)
        report(field, "translation key \"" + key + "\" has no row in Translations");
}

// Reports each missing ID on its own: if the table has 1 and 2, a wanted list of 2, 5, 7 gives one
// problem for 5 and one for 7. An empty list passes, but 0 is not taken to mean "none". A caller
// with a single ID wraps it in braces.
void NeedIds(const std::set<int32_t>& ids, const std::vector<int32_t>& wanted, const char* field,
             const char* table, const Report& report) {
    for (int32_t id : wanted) {
        if (ids.count(id) == 0)
            report(field, std::to_string(id) + " has no row in " + table);
    }
}

// Kind and class must match in the same row, so a unit with only an Elite row has no Normal one.
// Each call scans the table from the start.
bool HasUnitRow(EUnit unit, EClass unitClass) {
    for (const auto& row : GetData<UnitData>::FindAll()) {
        if (row->EUnit == unit && row->EClass == unitClass)
            return true;
    }
    return false;
}

// Serves UnitData and UnitCPIData, so a field used here must exist under the same name in both row
// types.
template <typename UnitRow>
void CheckUnitRows(Checker& checker, const std::set<std::string>& keys,
                   const std::set<int32_t>& abilities) {
    checker.EachRow<UnitRow>([&](const UnitRow& row, const Report& report) {
        NeedKey(keys, row.Name, "Name", report);
        NeedIds(abilities, row.Ability, "Ability", "UnitAbility", report);
        // The row holds these abilities as strings, not enum values, so each name is parsed here
        // to find out whether the enum has it.
        for (const std::string& name : row.EAbility) {
            if (!ParseEnumName<EAbility>(name, false))
                report("EAbility", "\"" + name + "\" is not an EAbility");
        }
    });
}

// Serves HeroData and HeroCPIData, both checked against the same translation keys and UnitAbility
// rows.
template <typename HeroRow>
void CheckHeroRows(Checker& checker, const std::set<std::string>& keys,
                   const std::set<int32_t>& abilities) {
    checker.EachRow<HeroRow>([&](const HeroRow& row, const Report& report) {
        NeedKey(keys, row.name, "name", report);
        NeedKey(keys, row.description, "description", report);
        NeedIds(abilities, row.Ability, "Ability", "UnitAbility", report);
    });
}

// Serves StageData and StageCPIData; the waves, heroes and units of both are looked up in the same
// three tables.
template <typename StageRow>
void CheckStageRows(Checker& checker, const std::set<std::string>& keys) {
    std::set<int32_t> waves = IdsOf<AgentWaveData>();
    std::set<int32_t> heroes = IdsOf<HeroData>();
    checker.EachRow<StageRow>([&](const StageRow& row, const Report& report) {
        NeedKey(keys, row.stage_name, "stage_name", report);
        NeedIds(waves, row.wave_ids, "wave_ids", "AgentWave", report);
        // The stage fills its pool with every wave unit as Normal before it
        // starts, elite waves' units too; the wave's own class is checked
        // with the wave.
        for (int32_t id : row.wave_ids) {
            // NeedIds has already reported a wave ID that has no row, so a null result is passed
            // over here. A wave of EUnit::None names no unit, so there is no row to look for.
            auto wave = GetData<AgentWaveData>::Find(id, true);
            if (wave && wave->EUnit != EUnit::None && !HasUnitRow(wave->EUnit, EClass::Normal))
                report("wave_ids", "wave " + std::to_string(id) + "'s " + EnumText(wave->EUnit) +
                                       " has no Normal row in Unit");
        }
        NeedIds(heroes, {row.hero_id}, "hero_id", "Hero", report);
        for (EUnit unit : row.EUnit) {
            if (!HasUnitRow(unit, EClass::Normal))
                report("EUnit", EnumText(unit) + " has no Normal row in Unit");
        }
    });
}

// Covers every wave row, whether or not a stage names it, and tests the class the wave itself asks
// for.
void CheckWaves(Checker& checker) {
    checker.EachRow<AgentWaveData>([&](const AgentWaveData& row, const Report& report) {
        if (row.EUnit == EUnit::None)
            return;
        // A Boss wave is looked up as Normal, so the unit's Normal row is enough for it; an Elite
        // wave does need an Elite row.
        EClass needed = row.EClass == EClass::Boss ? EClass::Normal : row.EClass;
        if (!HasUnitRow(row.EUnit, needed)) {
            report("EUnit", EnumText(row.EUnit) + " has no " + EnumText(needed) + " row in Unit");
        }
    });
}

void CheckEvolutions(Checker& checker, const std::set<std::string>& keys) {
    std::set<int32_t> units = IdsOf<UnitData>();
    std::set<int32_t> evolutions = IdsOf<UnitEvolutionData>();
    checker.EachRow<UnitEvolutionData>([&](const UnitEvolutionData& row, const Report& report) {
        // An evolution row has the ID of the unit it belongs to, so its own ID is looked up in
        // Unit.
        NeedIds(units, {row.ID}, "ID", "Unit", report);
        NeedIds(units, row.nextUnit_Ids, "nextUnit_Ids", "Unit", report);
        // A next unit needs an evolution row as well as a unit row: if 1001 leads to 1002, then
        // 1002 must be in both tables, even when nothing follows it.
        NeedIds(evolutions, row.nextUnit_Ids, "nextUnit_Ids", "UnitEvolution", report);
        NeedKey(keys, row.unit_name, "unit_name", report);
        NeedKey(keys, row.Unit_Desc, "Unit_Desc", report);
        NeedKey(keys, row.MoveSpeed_Desc, "MoveSpeed_Desc", report);
        NeedKey(keys, row.Range_Desc, "Range_Desc", report);
    });
    checker.EachRow<UnitUnlockData>([&](const UnitUnlockData& row, const Report& report) {
        // unlock_unit is checked for this unlock type only; in rows of other types its value is
        // ignored.
        if (row.EUnlockType == EUnlockType::UnitUnlock)
            NeedIds(units, {row.unlock_unit}, "unlock_unit", "Unit", report);
    });
}

void CheckLobbyRows(Checker& checker, const std::set<std::string>& keys) {
    checker.EachRow<UpgradeNodeData>([&](const UpgradeNodeData& row, const Report& report) {
        NeedKey(keys, row.UpgradeName, "UpgradeName", report);
    });
    checker.EachRow<TierData>([&](const TierData& row, const Report& report) {
        NeedKey(keys, row.name, "name", report);
    });
    checker.EachRow<AppleTreeData>([&](const AppleTreeData& row, const Report& report) {
        NeedKey(keys, row.tree_name, "tree_name", report);
    });
    checker.EachRow<ArtifactData>([&](const ArtifactData& row, const Report& report) {
        NeedKey(keys, row.Name, "Name", report);
        NeedKey(keys, row.Desc, "Desc", report);
    });
    std::set<int32_t> artifacts = IdsOf<ArtifactData>();
    checker.EachRow<ArtifactValueData>([&](const ArtifactValueData& row, const Report& report) {
        NeedIds(artifacts, {row.ArtifactID}, "ArtifactID", "Artifact", report);
        // Zero is refused as well as negative numbers, so 1 is the lowest value that passes.
        if (row.levelUp_need <= 0) {
            report("levelUp_need", std::to_string(row.levelUp_need) +
                                       " copies: a level is left by spending 1 or more");
        }
    });
}

// The stage reads one artifact per buff, and the gacha draws a rarity and
// then an artifact of it.
void CheckArtifacts(Checker& checker) {
    // emplace leaves an existing entry alone, so the map keeps the first artifact of each buff. If
    // artifacts 3, 5 and 8 give the same buff, the rows of 5 and 8 are reported and both messages
    // name 3.
    std::map<EBuff, int32_t> firstOfBuff;
    std::set<ERarity> rarities;
    checker.EachRow<ArtifactData>([&](const ArtifactData& row, const Report& report) {
        rarities.insert(row.ERarity);
        auto [it, added] = firstOfBuff.emplace(row.EBuff, row.ID);
        if (!added) {
            report("EBuff", EnumText(row.EBuff) + " is given by artifact " +
                                std::to_string(it->second) +
                                " already; the stage reads only the first of a buff");
        }
    });
    // Must come after the artifact walk, which fills rarities. A rarity without artifacts is
    // accepted as long as its chance is 0.
    checker.EachRow<GachaChanceData>([&](const GachaChanceData& row, const Report& report) {
        if (row.EGachaType == EGachaType::Artifact && row.Chance > 0.0f &&
            rarities.count(row.ERarity) == 0) {
            report("Chance", EnumText(row.ERarity) +
                                 " has a chance but no artifact: a draw of it finds nothing");
        }
    });
}

// The unit tab builds one row per tier up to "MAX_TIER", each showing the
// tier's units other than Elite ones.
void CheckUnitTiers(Checker& checker) {
    // Config is walked twice: first to find MAX_TIER, then to report at its row once the tiers are
    // known. EachRow does not pass the position on, so index counts the rows from 1, and a
    // maxTierRow of 0 means that there is no such row.
    int32_t maxTier = 0;
    size_t maxTierRow = 0;
    size_t index = 0;
    checker.EachRow<ConfigData>([&](const ConfigData& row, const Report&) {
        ++index;
        if (row.ID == "MAX_TIER") {
            // When the text does not begin with a number, maxTier stays 0 and the tier loop below
            // has nothing to go through.
            std::from_chars(row.value.data(), row.value.data() + row.value.size(), maxTier);
            maxTierRow = index;
        }
    });
    std::set<int32_t> tiers;
    for (const auto& row : GetData<UnitData>::FindAll()) {
        if (row->EClass != EClass::Elite)
            tiers.insert(row->unit_Tier);
    }
    index = 0;
    checker.EachRow<ConfigData>([&](const ConfigData& row, const Report& report) {
        if (++index != maxTierRow)
            return;
        // With a MAX_TIER of "4" and units other than Elite in tiers 1, 2 and 4, tier 3 is
        // reported. Tiers above the maximum are not looked at.
        for (int32_t tier = 1; tier <= maxTier; ++tier) {
            if (tiers.count(tier) == 0) {
                report("value", "tier " + std::to_string(tier) + " of " + row.value +
                                    " has no unit row other than Elite");
            }
        }
    });
}

// The upgrade tab walks the unlock rows era by era (the row of an era has
// that era as its ID) and a tier's rows one after another.
void CheckUnlockRows(Checker& checker) {
    // Both values live outside the lambda so that they carry over from row to row: era is the
    // number of the current row, tier the highest tier met so far.
    int32_t era = 0;
    int32_t tier = 0;
    checker.EachRow<UnitUnlockData>([&](const UnitUnlockData& row, const Report& report) {
        // The expected era moves on by one per row whatever ID the row has, so one wrong ID does
        // not spoil the rest: for the IDs 1, 4, 3 only the second row is reported.
        ++era;
        if (row.ID != era) {
            report("ID", "unlock rows hold the eras 1, 2, 3 and on in order; this row is era " +
                             std::to_string(row.ID) + " where era " + std::to_string(era) +
                             " comes next");
        }
        if (row.tier < tier) {
            report("tier", "tier " + std::to_string(row.tier) + " comes after tier " +
                               std::to_string(tier) +
                               "; a tier's rows stand together, tier by tier");
        }
        // Keeping the highest tier rather than the last one means that only the stray row is
        // reported: for the tiers 1, 2, 1, 2 that is the third. A jump from 1 to 3 passes.
        tier = std::max(tier, row.tier);
    });
}

void CheckRewards(Checker& checker) {
    std::set<int32_t> stages = IdsOf<StageData>();
    std::set<int32_t> rewards = IdsOf<RewardData>();
    checker.EachRow<MilestoneData>([&](const MilestoneData& row, const Report& report) {
        NeedIds(stages, {row.stage_ID}, "stage_ID", "Stage", report);
        NeedIds(rewards, {row.Reward_ID}, "Reward_ID", "Reward", report);
    });
    checker.EachRow<RewardData>([&](const RewardData& row, const Report& report) {
        // Too many amounts are as much a problem as too few; two empty lists pass.
        if (row.ECurrency.size() != row.values.size()) {
            report("values", "holds " + std::to_string(row.values.size()) + " amounts for " +
                                 std::to_string(row.ECurrency.size()) + " currencies");
        }
    });
}

// The skill card reads its type without letter case.
void CheckTactics(Checker& checker, const std::set<std::string>& keys) {
    using Vexil::Util::DataControl::EqualsIgnoreCase;
    checker.EachRow<TacticsData>([&](const TacticsData& row, const Report& report) {
        NeedKey(keys, row.name, "name", report);
        NeedKey(keys, row.description, "description", report);
        NeedKey(keys, row.value_desc, "value_desc", report);
        if (!EqualsIgnoreCase(row.skill_type, "Active") &&
            !EqualsIgnoreCase(row.skill_type, "Passive"))
            report("skill_type", "\"" + row.skill_type + "\" is neither Active nor Passive");
    });
}

// Config values are text, so each ID known here has its own rule for parsing and lookup. Other
// rows are passed over.
void CheckConfigIds(Checker& checker) {
    std::set<int32_t> units = IdsOf<UnitData>();
    std::set<int32_t> evolutions = IdsOf<UnitEvolutionData>();
    std::set<int32_t> heroes = IdsOf<HeroData>();
    checker.EachRow<ConfigData>([&](const ConfigData& row, const Report& report) {
        int32_t id = 0;
        auto [ptr, ec] = std::from_chars(row.value.data(), row.value.data() + row.value.size(), id);
        // The number must take up the whole text: "1001x" leaves a rest and "" does not parse, so
        // neither counts.
        bool number = ec == std::errc() && ptr == row.value.data() + row.value.size();
        if (row.ID == "DEFAULT_MELEE_ID" || row.ID == "DEFAULT_RANGE_ID") {
            // Leaves before the lookups, because id is then not the number the row meant and would
            // add misleading problems.
            if (!number)
                return report("value", "\"" + row.value + "\" is not a unit ID");
            NeedIds(units, {id}, "value", "Unit", report);
            NeedIds(evolutions, {id}, "value", "UnitEvolution", report);
        } else if (row.ID == "DEFAULT_HERO_ID") {
            if (!number)
                return report("value", "\"" + row.value + "\" is not a hero ID");
            NeedIds(heroes, {id}, "value", "Hero", report);
        } else if (row.ID == "MERGE_COUNT" && (!number || id < 2)) {
            report("value",
                   "\"" + row.value + "\" is no merge count: the orchard merges 2 or more trees");
        }
    });
}

// A row with fewer values than its ability's builder reads would reach the
// game as an ability that reads past its values.
void CheckAbilityValues(Checker& checker) {
    // Extra values are allowed: if ValueCount gives 3, rows with 3 or 4 values pass and a row with
    // 2 is reported.
    checker.EachRow<UnitAbilityData>([](const UnitAbilityData& row, const Report& report) {
        size_t needed = UnitAbilityExtension::ValueCount(row.EAbility);
        if (row.value.size() < needed) {
            report("value", EnumText(row.EAbility) + " needs " + std::to_string(needed) +
                                " values, the row has " + std::to_string(row.value.size()));
        }
    });
}

}  // namespace

// The key and ability sets are built once here because several checks share them. No check uses
// the result of another, so their order decides only the order of the messages.
void CheckReferences(const std::map<std::string, std::string>& fileOfAsset, Problems& problems) {
    Checker checker(fileOfAsset, problems);
    std::set<std::string> keys = TranslationKeys();
    std::set<int32_t> abilities = IdsOf<UnitAbilityData>();
    CheckUnitRows<UnitData>(checker, keys, abilities);
    CheckUnitRows<UnitCPIData>(checker, keys, abilities);
    CheckHeroRows<HeroData>(checker, keys, abilities);
    CheckHeroRows<HeroCPIData>(checker, keys, abilities);
    CheckStageRows<StageData>(checker, keys);
    CheckStageRows<StageCPIData>(checker, keys);
    CheckWaves(checker);
    CheckEvolutions(checker, keys);
    CheckLobbyRows(checker, keys);
    CheckArtifacts(checker);
    CheckUnitTiers(checker);
    CheckUnlockRows(checker);
    CheckRewards(checker);
    CheckTactics(checker, keys);
    CheckConfigIds(checker);
    CheckAbilityValues(checker);
}

}  // namespace TablePacker
