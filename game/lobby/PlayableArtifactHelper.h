#pragma once
// The lobby's artifact registry. For now it carries the two events through
// which draws and level-ups reach the save file, and the buff lookup the
// stage reads, which gives 0 until a value is set for the buff; the records
// and the level-up come with the artifact panel.
#include "engine/core/Event.h"
#include "framework/data/TableEnums.h"

namespace Quarn::Lobby {

using OnAddArtifactDataEventHandler = Engine::Event<void(int)>;
using OnConsumeArtifactEventHandler = Engine::Event<void(int, int)>;

class PlayableArtifactHelper {
public:
    // One copy of an artifact was drawn.
    static OnAddArtifactDataEventHandler& OnAddArtifactData();
    // Copies of an artifact were spent on a level-up.
    static OnConsumeArtifactEventHandler& OnConsumeArtifact();

    // Raise their events; without subscribers nothing happens.
    static void AddArtifact(int id);
    static void ConsumeArtifact(int id, int count);

    // The value of the buff that the stage applies.
    static float GetArtifactValue(Vexil::Mendro::EBuff buff);
    // Until the artifact records exist, the stage's tests give buffs their
    // values here.
    static void SetArtifactValue(Vexil::Mendro::EBuff buff, float value);
};

}  // namespace Quarn::Lobby
