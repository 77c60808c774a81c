/*
 * Plays music tracks looked up by type on a single audio source. The field codecs at the end read
 * the authored list from JSON, Init turns that list into a dictionary, and the PlayBGM overloads
 * search only the dictionary. Init therefore has to run before the first play, and again if the
 * list changes.
 */
#include "presentation/audio/BGMController.h"

#include <stdexcept>

#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"

namespace Quarn::SFX {

using Vexil::Util::DataControl::EnumText;

// Registration needs the addresses of private fields, which the class grants to this struct as a
// friend.
struct BGMControllerRegistration {
    static bool Run() {
        Engine::ComponentRegistration<BGMController> r("BGMController");
        r.Field("_bgmList", &BGMController::_bgmList)
            .Field("_audioSource", &BGMController::_audioSource);
        return true;
    }
};

namespace {
// The constant exists for its initialiser, which registers the component during static
// initialisation.
const bool REGISTERED = BGMControllerRegistration::Run();
}

void BGMController::Init() {
    // Clearing first lets Init be repeated without old tracks blocking new ones, as try_emplace
    // never overwrites.
    _bgmDictionary.clear();
    for (const BGM& entry : _bgmList)
        _bgmDictionary.try_emplace(entry.BGMType(), entry);
}

// The pointer leads into the dictionary and is good only until the next Init clears it.
const BGMController::BGM* BGMController::Find(EBGM bgmType) const {
    auto found = _bgmDictionary.find(bgmType);
    if (found != _bgmDictionary.end())
        return &found->second;
    Engine::Log::Error("BGMController: " + EnumText(bgmType) + " is not found in the dictionary.");
    return nullptr;
}

void BGMController::StartEntry(const BGM& entry) {
    _audioSource->SetClip(entry.Clip());
    _audioSource->Play();
}

void BGMController::PlayBGM(EBGM bgmType) {
    if (const BGM* entry = Find(bgmType))
        StartEntry(*entry);
}

void BGMController::PlayBGM(EBGM bgmType, int32_t volume) {
    if (const BGM* entry = Find(bgmType)) {
        // Volume changes only after the lookup succeeds, so an unknown track leaves the current
        // music as it was.
        _audioSource->SetVolume(static_cast<float>(volume));
        StartEntry(*entry);
    }
}

void BGMController::PlayBGM(EBGM bgmType, int32_t volume, bool isLoop) {
    if (const BGM* entry = Find(bgmType)) {
        _audioSource->SetVolume(static_cast<float>(volume));
        // The other overloads do not touch looping, so this choice also holds for later plays
        // through them.
        _audioSource->SetLoop(isLoop);
        StartEntry(*entry);
    }
}

void BGMController::BGMVolume(int32_t volume) {
    _audioSource->SetVolume(static_cast<float>(volume));
}

void BGMController::StopBGM() {
    _audioSource->Stop();
}

}  // namespace Quarn::SFX

namespace Engine {

void FieldCodec<Quarn::SFX::BGMController::BGM>::Read(Quarn::SFX::BGMController::BGM& dst,
                                                      const Json& value, FieldReadContext& ctx) {
    // Both keys are required; the error carries the offending JSON so the entry can be found in
    // the template.
    if (!value.is_object() || !value.contains("_bgmType") || !value.contains("clip"))
        throw std::runtime_error("a music entry needs \"_bgmType\" and \"clip\": " + value.dump());
    FieldCodec<Quarn::SFX::EBGM>::Read(dst._bgmType, value.at("_bgmType"), ctx);
    dst.clip = detail::ReadAssetField<AudioClip>(value.at("clip"), ctx);
}

void FieldCodec<std::vector<Quarn::SFX::BGMController::BGM>>::Read(
    std::vector<Quarn::SFX::BGMController::BGM>& dst, const Json& value, FieldReadContext& ctx) {
    if (!value.is_array())
        throw std::runtime_error("a list of music entries was expected, not " + value.dump());
    // Reading replaces the list instead of appending, and a value that is not an array throws
    // before anything is cleared.
    dst.clear();
    for (const auto& item : value) {
        Quarn::SFX::BGMController::BGM entry;
        FieldCodec<Quarn::SFX::BGMController::BGM>::Read(entry, item, ctx);
        dst.push_back(std::move(entry));
    }
}

}  // namespace Engine
