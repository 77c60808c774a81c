// The list of every row class of the program; the sheet-to-code generator
// adds a line to each of the three blocks below for every row class it writes.
#include "framework/data/DataContainerLoad.h"
#include "framework/data/DataLoader.h"
#include "framework/data/rows/AgentWaveData.h"
#include "framework/data/rows/AppleTreeData.h"
#include "framework/data/rows/ArtifactData.h"
#include "framework/data/rows/ArtifactValueData.h"
#include "framework/data/rows/ConfigData.h"
#include "framework/data/rows/GachaChanceData.h"
#include "framework/data/rows/HeroCPIData.h"
#include "framework/data/rows/HeroData.h"
#include "framework/data/rows/Language_EnglishData.h"
#include "framework/data/rows/Language_TaiwanData.h"
#include "framework/data/rows/MilestoneData.h"
#include "framework/data/rows/RewardData.h"
#include "framework/data/rows/SFXData.h"
#include "framework/data/rows/StageCPIData.h"
#include "framework/data/rows/StageData.h"
#include "framework/data/rows/TacticsData.h"
#include "framework/data/rows/TextData.h"
#include "framework/data/rows/TierData.h"
#include "framework/data/rows/TierUnlockData.h"
#include "framework/data/rows/TranslationsData.h"
#include "framework/data/rows/UnitAbilityData.h"
#include "framework/data/rows/UnitCPIData.h"
#include "framework/data/rows/UnitData.h"
#include "framework/data/rows/UnitEvolutionData.h"
#include "framework/data/rows/UnitUnlockData.h"
#include "framework/data/rows/UpgradeNodeData.h"
#include "framework/data/rows/VFXData.h"

namespace Vexil::Util::DataControl {

// Explicit instantiation emits the members of each container here, LoadData included, so code that
// only reads tables can include DataContainer.h and needs no JSON reader. DataContainerLoad.h has
// to stay included above, as the definition of LoadData must be visible at this point.
template class DataContainer<int32_t, Mendro::AgentWaveData>;
template class DataContainer<int32_t, Mendro::AppleTreeData>;
template class DataContainer<int32_t, Mendro::ArtifactData>;
template class DataContainer<int32_t, Mendro::ArtifactValueData>;
template class DataContainer<int32_t, Mendro::GachaChanceData>;
template class DataContainer<int32_t, Mendro::HeroCPIData>;
template class DataContainer<int32_t, Mendro::HeroData>;
template class DataContainer<int32_t, Mendro::MilestoneData>;
template class DataContainer<int32_t, Mendro::RewardData>;
template class DataContainer<int32_t, Mendro::SFXData>;
template class DataContainer<int32_t, Mendro::StageCPIData>;
template class DataContainer<int32_t, Mendro::StageData>;
template class DataContainer<int32_t, Mendro::TacticsData>;
template class DataContainer<int32_t, Mendro::TierData>;
template class DataContainer<int32_t, Mendro::TierUnlockData>;
template class DataContainer<int32_t, Mendro::UnitAbilityData>;
template class DataContainer<int32_t, Mendro::UnitCPIData>;
template class DataContainer<int32_t, Mendro::UnitData>;
template class DataContainer<int32_t, Mendro::UnitEvolutionData>;
template class DataContainer<int32_t, Mendro::UnitUnlockData>;
template class DataContainer<int32_t, Mendro::UpgradeNodeData>;
template class DataContainer<int32_t, Mendro::VFXData>;
// These row classes are keyed by text. The requires clause of DataContainer ties the key type to
// the ID base of the row, so a class listed under the wrong key type fails to compile.
template class DataContainer<std::string, Mendro::ConfigData>;
template class DataContainer<std::string, Mendro::Language_EnglishData>;
template class DataContainer<std::string, Mendro::Language_TaiwanData>;
template class DataContainer<std::string, Mendro::TextData>;
template class DataContainer<std::string, Mendro::TranslationsData>;

namespace {

// Builds the registry line for one row type. The type is reduced to names, an IdKind and plain
// function pointers, which lets DataLoader treat all row classes alike without knowing their
// types.
template <typename Row>
RowClass Entry() {
    RowClass rowClass;
    // ClassName is a view of the characters of Row::NAME, while AssetName below owns its own
    // shortened text.
    rowClass.ClassName = Row::NAME;
    // The asset name is the class name without "Datatable" and "Data": a NAME of "HeroData" is
    // matched by an asset called "Hero".
    rowClass.AssetName = AssetNameOf(Row::NAME);
    // The lambda captures nothing, so it converts to a plain function pointer. Fields() runs when
    // Describe is called, not while the registry is being built.
    rowClass.Describe = [] { return Row::Fields().Describe(); };
    // The branch must be chosen at compile time: naming DataContainer with a key type that does
    // not fit the row would break its requires clause. A row that satisfies neither concept keeps
    // IdKind::None and null Load and Reset pointers.
    if constexpr (IntIdRow<Row>) {
        rowClass.Id = IdKind::Int;
        rowClass.Load = &DataContainer<int32_t, Row>::LoadData;
        // Each container instance has its own static state, so this pointer empties the table of
        // this row class and no other.
        rowClass.Reset = &DataContainer<int32_t, Row>::Reset;
    } else if constexpr (StringIdRow<Row>) {
        rowClass.Id = IdKind::String;
        rowClass.Load = &DataContainer<std::string, Row>::LoadData;
        rowClass.Reset = &DataContainer<std::string, Row>::Reset;
    }
    return rowClass;
}

}  // namespace

const std::vector<RowClass>& DataLoader::Registry() {
    // Built on the first call and constant from then on, so pointers into it stay valid for later
    // callers. A row class missing from this list is not found by name, and its asset is logged
    // and skipped, even if its container is instantiated above. If two entries shared an asset
    // name, the earlier one would win.
    static const std::vector<RowClass> registry{
        Entry<Mendro::AgentWaveData>(),
        Entry<Mendro::AppleTreeData>(),
        Entry<Mendro::ArtifactData>(),
        Entry<Mendro::ArtifactValueData>(),
        Entry<Mendro::GachaChanceData>(),
        Entry<Mendro::HeroCPIData>(),
        Entry<Mendro::HeroData>(),
        Entry<Mendro::MilestoneData>(),
        Entry<Mendro::RewardData>(),
        Entry<Mendro::SFXData>(),
        Entry<Mendro::StageCPIData>(),
        Entry<Mendro::StageData>(),
        Entry<Mendro::TacticsData>(),
        Entry<Mendro::TierData>(),
        Entry<Mendro::TierUnlockData>(),
        Entry<Mendro::UnitAbilityData>(),
        Entry<Mendro::UnitCPIData>(),
        Entry<Mendro::UnitData>(),
        Entry<Mendro::UnitEvolutionData>(),
        Entry<Mendro::UnitUnlockData>(),
        Entry<Mendro::UpgradeNodeData>(),
        Entry<Mendro::VFXData>(),
        Entry<Mendro::ConfigData>(),
        Entry<Mendro::Language_EnglishData>(),
        Entry<Mendro::Language_TaiwanData>(),
        Entry<Mendro::TextData>(),
        Entry<Mendro::TranslationsData>(),
    };
    return registry;
}

}  // namespace Vexil::Util::DataControl
