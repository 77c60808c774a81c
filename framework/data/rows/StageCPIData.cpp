#include "framework/data/rows/StageCPIData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<StageCPIData>& StageCPIData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<StageCPIData> fields({
        Cell("stage_name", &StageCPIData::stage_name),
        Cell("stage_thumbnail_path", &StageCPIData::stage_thumbnail_path),
        Cell("upgrade_thumbnail_path", &StageCPIData::upgrade_thumbnail_path),
        Cell("prefab_key", &StageCPIData::prefab_key),
        Cell("wave_ids", &StageCPIData::wave_ids, StringToIntArrayConverter{}),
        Cell("EUnit", &StageCPIData::EUnit, StringToEnumArrayConverter<::Vexil::Mendro::EUnit>{}),
        Cell("hero_id", &StageCPIData::hero_id),
        Cell("enemy_hp_buff", &StageCPIData::enemy_hp_buff),
        Cell("enemy_atk_buff", &StageCPIData::enemy_atk_buff),
        Cell("enemy_coin_buff", &StageCPIData::enemy_coin_buff),
        Cell("hero_health", &StageCPIData::hero_health),
        Cell("hero_damage", &StageCPIData::hero_damage),
        Cell("hero_drop_diamond", &StageCPIData::hero_drop_diamond),
    });
    return fields;
}

}  // namespace Vexil::Mendro
