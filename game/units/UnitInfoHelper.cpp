/*
 * Keeps the data shared by all units in one lazily made State, loads it and hands out references
 * into it. Initialize waits for the hit material, empties the old lists and bonuses, then waits
 * for the labelled profiles and files each by kind. Every accessor goes through Data(), so a call
 * before loading finds an empty State. Release touches the two bonus records alone; profiles and
 * material stay loaded.
 */
#include "game/units/UnitInfoHelper.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/StaticReset.h"
#include "framework/core/Debug.h"
#include "framework/data/EnumNames.h"
#include "presentation/assets/AddressableUtil.h"

namespace Quarn::Units {

using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EUnit;

struct UnitInfoHelper::State {
    std::vector<EUnit> playableUnitProfiles;
    std::map<EUnit, std::shared_ptr<UnitProfileScriptable>> unitProfileDict;
    UpgradeStatus playable;
    UpgradeStatus enemy;
    std::shared_ptr<Engine::Material> hitMaterial;
    bool initialized = false;
};

UnitInfoHelper::State& UnitInfoHelper::Data() {
    static std::unique_ptr<State> state;
    if (!state) {
        state = std::make_unique<State>();
        // The reset destroys the State, so no reference or pointer taken from it may be used
        // afterwards; the next Data() call makes a fresh one.
        Engine::StaticReset::Register("Quarn::Units::UnitInfoHelper", [] { state.reset(); });
    }
    return *state;
}

Engine::Task<void> UnitInfoHelper::Initialize() {
    using Quarn::Util::AddressableUtil;
    auto material =
        co_await AddressableUtil<Engine::Material>::AsyncLoadAddressable(MATERIAL_HIT_KEY);
    // Taken only once the material has arrived, so a load that throws leaves the previous lists
    // and bonuses as they were.
    State& state = Data();
    state.hitMaterial = std::move(material.first);
    state.playable = UpgradeStatus();
    state.enemy = UpgradeStatus();
    state.unitProfileDict.clear();
    state.playableUnitProfiles.clear();
    auto profiles = co_await AddressableUtil<UnitProfileScriptable>::AsyncLoadAddressableLabel(
        KEY_PROFILE_LABEL);
    // Fetched anew, because a static reset during the wait would have destroyed the State that the
    // earlier reference points to.
    State& loaded = Data();
    if (!profiles) {
        VexilFramework::Core::Debug::LogWarning(
            std::string("UnitInfoHelper: no unit profile carries the label \"") +
            KEY_PROFILE_LABEL + "\"; the unit lists start empty");
        profiles.emplace();
    }
    for (const auto& profile : *profiles) {
        loaded.unitProfileDict.emplace(profile->Unit(), profile);
        loaded.playableUnitProfiles.push_back(profile->Unit());
    }
    loaded.initialized = true;
}

UnitProfileScriptable* UnitInfoHelper::GetUnitProfileInfo(EUnit unit) {
    auto& dict = Data().unitProfileDict;
    auto found = dict.find(unit);
    if (found == dict.end()) {
        VexilFramework::Core::Debug::LogWarning(Vexil::Util::DataControl::EnumText(unit) +
                                                "에 해당하는 프로필이 존재하지 않습니다");
        return nullptr;
    }
    // Borrowed from the map: the caller must not delete it, nor rely on it after the next
    // Initialize clears the map.
    return found->second.get();
}

void UnitInfoHelper::Release() {
    Data().playable.Release();
    Data().enemy.Release();
}

const std::vector<EUnit>& UnitInfoHelper::GetPlayableUnitProfiles() {
    return Data().playableUnitProfiles;
}

UpgradeStatus& UnitInfoHelper::PlayableUpgradeUnitStatus() {
    return Data().playable;
}

UpgradeStatus& UnitInfoHelper::EnemyUpgradeUnitStatus() {
    return Data().enemy;
}

UpgradeStatus& UnitInfoHelper::UpgradeStatusOf(ECampTeam team) {
    return team == ECampTeam::Zombie ? Data().enemy : Data().playable;
}

const std::shared_ptr<Engine::Material>& UnitInfoHelper::HitMaterial() {
    return Data().hitMaterial;
}

bool UnitInfoHelper::IsInitialized() {
    return Data().initialized;
}

}  // namespace Quarn::Units
