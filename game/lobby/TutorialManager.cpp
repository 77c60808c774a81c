/*
 * Runs the tutorial queue and makes the shared overlay and arrow on demand. All state sits in one
 * Queue reached through State(), cached templates included. A getter that finds no live helper
 * goes through Spawn and LoadResource to a new copy placed under Root. Steps enter by RegisterStep
 * and leave by EndStep, and either call may start the step that has become first. Nothing here
 * locks, so the calls belong on one thread.
 */
#include "game/lobby/TutorialManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/assets/AssetLoadContext.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/lobby/TutorialOverlay.h"

namespace Quarn::Lobby {
namespace {

// A template of the built-in resources, with the assets it uses.
struct ResourceTemplate {
    std::shared_ptr<Engine::TemplateAsset> asset;
    std::vector<Engine::AssetHandle> dependencies;
    bool failed = false;
};

struct Queue {
    // Not owned: a step has to leave through EndStep before it is destroyed, or the queue keeps a
    // dangling pointer.
    std::vector<ITutorialStep*> steps;
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<ButtonClickTutorial> overlay;
    Engine::Ref<GuideArrow> arrow;
    ResourceTemplate overlayTemplate;
    ResourceTemplate arrowTemplate;
    bool resetRegistered = false;
};

Queue& State() {
    static Queue queue;
    if (!queue.resetRegistered) {
        queue.resetRegistered = true;
        // Replacing the whole Queue also clears resetRegistered, so the next State() call
        // registers again. Queued steps are dropped without a call to their EndStep.
        Engine::StaticReset::Register("Quarn::Lobby::TutorialManager", [] { queue = Queue{}; });
    }
    return queue;
}

// Builds the resource's template once; a missing or broken one is said once.
Engine::TemplateAsset* LoadResource(const char* name, ResourceTemplate& loaded) {
    if (loaded.asset)
        return loaded.asset.get();
    if (loaded.failed)
        return nullptr;
    // Failure is assumed first: the early returns below leave the mark set, and only a finished
    // build clears it.
    loaded.failed = true;
    auto file = Engine::Resources::Find(name, {".json"});
    if (!file) {
        Engine::Log::Error(std::string("Tutorial resource \"") + name + "\" is missing");
        return nullptr;
    }
    try {
        auto text = Engine::Resources::LoadText(name);
        Engine::AssetLoadContext context(nullptr, *file);
        loaded.asset =
            Engine::BuildTemplate(Engine::Json::parse(text.value_or("")), file->string(), context);
        // Taken after the build and stored beside the template, since the context ends with this
        // block.
        loaded.dependencies = std::move(context.Dependencies());
        loaded.failed = false;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Tutorial resource \"") + name +
                           "\" is broken: " + error.what());
        loaded.asset.reset();
        return nullptr;
    }
    return loaded.asset.get();
}

template <class T>
T* Spawn(const char* name, ResourceTemplate& loaded) {
    Engine::TemplateAsset* asset = LoadResource(name, loaded);
    if (asset == nullptr)
        return nullptr;
    Engine::GameObject* copy = asset->Instantiate(TutorialManager::Root(), false);
    T* component = copy->GetComponent<T>();
    if (component == nullptr) {
        Engine::Log::Error(std::string("Tutorial resource \"") + name + "\" lacks its component");
        // The cached template has to go too, because LoadResource looks at asset before failed and
        // would otherwise hand it out again.
        loaded.asset.reset();
        loaded.failed = true;
        Engine::Destroy(copy);
    }
    return component;
}

}  // namespace

Engine::Transform* TutorialManager::Root() {
    Queue& state = State();
    // Also true once a former root has been destroyed; a new one is then made.
    if (state.root.Get() == nullptr) {
        Engine::GameObject* root = Engine::GameObject::Create("Tutorial");
        Engine::DontDestroyOnLoad(root);
        state.root = Engine::Ref<Engine::GameObject>(root);
    }
    return state.root->GetTransform();
}

ButtonClickTutorial* TutorialManager::GetButtonClickTutorial() {
    Queue& state = State();
    if (state.overlay.Get() == nullptr) {
        if (auto* overlay =
                Spawn<ButtonClickTutorial>(BUTTON_TUTORIAL_PATH, state.overlayTemplate)) {
            state.overlay = Engine::Ref<ButtonClickTutorial>(overlay);
            // The handler holds a Ref instead of the raw pointer, so it does nothing if the
            // overlay is gone by then.
            Engine::Ref<ButtonClickTutorial> held(overlay);
            overlay->OnRelease.Add([held] {
                if (ButtonClickTutorial* released = held.Get()) {
                    // Initialize may have hung the overlay under a step's own parent. Moving it
                    // back to the root keeps it from being destroyed along with that parent.
                    released->GetTransform()->SetParent(TutorialManager::Root(), false);
                    released->Release();
                }
            });
            // A new overlay starts hidden; Initialize switches it on.
            overlay->Release();
        }
    }
    return state.overlay.Get();
}

GuideArrow* TutorialManager::UIGuideArrow() {
    Queue& state = State();
    if (state.arrow.Get() == nullptr) {
        if (auto* arrow = Spawn<GuideArrow>(GUIDE_ARROW_PATH, state.arrowTemplate))
            state.arrow = Engine::Ref<GuideArrow>(arrow);
    }
    return state.arrow.Get();
}

bool TutorialManager::IsTutorial() {
    return !State().steps.empty();
}

bool TutorialManager::RegisterStep(ITutorialStep* step) {
    auto& steps = State().steps;
    if (step == nullptr || std::find(steps.begin(), steps.end(), step) != steps.end())
        return false;
    steps.push_back(step);
    // The step is already in the list here, so EndStep can find it even if StartStep finishes it
    // at once.
    if (steps.size() == 1)
        step->StartStep();
    return true;
}

void TutorialManager::EndStep(ITutorialStep* step) {
    auto& steps = State().steps;
    auto found = std::find(steps.begin(), steps.end(), step);
    if (found == steps.end())
        return;
    // Worked out before the erase, which invalidates found. With A, B and C queued, ending B
    // leaves A running and C behind it, while ending A starts B.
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
    // This is the live list: registering or ending a step while walking it can invalidate the
    // iterators.
    return State().steps;
}

void TutorialManager::TutorialList() {
    for (ITutorialStep* step : State().steps)
        Engine::Log::Info(typeid(*step).name());
}

}  // namespace Quarn::Lobby
