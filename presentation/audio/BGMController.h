#pragma once
// The music player of the template "bgm_controller": one audio source and the
// tracks by EBGM, authored on the template.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/audio/EBGM.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::SFX {

class BGMController : public Quarn::Util::BehaviourBase {
public:
    // In template data: {"_bgmType": "InGame", "clip": "<audio key>"}.
    class BGM {
    public:
        BGM() = default;
        BGM(EBGM bgmType, std::shared_ptr<Engine::AudioClip> clip)
            : _bgmType(bgmType), clip(std::move(clip)) {}
        EBGM BGMType() const { return _bgmType; }
        const std::shared_ptr<Engine::AudioClip>& Clip() const { return clip; }

    private:
        friend struct Engine::FieldCodec<BGM>;
        EBGM _bgmType = EBGM::InGame;
        std::shared_ptr<Engine::AudioClip> clip;
    };

    // The first entry of a track wins.
    void Init();
    // From the start, also when it was playing; an unknown track is an error line.
    void PlayBGM(EBGM bgmType);
    void PlayBGM(EBGM bgmType, int32_t volume);
    void PlayBGM(EBGM bgmType, int32_t volume, bool isLoop);
    void BGMVolume(int32_t volume);
    void StopBGM();

    Engine::AudioSource* Source() const { return _audioSource.Get(); }

private:
    friend struct BGMControllerRegistration;

    const BGM* Find(EBGM bgmType) const;
    void StartEntry(const BGM& entry);

    std::vector<BGM> _bgmList;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::unordered_map<EBGM, BGM> _bgmDictionary;
};

}  // namespace Quarn::SFX

namespace Engine {

template <>
struct FieldCodec<Quarn::SFX::BGMController::BGM> {
    static void Copy(const Quarn::SFX::BGMController::BGM& src, Quarn::SFX::BGMController::BGM& dst,
                     const CloneContext&) {
        dst = src;
    }
    static void Read(Quarn::SFX::BGMController::BGM& dst, const Json& value, FieldReadContext& ctx);
};

template <>
struct FieldCodec<std::vector<Quarn::SFX::BGMController::BGM>> {
    static void Copy(const std::vector<Quarn::SFX::BGMController::BGM>& src,
                     std::vector<Quarn::SFX::BGMController::BGM>& dst, const CloneContext&) {
        dst = src;
    }
    static void Read(std::vector<Quarn::SFX::BGMController::BGM>& dst, const Json& value,
                     FieldReadContext& ctx);
};

}  // namespace Engine
