#pragma once
// The effect players of the template "sfx_controller": copies of one
// authored audio source (which never plays itself) and one clip per row of
// the sound-effect table.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::SFX {

class SFXController : public Quarn::Util::BehaviourBase {
public:
    class SFX {
    public:
        SFX(Vexil::Mendro::ESFX sfxType, std::shared_ptr<Engine::AudioClip> clip)
            : _sfxType(sfxType), _clip(std::move(clip)) {}
        Vexil::Mendro::ESFX SfxType() const { return _sfxType; }
        const std::shared_ptr<Engine::AudioClip>& Clip() const { return _clip; }

    private:
        Vexil::Mendro::ESFX _sfxType;
        std::shared_ptr<Engine::AudioClip> _clip;
    };

    // `length` players, then the clips one after the other; a duplicate row
    // of an effect is a warning and the first row's clip is used. A clip that
    // cannot be loaded ends it with that failure.
    Engine::Task<void> Init(int32_t length);
    // On the first idle player; dropped silently when every one is busy.
    void PlaySFX(Vexil::Mendro::ESFX sfxType);

    const std::vector<Engine::Ref<Engine::AudioSource>>& Players() const { return _audioSources; }

private:
    friend struct SFXControllerRegistration;

    void MakePlayers(int32_t length);

    Engine::Ref<Engine::AudioSource> _audioSource;
    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources;
    std::unordered_map<Vexil::Mendro::ESFX, SFX> _sfxDictionary;
};

}  // namespace Quarn::SFX
