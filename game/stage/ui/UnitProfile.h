#pragma once
// A unit with its picture and its weapon's icon, as the lobby's unit deck
// shows it.
#include <memory>

#include "framework/data/TableEnums.h"

namespace Engine {
class Sprite;
}

namespace Quarn::Stage {

struct UnitProfile {
    UnitProfile(Vexil::Mendro::EUnit unit, std::shared_ptr<Engine::Sprite> thumnail,
                std::shared_ptr<Engine::Sprite> weaponIcon)
        : Unit(unit), Thumnail(std::move(thumnail)), WeaponIcon(std::move(weaponIcon)) {}

    Vexil::Mendro::EUnit Unit;
    std::shared_ptr<Engine::Sprite> Thumnail;
    std::shared_ptr<Engine::Sprite> WeaponIcon;
};

}  // namespace Quarn::Stage
