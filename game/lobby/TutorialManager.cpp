#include "game/lobby/TutorialManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace Quarn::Lobby {
namespace {

struct Queue {
    std::vector<ITutorialStep*> steps;
    bool resetRegistered = false;
};

Queue& State() {
    static Queue queue;
    if (!queue.resetRegistered) {
        queue.resetRegistered = true;
        Engine::StaticReset::Register("Quarn::Lobby::TutorialManager", [] { queue = Queue{}; });
    }
    return queue;
}

}  // namespace

bool TutorialManager::IsTutorial() {
    return !State().steps.empty();
}

bool TutorialManager::RegisterStep(ITutorialStep* step) {
    auto& steps = State().steps;
    if (step == nullptr || std::find(steps.begin(), steps.end(), step) != steps.end())
        return false;
    steps.push_back(step);
    if (steps.size() == 1)
        step->StartStep();
    return true;
}

void TutorialManager::EndStep(ITutorialStep* step) {
    auto& steps = State().steps;
    auto found = std::find(steps.begin(), steps.end(), step);
    if (found == steps.end())
        return;
    const bool wasRunning = found == steps.begin();
    steps.erase(found);
    if (wasRunning && !steps.empty())
        steps.front()->StartStep();
}

ITutorialStep* TutorialManager::FirstStep() {
    const auto& steps = State().steps;
    return steps.empty() ? nullptr : steps.front();
}

const std::vector<ITutorialStep*>& TutorialManager::Steps() {
    return State().steps;
}

void TutorialManager::TutorialList() {
    for (ITutorialStep* step : State().steps)
        Engine::Log::Info(typeid(*step).name());
}

}  // namespace Quarn::Lobby
