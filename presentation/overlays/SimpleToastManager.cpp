/*
 * Creates the toast canvas on first use and passes messages to it. Show starts ShowAsync without
 * waiting for it; ShowAsync awaits Init, which returns at once when the instance exists and
 * otherwise loads the template and looks up its canvas component. The instance and the canvas
 * reference share one static state, which a static reset empties.
 */
#include "presentation/overlays/SimpleToastManager.h"

#include <exception>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "presentation/overlays/SimpleToastMessageCanvas.h"

namespace Quarn::SimpleToastMessage {
namespace {

struct ToastState {
    std::unique_ptr<SimpleToastManager> instance;
    Engine::Ref<SimpleToastMessageCanvas> canvas;
};

ToastState& State() {
    static ToastState state;
    static bool registered = false;
    if (!registered) {
        // Set before registering and cleared last in the reset: the State() calls inside the reset
        // still see true and do not register again, while the first access after it does.
        registered = true;
        Engine::StaticReset::Register("Quarn::SimpleToastMessage::SimpleToastManager", [] {
            State().instance.reset();
            State().canvas.Reset();
            registered = false;
        });
    }
    return state;
}

// The catalogue's copy of the template, made on the main loop; null when
// it cannot be made.
Engine::Task<Engine::GameObject*> CreateCanvasObject() {
    // A load that throws becomes null, so Init handles it like a template that gave no object.
    try {
        auto loaded = co_await Engine::Assets::LoadAsync<Engine::TemplateAsset>(
            SimpleToastManager::ADDRESSABLE_KEY);
        co_return loaded.asset ? loaded.asset->Instantiate() : nullptr;
    } catch (const std::exception&) {
        co_return nullptr;
    }
}

}  // namespace

void SimpleToastManager::Show(const std::string& message, Engine::Vector2 position) {
    ShowAsync(message, position).Forget();
}

SimpleToastMessageCanvas* SimpleToastManager::Canvas() {
    return State().canvas.Get();
}

bool SimpleToastManager::IsCreated() {
    return State().instance != nullptr;
}

// The message is taken by value because the coroutine can outlive the string that Show was given
// by reference.
Engine::Task<void> SimpleToastManager::ShowAsync(std::string message, Engine::Vector2 position) {
    co_await Init();
    _Show_ToastMessage(message, position);
}

Engine::Task<void> SimpleToastManager::Init() {
    if (State().instance)
        co_return;
    Engine::GameObject* created = co_await CreateCanvasObject();
    if (created == nullptr) {
        Engine::Log::Error("SimpleToastMessage 오브젝트가 제대로 생성되지 않았습니다");
        co_return;
    }
    auto* canvas = created->GetComponent<SimpleToastMessageCanvas>();
    if (canvas == nullptr) {
        Engine::Log::Error(created->Name() + " Prefab에 : SimpleToastMessageCanvas가 제대로 " +
                           "적용되지 않았습니다");
        co_return;
    }
    State().canvas = canvas;
    canvas->Init();
    // The instance marks a finished Init, so it is set only once the canvas has been found and
    // initialised; both failure returns above leave IsCreated false.
    State().instance = std::unique_ptr<SimpleToastManager>(new SimpleToastManager());
    Engine::DontDestroyOnLoad(created);
}

void SimpleToastManager::_Show_ToastMessage(const std::string& message, Engine::Vector2 position) {
    // After a failed Init the reference is empty and this message is dropped.
    if (SimpleToastMessageCanvas* canvas = State().canvas.Get())
        canvas->ShowToastMessage(message, position);
}

}  // namespace Quarn::SimpleToastMessage
