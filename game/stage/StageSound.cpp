/*
 * Forwards music and effects to the sound manager only when both its effects and its music
 * controller exist; if either is missing, calls to play or stop do nothing.
 */
#include "game/stage/StageSound.h"

#include "game/audio/SoundManager.h"

namespace Quarn::Stage::StageSound {

using Quarn::SFX::SoundManager;

bool IsLoaded() {
    SoundManager* sound = SoundManager::Instance();
    return sound->GetSFXController() != nullptr && sound->GetBGMController() != nullptr;
}

void PlaySFX(Vexil::Mendro::ESFX sfxType) {
    if (IsLoaded())
        SoundManager::Instance()->PlaySFX(sfxType);
}

void PlayBGM(Quarn::SFX::EBGM bgmType) {
    if (IsLoaded())
        SoundManager::Instance()->PlayBGM(bgmType);
}

void StopBGM() {
    if (IsLoaded())
        SoundManager::Instance()->StopBGM();
}

}  // namespace Quarn::Stage::StageSound
