#pragma once
// What every unit shares: each kind's profile (thumbnail, weapon icon and
// the heads of its evolution line), the hit-flash material every unit model
// copies, and both teams' stat bonuses. Loaded once at start-up; the bonuses
// go back to zero when a stage is released.
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"
#include "game/units/UnitProfileScriptable.h"
#include "game/units/UpgradeStatus.h"

namespace Quarn::Units {

class UnitInfoHelper {
public:
    static constexpr const char* KEY_PROFILE_LABEL = "UnitProfile";
    static constexpr const char* MATERIAL_HIT_KEY = "Mat_Hit";

    // Fails (and with it start-up) when the hit material cannot be loaded. A
    // label with no profile at all is logged and leaves the list empty.
    static Engine::Task<void> Initialize();
    // Null, with a warning, for a kind without a profile.
    static UnitProfileScriptable* GetUnitProfileInfo(Vexil::Mendro::EUnit unit);
    // Both teams' bonuses back to zero.
    static void Release();

    // The kinds of every loaded profile in load order (a kind loaded twice is
    // listed twice; the first profile is the one kept).
    static const std::vector<Vexil::Mendro::EUnit>& GetPlayableUnitProfiles();
    static UpgradeStatus& PlayableUpgradeUnitStatus();
    static UpgradeStatus& EnemyUpgradeUnitStatus();
    // The team's bonuses: the Zombie record for Zombie, the Human one otherwise.
    static UpgradeStatus& UpgradeStatusOf(Vexil::Mendro::ECampTeam team);
    // Null before Initialize.
    static const std::shared_ptr<Engine::Material>& HitMaterial();
    static bool IsInitialized();

private:
    struct State;
    static State& Data();
};

}  // namespace Quarn::Units
