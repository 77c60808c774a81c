#include "framework/data/rows/StageData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<StageData>& StageData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<StageData> fields({
        Cell("stage_name", &StageData::stage_name),
        Cell("stage_thumbnail_path", &StageData::stage_thumbnail_path),
        Cell("upgrade_thumbnail_path", &StageData::upgrade_thumbnail_path),
        Cell("prefab_key", &StageData::prefab_key),
        Cell("wave_ids", &StageData::wave_ids, StringToIntArrayConverter{}),
        Cell("EUnit", &StageData::EUnit, StringToEnumArrayConverter<::Vexil::Mendro::EUnit>{}),
        Cell("hero_id", &StageData::hero_id),
        Cell("enemy_hp_buff", &StageData::enemy_hp_buff),
        Cell("enemy_atk_buff", &StageData::enemy_atk_buff),
        Cell("enemy_coin_buff", &StageData::enemy_coin_buff),
        Cell("hero_health", &StageData::hero_health),
        Cell("hero_damage", &StageData::hero_damage),
        Cell("hero_drop_diamond", &StageData::hero_drop_diamond),
    });
    return fields;
}

}  // namespace Vexil::Mendro
