#include "game/lobby/PlayableArtifactHelper.h"

#include <map>

#include "engine/core/StaticReset.h"

namespace Quarn::Lobby {
namespace {

// A reset empties the registrations too, so the flag lives in what it resets.
struct Events {
    OnAddArtifactDataEventHandler onAdd;
    OnConsumeArtifactEventHandler onConsume;
    std::map<Vexil::Mendro::EBuff, float> values;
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

float PlayableArtifactHelper::GetArtifactValue(Vexil::Mendro::EBuff buff) {
    const auto& values = State().values;
    auto found = values.find(buff);
    return found == values.end() ? 0.0f : found->second;
}

void PlayableArtifactHelper::SetArtifactValue(Vexil::Mendro::EBuff buff, float value) {
    State().values[buff] = value;
}

}  // namespace Quarn::Lobby
