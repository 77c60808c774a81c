/*
 * Gates device pops behind a settings switch, with the settings pointer and the pop counter in one
 * static state.
 */
#include "game/vfx/HapticManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Haptics.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"

namespace Quarn::Haptic {

HapticManager::State& HapticManager::Current() {
    static State state;
    if (!state.resetRegistered) {
        state.resetRegistered = true;
        // The reset also clears resetRegistered, so the next access registers again, and
        // Initialize must run anew.
        Engine::StaticReset::Register("HapticManager", [] { state = State{}; });
    }
    return state;
}

void HapticManager::Initialize() {
    auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    if (save == nullptr) {
        Engine::Log::Warning("HapticManager: no save file is loaded; haptics stay off");
        return;
    }
    // Only a pointer into the save is kept, so that record must outlive its use here.
    Current().settingData = &save->SettingData();
}

void HapticManager::Haptic() {
    State& state = Current();
    if (state.settingData == nullptr || !state.settingData->IsHaptic())
        return;
    ++state.pops;
    Engine::Haptics::Pop();
}

int HapticManager::PopCount() {
    return Current().pops;
}

}  // namespace Quarn::Haptic
