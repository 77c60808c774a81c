/*
 * Plays sound effects through a fixed set of audio sources copied from one template source. Init
 * makes the players first and then fills the clip dictionary row by row, awaiting each load, so an
 * effect can be played as soon as its own row is in. PlaySFX looks the clip up by effect and gives
 * it to a source that is not playing.
 */
#include "presentation/audio/SFXController.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/SFXData.h"
#include "presentation/assets/AddressableUtil.h"

namespace Quarn::SFX {

using Vexil::Mendro::ESFX;
using Vexil::Util::DataControl::EnumText;

struct SFXControllerRegistration {
    static bool Run() {
        Engine::ComponentRegistration<SFXController> r("SFXController");
        r.Field("_audioSource", &SFXController::_audioSource);
        return true;
    }
};

namespace {
// Initialising this constant is what runs the registration.
const bool REGISTERED = SFXControllerRegistration::Run();
}

void SFXController::MakePlayers(int32_t length) {
    _audioSources.clear();
    for (int32_t i = 0; i < length; ++i) {
        Engine::AudioSource* copy = Engine::Instantiate(_audioSource.Get(), GetTransform());
        _audioSources.emplace_back(copy);
    }
}

Engine::Task<void> SFXController::Init(int32_t length) {
    if (_audioSource.Get() == nullptr)
        throw std::runtime_error("SFXController: the template has no effect player");
    MakePlayers(length);
    // The controller may be destroyed while a clip loads.
    Engine::Ref<SFXController> self(this);
    auto rows = Vexil::Util::DataControl::GetData<Vexil::Mendro::SFXData>::FindAll();
    _sfxDictionary.clear();
    for (const auto& row : rows) {
        // Checked before the load, so a duplicate row costs no second load.
        if (_sfxDictionary.count(row->ESFX) != 0) {
            Engine::Log::Warning("중복된 sfx 타입이 존재합니다: " + EnumText(row->ESFX));
            continue;
        }
        auto loaded =
            co_await Quarn::Util::AddressableUtil<Engine::AudioClip>::AsyncLoadAddressable(
                row->addressable_path);
        // The reference reads null once the controller is destroyed; throwing here keeps the code
        // below from touching its members.
        if (self.Get() == nullptr)
            throw Engine::OperationCanceled();
        _sfxDictionary.try_emplace(row->ESFX, row->ESFX, loaded.first);
    }
}

void SFXController::PlaySFX(ESFX sfxType) {
    auto found = _sfxDictionary.find(sfxType);
    if (found == _sfxDictionary.end()) {
        Engine::Log::Error("SFXController: " + EnumText(sfxType) + " is not exist");
        return;
    }
    // Players are tried in order: with the first two playing, the third gets the clip. Destroyed
    // players are skipped.
    for (const auto& player : _audioSources) {
        Engine::AudioSource* source = player.Get();
        if (source == nullptr || source->IsPlaying())
            continue;
        source->SetClip(found->second.Clip());
        source->Play();
        return;
    }
}

}  // namespace Quarn::SFX
