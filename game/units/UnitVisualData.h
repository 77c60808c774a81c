#pragma once
// A body sprite per side and unit kind. Nothing in the game loads one yet;
// the type is kept so a settings asset can carry it.
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/SettingsAsset.h"
#include "framework/data/TableEnums.h"

namespace Quarn::Units {

class UnitVisualData : public Engine::SettingsAsset {
public:
    struct Info {
        Vexil::Mendro::ECampTeam Team = Vexil::Mendro::ECampTeam::Human;
        Vexil::Mendro::EUnit UnitType = Vexil::Mendro::EUnit::None;
        std::shared_ptr<Engine::Sprite> BodySpriteRenderer;
    };

    // Rebuilds the lists per side, in the order of the infos.
    void Initialize();
    // The side's first sprite of the kind; a side without entries logs and
    // gives null, a kind without an entry logs and gives the first info's.
    std::shared_ptr<Engine::Sprite> ChangeBodySprite(Vexil::Mendro::ECampTeam team,
                                                     Vexil::Mendro::EUnit unit) const;

    std::vector<Info> _infos;

private:
    std::map<Vexil::Mendro::ECampTeam, std::vector<Info>> _dict;
};

}  // namespace Quarn::Units
