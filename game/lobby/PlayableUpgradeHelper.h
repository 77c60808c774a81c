#pragma once
// What the bought upgrade nodes mean for a stage: the orchard size, the food
// period, the research rate, the hero's health and attack, the orchard's food
// per cycle and the unit each unit line creates. The stage reads these and
// never the save file; start-up fills them, every stage load refreshes them,
// the stage's evolutions change the unit lines, and the lobby's hero boost
// changes the hero.
#include <map>

#include "framework/data/DataContainer.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/UnitEvolutionData.h"

namespace Quarn::Lobby {

class PlayableUpgradeHelper {
public:
    using EvolutionRow = Vexil::Util::DataControl::RowPtr<Vexil::Mendro::UnitEvolutionData>;

    // Start-up, after the tables, their caches and the save file are loaded.
    // A save with a hero boost already unlocked starts with that boost.
    static void Initialize();
    // Every stage start: node results again, both unit lines at their defaults.
    static void SetPlayableUpgradeData();
    // The node's result at the saved level of that node.
    static float PlayableUpgradeData(Vexil::Mendro::EUpgradePanel panel);

    static EvolutionRow GetUnitData(Vexil::Mendro::EUnitType type);
    // None for a line that creates nothing.
    static Vexil::Mendro::EUnit GetUnit(Vexil::Mendro::EUnitType type);
    // A unit line evolved during the stage.
    static void UpgradeCampData(Vexil::Mendro::EUnitType type, EvolutionRow unitData);
    static void SetStageResourceAmount(int amount) { State().stageResourceAmount = amount; }
    // The hero row's values times the HeroStat result rounded half to even;
    // the same answer however often it runs.
    static void UpwardHeroStatus();
    static void Release() {}

    static float PlayableSupplyDepot() { return State().supplyDepot; }
    static void SetPlayableSupplyDepot(float value) { State().supplyDepot = value; }
    // The stage's food loop period in seconds (the HeroStat row's result).
    static float PlayableSupplyRate() { return State().supplyRate; }
    static void SetPlayableSupplyRate(float value) { State().supplyRate = value; }
    static float PlayableResearchRate() { return State().researchRate; }
    static void SetPlayableResearchRate(float value) { State().researchRate = value; }
    static int PlayableHeroHealth() { return State().heroHealth; }
    static void SetPlayableHeroHealth(int value) { State().heroHealth = value; }
    static int PlayableHeroATK() { return State().heroATK; }
    static void SetPlayableHeroATK(int value) { State().heroATK = value; }
    static int StageResourceAmount() { return State().stageResourceAmount; }

private:
    struct Values {
        float supplyDepot = 0.0f;
        float supplyRate = 0.0f;
        float researchRate = 0.0f;
        int heroHealth = 0;
        int heroATK = 0;
        int stageResourceAmount = 0;
        std::map<Vexil::Mendro::EUnitType, Vexil::Mendro::EUnit> createUnits;
        std::map<Vexil::Mendro::EUnitType, EvolutionRow> unitDatas;
        EvolutionRow defaultMelee;
        EvolutionRow defaultRanged;
    };
    static Values& State();
    static bool IsHeroBoostUnlocked();
};

}  // namespace Quarn::Lobby
