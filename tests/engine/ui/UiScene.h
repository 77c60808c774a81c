#pragma once
// Builds small UI scenes the way the game's templates do: a main camera,
// screen-space canvases at 1080 x 1920 reference units, images and buttons
// placed by centre and size in canvas units; and taps through the platform
// event queue, as a player's would arrive.
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace ZembrantTest {

class UiScene : public EngineTest {
public:
    // Game-view pixels of a point given in reference units from the bottom-left.
    static Engine::Vector2 Pixels(Engine::Vector2 reference) {
        return {reference.x * 540.0f / 1080.0f, reference.y * 960.0f / 1920.0f};
    }

protected:
    Engine::Camera* MakeCamera() {
        auto* go = Engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->GetTransform()->SetPosition({0, 0, -10});
        return go->AddComponent<Engine::Camera>();
    }

    Engine::Canvas* MakeCanvas(const std::string& name, int order, Engine::Camera* camera) {
        auto* go = Engine::GameObject::Create(name, true);
        auto* canvas = go->AddComponent<Engine::Canvas>();
        canvas->renderMode = camera != nullptr ? Engine::RenderMode::ScreenSpaceCamera
                                               : Engine::RenderMode::ScreenSpaceOverlay;
        canvas->worldCamera = camera;
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = order;
        go->AddComponent<Engine::CanvasScaler>();
        return canvas;
    }

    // A child rectangle centred at `centre` (canvas units from the parent's
    // centre) with the given size.
    Engine::GameObject* MakeRect(Engine::GameObject* parent, const std::string& name,
                                 Engine::Vector2 centre, Engine::Vector2 size) {
        auto* go = Engine::GameObject::Create(name, true);
        go->GetTransform()->SetParent(parent->GetTransform(), false);
        auto* rt = go->GetRectTransform();
        rt->SetAnchoredPosition(centre);
        rt->SetSizeDelta(size);
        return go;
    }

    Engine::Image* MakeImage(Engine::GameObject* parent, const std::string& name,
                             Engine::Vector2 centre, Engine::Vector2 size,
                             Engine::Color color = Engine::Color::White()) {
        auto* image = MakeRect(parent, name, centre, size)->AddComponent<Engine::Image>();
        image->color = color;
        return image;
    }

    // A button whose clicks are counted in `clicks`.
    Engine::Button* MakeButton(Engine::GameObject* parent, const std::string& name,
                               Engine::Vector2 centre, Engine::Vector2 size, int& clicks) {
        Engine::Image* face = MakeImage(parent, name, centre, size);
        auto* button = face->GetGameObject()->AddComponent<Engine::Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    void Press(Engine::Vector2 pixels) {
        Queue(Engine::PlatformEvent::Type::PointerDown, pixels);
        Step();
    }
    void Release(Engine::Vector2 pixels) {
        Queue(Engine::PlatformEvent::Type::PointerUp, pixels);
        Step();
    }
    void MoveTo(Engine::Vector2 pixels) {
        Queue(Engine::PlatformEvent::Type::PointerMove, pixels);
        Step();
    }
    void Tap(Engine::Vector2 pixels) {
        Press(pixels);
        Release(pixels);
    }

private:
    void Queue(Engine::PlatformEvent::Type type, Engine::Vector2 pixels) {
        Engine::PlatformEvent e;
        e.type = type;
        e.position = pixels;
        Engine::Runtime::GetBackend().QueueEvent(e);
    }
};

}  // namespace ZembrantTest
