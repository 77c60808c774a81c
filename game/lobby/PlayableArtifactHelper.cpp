#include "game/lobby/PlayableArtifactHelper.h"

#include "engine/core/StaticReset.h"

namespace Quarn::Lobby {
namespace {

// A reset empties the registrations too, so the flag lives in what it resets.
struct Events {
    OnAddArtifactDataEventHandler onAdd;
    OnConsumeArtifactEventHandler onConsume;
    bool resetRegistered = false;
};

Events& State() {
    static Events events;
    if (!events.resetRegistered) {
        events.resetRegistered = true;
        Engine::StaticReset::Register("Quarn::Lobby::PlayableArtifactHelper",
                                      [] { events = Events{}; });
    }
    return events;
}

}  // namespace

OnAddArtifactDataEventHandler& PlayableArtifactHelper::OnAddArtifactData() {
    return State().onAdd;
}

OnConsumeArtifactEventHandler& PlayableArtifactHelper::OnConsumeArtifact() {
    return State().onConsume;
}

void PlayableArtifactHelper::AddArtifact(int id) {
    State().onAdd.Invoke(id);
}

void PlayableArtifactHelper::ConsumeArtifact(int id, int count) {
    State().onConsume.Invoke(id, count);
}

}  // namespace Quarn::Lobby
