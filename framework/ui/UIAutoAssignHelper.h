#pragma once
// Hooks for the editor's UI generation tools; in the game they do nothing.
#include <functional>
#include <string_view>

namespace Engine {
class Button;
class GameObject;
class Toggle;
}  // namespace Engine

namespace VexilFramework::Util {

class UIAutoAssignHelper {
public:
    template <class T>
    static void AssignObject(T*& /*component*/, std::string_view /*hierarchy*/) {}
    static void AssignObject(Engine::GameObject*& /*object*/, std::string_view /*hierarchy*/) {}
    static void AssignButtonEvent(Engine::Button* /*button*/,
                                  const std::function<void(Engine::Button*)>& /*callback*/) {}
    static void AssignToggleEvent(Engine::Toggle* /*toggle*/,
                                  const std::function<void(Engine::Toggle*)>& /*callback*/) {}
};

}  // namespace VexilFramework::Util
