#pragma once
// Owns every scene object and runs their hooks in the frame's fixed order.
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Transform;

class World {
public:
    static GameObject* CreateObject(const std::string& name, bool rectTransform);

    // Start for components not yet started, then Update; components added
    // during the phase wait for the next frame.
    static void RunUpdate();
    static void RunLateUpdate();
    // End of frame: destroys what Destroy marked, children with their parents.
    static void ProcessDestroyed();

    // Delivers an application event to every active, enabled component.
    static void Broadcast(const std::function<void(Component&)>& deliver);

    static const std::vector<GameObject*>& Roots();
    static size_t ObjectCount();
    static GameObject* Find(const std::string& path);

    // Destroys every object not kept across scenes; takes effect at once.
    static void LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();

    // Destroys everything (with OnDisable and OnDestroy), for shutdown and tests.
    static void Clear();

    // Internal to the scene code.
    static void Register(Component* component);
    static void Unregister(Component* component);
    static void MarkForDestroy(GameObject* object);
    static void MarkForDestroy(Component* component);
    static void DestroyNow(GameObject* object);
    static void ActivateComponent(Component* component);
    static void DeactivateComponent(Component* component);
    static void RefreshActivation(GameObject* root);
    static void AddRoot(GameObject* object, int index = -1);
    static void RemoveRoot(GameObject* object);
    static std::vector<GameObject*>& MutableRoots();
    // Runs a hook; what it throws is logged and the frame goes on. A
    // template, so that the per-frame hooks are called without a
    // std::function in between.
    template <class F>
    static void InvokeHook(Component* component, const char* hook, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            ReportHookFailure(component, hook, e.what());
        } catch (...) {
            ReportHookFailure(component, hook, nullptr);
        }
    }

private:
    static void ReportHookFailure(Component* component, const char* hook, const char* what);
};

}  // namespace Engine
