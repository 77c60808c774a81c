/*
 * Looks up body sprites in lists grouped by side. Initialize must run first, since the lookup
 * searches the groups and not the infos themselves.
 */
#include "game/units/UnitVisualData.h"

#include <string>

#include "framework/core/Debug.h"
#include "framework/data/EnumNames.h"

namespace Quarn::Units {

using Vexil::Util::DataControl::EnumText;

void UnitVisualData::Initialize() {
    _dict.clear();
    // The groups hold copies, so a later change to the infos shows only after another Initialize.
    for (const Info& info : _infos)
        _dict[info.Team].push_back(info);
}

std::shared_ptr<Engine::Sprite> UnitVisualData::ChangeBodySprite(Vexil::Mendro::ECampTeam team,
                                                                 Vexil::Mendro::EUnit unit) const {
    auto side = _dict.find(team);
    if (side == _dict.end()) {
        VexilFramework::Core::Debug::Log("scriptable 데이터에 " + EnumText(team) +
                                         " 미등록, 등록 후 사용해주세요");
        return nullptr;
    }
    for (const Info& info : side->second) {
        if (info.UnitType == unit)
            return info.BodySpriteRenderer;
    }
    VexilFramework::Core::Debug::LogError(EnumText(team) + "에 해당하는 " + EnumText(unit) +
                                          " 컨트롤러가 정의되지 않았습니다.");
    // The fallback comes from the whole list, so it may be a sprite of the other side.
    return _infos.empty() ? nullptr : _infos.front().BodySpriteRenderer;
}

}  // namespace Quarn::Units
