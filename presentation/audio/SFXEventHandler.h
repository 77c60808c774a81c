#pragma once
// What units, camps and stage objects hold to ask for a sound without knowing
// the manager; the code that wires them binds SoundManager::PlaySFX to it.
#include "engine/core/Event.h"
#include "framework/data/TableEnums.h"

namespace Quarn::SFX {

using SFXEventHandler = Engine::Event<void(Vexil::Mendro::ESFX sfxType)>;

}  // namespace Quarn::SFX
