#pragma once
// The lobby's artifact registry. For now it carries only the two events
// through which draws and level-ups reach the save file; the records, the
// buff lookup and the level-up come with the artifact panel.
#include "engine/core/Event.h"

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
};

}  // namespace Quarn::Lobby
