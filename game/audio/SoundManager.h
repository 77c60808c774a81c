#pragma once
// Music by EBGM and effects by ESFX for the whole game. Start-up initialises
// it once: the two controller templates, then one clip per sound-effect row.
// The player's music switch (ISetting::IsBGM) governs music and effects
// alike; with it off, playing does nothing at all.
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "framework/core/Singleton.h"
#include "framework/data/TableEnums.h"
#include "game/data/ISetting.h"
#include "presentation/audio/BGMController.h"
#include "presentation/audio/EBGM.h"
#include "presentation/audio/SFXController.h"

namespace Quarn::SFX {

class SoundManager : public VexilFramework::Util::Singleton<SoundManager> {
public:
    static constexpr int32_t SFX_AUDIO_COUNT = 10;
    static constexpr const char* BGM_KEY = "bgm_controller";
    static constexpr const char* SFX_KEY = "sfx_controller";

    // Needs the save file loaded (the settings record). A template or clip
    // that cannot be loaded ends it with that failure.
    Engine::Task<void> Initialize();

    // The playing members need Initialize to have finished; before that they
    // throw std::logic_error.
    void PlayBGM(EBGM bgmType);
    void StopBGM();
    // Volume 1 with the music switch on, 0 with it off.
    void BGMVolume();
    void PlaySFX(Vexil::Mendro::ESFX sfxType);

    BGMController* GetBGMController() const { return _bgmController.Get(); }
    SFXController* GetSFXController() const { return _sfxController.Get(); }

private:
    template <class T>
    Engine::Task<T*> LoadController(std::string key);
    const Quarn::Data::ISetting& Setting() const;
    BGMController& Music() const;

    Engine::Ref<Engine::GameObject> _parent;
    Quarn::Data::ISetting* _settingData = nullptr;
    Engine::Ref<BGMController> _bgmController;
    Engine::Ref<SFXController> _sfxController;
};

}  // namespace Quarn::SFX
