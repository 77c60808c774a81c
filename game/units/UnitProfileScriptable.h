#pragma once
// The presentation of one unit kind for the lobby's unit cards, the upgrade
// views and the stage's unit panel: a thumbnail, a weapon icon and the heads
// of the kinds it evolves into. A settings asset labelled "UnitProfile";
// sprites are named by catalogue key:
//   {"_unit": "Vagabond", "thumbnail": "UnitBody_Vagabond",
//    "_weaponIcon": "UnitWeapon_Bat", "_evolutionHeadIcons": ["UnitHead_Gardener"]}
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/SettingsAsset.h"
#include "framework/data/TableEnums.h"

namespace Quarn::Units {

class UnitProfileScriptable : public Engine::SettingsAsset {
public:
    Vexil::Mendro::EUnit Unit() const { return _unit; }
    const std::shared_ptr<Engine::Sprite>& Thumbnail() const { return thumbnail; }
    const std::shared_ptr<Engine::Sprite>& WeaponIcon() const { return _weaponIcon; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& EvolutionHeadIcons() const {
        return _evolutionHeadIcons;
    }

private:
    friend void from_json(const Engine::Json& json, UnitProfileScriptable& profile);

    Vexil::Mendro::EUnit _unit = Vexil::Mendro::EUnit::None;
    std::shared_ptr<Engine::Sprite> thumbnail;
    std::shared_ptr<Engine::Sprite> _weaponIcon;
    std::vector<std::shared_ptr<Engine::Sprite>> _evolutionHeadIcons;
};

// Throws naming the field when a kind or a sprite key is wrong.
void from_json(const Engine::Json& json, UnitProfileScriptable& profile);

}  // namespace Quarn::Units
