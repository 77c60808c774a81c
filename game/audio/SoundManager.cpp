/*
 * Loads the music and effect controllers under one lasting object and forwards sound calls to
 * them. Initialize has to run to its end first, and it needs the save data to be loaded already.
 * The accessors Setting and Music throw when their part is not in place, so a call made too early
 * fails with a message.
 */
#include "game/audio/SoundManager.h"

#include <stdexcept>
#include <string>

#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "presentation/assets/AddressableUtil.h"

namespace Quarn::SFX {

// The key is taken by value because the coroutine still needs it after the caller's argument may
// be gone.
template <class T>
Engine::Task<T*> SoundManager::LoadController(std::string key) {
    auto loaded = co_await Quarn::Util::AddressableUtil<T>::AsyncLoadAddressableWithGameObject(key);
    // Read only after the await, as the parent can be destroyed while the load is pending.
    Engine::GameObject* parent = _parent.Get();
    if (parent == nullptr)
        throw std::runtime_error("SoundManager: the object \"SFX\" is gone");
    co_return Engine::Instantiate(loaded.first, parent->GetTransform());
}

Engine::Task<void> SoundManager::Initialize() {
    Engine::GameObject* parent = Engine::GameObject::Create("SFX");
    Engine::DontDestroyOnLoad(parent);
    _parent = Engine::Ref<Engine::GameObject>(parent);
    auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    if (save == nullptr)
        throw std::logic_error("SoundManager: the save file must be loaded before Initialize");
    // Keeps a pointer, not a copy, so later calls see the current setting. The save data must
    // therefore outlive its use here.
    _settingData = &save->SettingData();
    _bgmController = Engine::Ref<BGMController>(co_await LoadController<BGMController>(BGM_KEY));
    _bgmController->Init();
    _sfxController = Engine::Ref<SFXController>(co_await LoadController<SFXController>(SFX_KEY));
    co_await _sfxController->Init(SFX_AUDIO_COUNT);
}

const Quarn::Data::ISetting& SoundManager::Setting() const {
    if (_settingData == nullptr)
        throw std::logic_error("SoundManager: used before Initialize");
    return *_settingData;
}

// The settings are in place before the controller has loaded, so a call made in between gets past
// Setting() and throws here.
BGMController& SoundManager::Music() const {
    BGMController* music = _bgmController.Get();
    if (music == nullptr)
        throw std::logic_error("SoundManager: the music controller is not loaded");
    return *music;
}

// With music switched off this returns before it needs the controller.
void SoundManager::PlayBGM(EBGM bgmType) {
    if (Setting().IsBGM())
        Music().PlayBGM(bgmType);
}

// Does not look at the setting, so music can be stopped even after it has been switched off.
void SoundManager::StopBGM() {
    Music().StopBGM();
}

// Applies the setting as full volume or silence, 1 or 0. Call it after the setting changes, since
// nothing here watches for that.
void SoundManager::BGMVolume() {
    Music().BGMVolume(Setting().IsBGM() ? 1 : 0);
}

void SoundManager::PlaySFX(Vexil::Mendro::ESFX sfxType) {
    if (!Setting().IsBGM())
        return;
    SFXController* effects = _sfxController.Get();
    if (effects == nullptr)
        throw std::logic_error("SoundManager: the effect controller is not loaded");
    effects->PlaySFX(sfxType);
}

}  // namespace Quarn::SFX
