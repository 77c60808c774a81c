#pragma once
// The stage's music and effects. A stage also runs where no sound was ever
// loaded (tools, tests of the stage alone): there it is silent instead of
// failing.
#include "framework/data/TableEnums.h"
#include "presentation/audio/EBGM.h"

namespace Quarn::Stage::StageSound {

bool IsLoaded();
void PlaySFX(Vexil::Mendro::ESFX sfxType);
void PlayBGM(Quarn::SFX::EBGM bgmType);
void StopBGM();

}  // namespace Quarn::Stage::StageSound
