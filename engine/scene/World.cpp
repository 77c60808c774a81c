/*
 * Holds the scene's objects and components in one static state and calls their hooks. Register
 * gives a component a slot, activation marks it in bitsets, and the frame walks visit the marked
 * slots in creation order. Destruction is either immediate through DestroyNow or marked and
 * carried out by ProcessDestroyed. A destroyed component leaves a null slot behind, so indices
 * hold until ProcessDestroyed closes the gaps, which must not happen inside a frame walk.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Routine.h"

namespace Engine {
namespace {

struct WorldState {
    // Keyed by the raw pointer, so DestroyNow can test whether an object still exists without
    // dereferencing it.
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned;
    std::vector<GameObject*> roots;
    std::vector<Component*> components;  // creation order; null where destroyed
    // Bits by index into `components`, so that the frame loop visits only
    // the components that may take a hook, in the same order: `enabled`
    // holds every one whose OnEnable ran and that has frame hooks,
    // `unstarted` those of them not yet started. A bit may be set for one
    // that no longer qualifies; the loop checks each one it visits.
    std::vector<uint64_t> enabled;
    std::vector<uint64_t> unstarted;
    // Holds the top object of each marked subtree; its descendants are flagged but not listed.
    std::vector<GameObject*> pendingObjects;
    std::vector<Component*> pendingComponents;
    std::string sceneName = "Boot";
    bool compactNeeded = false;
};

WorldState& State() {
    static WorldState state;
    return state;
}

// Index 70 is bit 6 of word 1. There is no range check: Register sizes the vectors before a bit is
// set.
void SetBit(std::vector<uint64_t>& bits, size_t index) {
    bits[index / 64] |= uint64_t{1} << (index % 64);
}

void ClearBit(std::vector<uint64_t>& bits, size_t index) {
    if (index / 64 < bits.size())
        bits[index / 64] &= ~(uint64_t{1} << (index % 64));
}

// Calls `visit` for each index below `count` whose bit is set, in order.
// The bits are read as the walk reaches them, so a hook that sets or
// clears one further on is seen, as a walk over every index would.
template <class Visit>
void ForEachSet(const std::vector<uint64_t>& bits, size_t count, Visit&& visit) {
    size_t i = 0;
    while (i < count) {
        size_t word = i / 64;
        // The shift drops the bits below i. With 3 and 70 set, the walk visits 3, goes on at 4,
        // finds the rest of word 0 empty, jumps to 64 and reaches 70 by 6 trailing zeros. Indexing
        // the vector afresh each turn lets a hook register components and so resize it.
        uint64_t ahead = bits[word] >> (i % 64);
        if (ahead == 0) {
            i = (word + 1) * 64;
            continue;
        }
        i += static_cast<size_t>(std::countr_zero(ahead));
        // The last word may hold bits at or past `count`, set for components registered during the
        // walk.
        if (i >= count)
            break;
        visit(i);
        ++i;
    }
}

// Compares the slot's content as well as the index, so a component whose slot was nulled no longer
// passes.
bool Registered(const Component* c) {
    const auto& list = State().components;
    return c->WorldIndex() < list.size() && list[c->WorldIndex()] == c;
}

void NoteEnabled(Component* c) {
    if (!c->TakesFrameHooks() || !Registered(c))
        return;
    SetBit(State().enabled, c->WorldIndex());
    // A component that has started and is enabled again gets Update back without a second Start.
    if (!c->HasStarted())
        SetBit(State().unstarted, c->WorldIndex());
}

void NoteDisabled(Component* c) {
    if (!Registered(c))
        return;
    ClearBit(State().enabled, c->WorldIndex());
    ClearBit(State().unstarted, c->WorldIndex());
}

void UnregisterImpl(Component* c) {
    auto& list = State().components;
    if (Registered(c)) {
        // Must precede the nulling, because NoteDisabled does nothing once Registered() fails.
        NoteDisabled(c);
        list[c->WorldIndex()] = nullptr;
    }
    State().compactNeeded = true;
}

// Lists parents before their children. Callers go over this snapshot, so hooks may relink objects
// meanwhile.
void CollectTopDown(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->GetTransform()->Children())
        CollectTopDown(child->GetGameObject(), out);
}

void FinishComponent(Component* c) {
    World::DeactivateComponent(c);
    // DeactivateComponent may have returned early, and OnDisable or OnDestroy may have started
    // routines since; this stops those too.
    RoutineRunner::StopAll(c);
    UnregisterImpl(c);
}

}  // namespace

void World::ReportHookFailure(Component* c, const char* hook, const char* what) {
    if (what != nullptr) {
        Log::Error(std::string(c->TypeName()) + "." + hook + " failed: " + what);
    } else {
        Log::Error(std::string(c->TypeName()) + "." + hook + " failed.");
    }
}

GameObject* World::CreateObject(const std::string& name, bool rectTransform) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->SetName(name);
    State().owned.emplace(raw, std::move(go));
    // A new object begins as a root; SetParent takes it out of this list later.
    State().roots.push_back(raw);
    if (rectTransform) {
        raw->Attach(std::make_unique<RectTransform>());
    } else {
        raw->Attach(std::make_unique<Transform>());
    }
    return raw;
}

void World::Unregister(Component* component) {
    UnregisterImpl(component);
}

void World::Register(Component* component) {
    auto& state = State();
    component->_worldIndex = state.components.size();
    state.components.push_back(component);
    // Always enough for the newest index: 64 components give 2 words, though index 63 still lies
    // in word 0. Both bit vectors are resized and cleared together, so testing one is enough.
    size_t words = state.components.size() / 64 + 1;
    if (state.enabled.size() < words) {
        state.enabled.resize(words, 0);
        state.unstarted.resize(words, 0);
    }
    // NoteEnabled ignores an unregistered component, so one enabled before it had a slot is marked
    // here.
    if (component->_onEnableCalled)
        NoteEnabled(component);
}

void World::ActivateComponent(Component* c) {
    GameObject* go = c->GetGameObject();
    if (c->_pendingDestroy || !go->ActiveInHierarchy())
        return;
    if (!c->_awoken) {
        // Set before the call, so Awake runs once even if it throws or leads back here.
        c->_awoken = true;
        InvokeHook(c, "Awake", [c] { c->Awake(); });
    }
    // Awake may have deactivated the object or disabled the component.
    if (c->_enabled && !c->_onEnableCalled && go->ActiveInHierarchy() && !c->_pendingDestroy) {
        // Flag and bit are set before the hook, so a DeactivateComponent call from inside OnEnable
        // takes effect instead of returning early.
        c->_onEnableCalled = true;
        NoteEnabled(c);
        InvokeHook(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

// The flag pairs each OnDisable with an earlier OnEnable and makes repeated calls harmless, which
// FinishComponent relies on.
void World::DeactivateComponent(Component* c) {
    if (!c->_onEnableCalled)
        return;
    c->_onEnableCalled = false;
    NoteDisabled(c);
    RoutineRunner::StopAll(c);
    InvokeHook(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::RefreshActivation(GameObject* root) {
    std::vector<GameObject*> objects;
    CollectTopDown(root, objects);
    for (GameObject* go : objects) {
        // Read once per object; ActivateComponent checks again, so a hook that deactivates the
        // object stops the activations that follow it.
        bool active = go->ActiveInHierarchy() && !go->IsPendingDestroy();
        // Index loop: a hook may add components to the object.
        for (size_t i = 0; i < go->Components().size(); ++i) {
            Component* c = go->Components()[i].get();
            // Activation awakes a disabled component too; OnEnable waits for enabling.
            if (active) {
                ActivateComponent(c);
            } else {
                DeactivateComponent(c);
            }
        }
    }
}

void World::RunUpdate() {
    auto& state = State();
    auto& list = state.components;
    // Fixed for both walks: with 10 components at the start, one that a Start hook adds gets index
    // 10 and is not visited in this phase.
    size_t n = list.size();
    ForEachSet(state.unstarted, n, [&](size_t i) {
        Component* c = list[i];
        if (c && !c->_started && c->IsActiveAndEnabled()) {
            // Marked before the hook, so a Start that throws is not repeated. A component that
            // fails the test above keeps its bit and is tried again next frame.
            c->_started = true;
            ClearBit(state.unstarted, i);
            InvokeHook(c, "Start", [c] { c->Start(); });
        }
    });
    ForEachSet(state.enabled, n, [&](size_t i) {
        Component* c = list[i];
        // A component first enabled by an Update hook already has its bit here; the _started test
        // holds it back until its Start has run.
        if (c && c->_started && c->IsActiveAndEnabled())
            InvokeHook(c, "Update", [c] { c->Update(); });
    });
}

void World::RunLateUpdate() {
    auto& state = State();
    auto& list = state.components;
    // Counted anew, so components added during Update are in range, but the _started test still
    // skips them.
    size_t n = list.size();
    ForEachSet(state.enabled, n, [&](size_t i) {
        Component* c = list[i];
        if (c && c->_started && c->IsActiveAndEnabled())
            InvokeHook(c, "LateUpdate", [c] { c->LateUpdate(); });
    });
}

void World::Broadcast(const std::function<void(Component&)>& deliver) {
    // Goes over a copy, so components registered by a delivery do not disturb the loop and miss
    // this event. Unlike the frame walks, it also reaches components without frame hooks and those
    // not yet started.
    auto list = State().components;
    for (Component* c : list) {
        if (c && c->IsActiveAndEnabled())
            InvokeHook(c, "application event", [&] { deliver(*c); });
    }
}

void World::MarkForDestroy(GameObject* object) {
    if (object->_pendingDestroy)
        return;
    std::vector<GameObject*> objects;
    CollectTopDown(object, objects);
    // Flagging the whole subtree hides it from both Find functions at once and makes later marks
    // on a descendant return early.
    for (GameObject* go : objects)
        go->_pendingDestroy = true;
    State().pendingObjects.push_back(object);
}

void World::MarkForDestroy(Component* component) {
    if (component->_pendingDestroy)
        return;
    // The hierarchy links live in the Transform, and CollectTopDown and DestroyNow reach them
    // through GetTransform().
    if (dynamic_cast<Transform*>(component) != nullptr) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject.");
        return;
    }
    component->_pendingDestroy = true;
    State().pendingComponents.push_back(component);
}

void World::DestroyNow(GameObject* object) {
    auto& state = State();
    // Clear() walks a copy of the roots and may pass one that a hook has already destroyed; the
    // lookup only compares pointers.
    if (state.owned.find(object) == state.owned.end())
        return;
    std::vector<GameObject*> objects;
    CollectTopDown(object, objects);
    for (GameObject* go : objects)
        go->_pendingDestroy = true;
    // Disable top-down first, then OnDestroy, so a destroy handler still
    // finds its siblings in place.
    for (GameObject* go : objects) {
        for (auto& c : go->_components)
            DeactivateComponent(c.get());
    }
    for (GameObject* go : objects) {
        for (auto& c : go->_components) {
            Component* comp = c.get();
            // OnDestroy pairs with Awake, so a component that was never awake gets neither.
            if (comp->_awoken)
                InvokeHook(comp, "OnDestroy", [comp] { comp->OnDestroy(); });
            if (comp->_destroySource)
                comp->_destroySource->Cancel();
            FinishComponent(comp);
        }
    }
    // Unlinked after the hooks, so they can still reach the parent. Only the top object needs
    // this, as the others go with it.
    Transform* t = object->GetTransform();
    if (t->_parent != nullptr) {
        auto& siblings = t->_parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
        t->_parent = nullptr;
        t->Moved();
        object->RefreshActiveInHierarchy();
    } else {
        RemoveRoot(object);
    }
    // Backwards, so children are freed before parents: A, B, C go as C, B, A. Erasing from `owned`
    // frees the object, so the marking has to come first.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject* go = *it;
        go->MarkDestroyed();
        for (auto& c : go->_components)
            c->MarkDestroyed();
        state.owned.erase(go);
    }
}

void World::ProcessDestroyed() {
    auto& state = State();
    // Destroy hooks may mark more, which the next round takes. The limit keeps hooks that mark
    // without end from hanging the frame; what is left waits for the next call.
    for (int round = 0; round < 64; ++round) {
        if (state.pendingObjects.empty() && state.pendingComponents.empty())
            break;
        // Moved out so that marks made by hooks go to a fresh list; the clear() is needed because
        // a moved-from vector has no specified content.
        auto components = std::move(state.pendingComponents);
        state.pendingComponents.clear();
        for (Component* c : components) {
            GameObject* go = c->GetGameObject();
            if (go->IsPendingDestroy())
                continue;  // goes with its object
            DeactivateComponent(c);
            if (c->_awoken)
                InvokeHook(c, "OnDestroy", [c] { c->OnDestroy(); });
            if (c->_destroySource)
                c->_destroySource->Cancel();
            FinishComponent(c);
            c->MarkDestroyed();
            auto& list = go->_components;
            // Comes last, as `c` must not be used once its entry is gone.
            list.erase(
                std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }),
                list.end());
        }
        auto objects = std::move(state.pendingObjects);
        state.pendingObjects.clear();
        for (GameObject* go : objects) {
            if (go->IsAlive() && state.owned.count(go))
                DestroyNow(go);
        }
    }
    // Closing gaps renumbers the components, so the bits are rebuilt from nothing: in a, null, b
    // the index of b goes from 2 to 1. The order is kept, and _worldIndex must be set before
    // NoteEnabled, which checks it.
    if (state.compactNeeded) {
        auto& list = state.components;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        std::fill(state.enabled.begin(), state.enabled.end(), 0);
        std::fill(state.unstarted.begin(), state.unstarted.end(), 0);
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->_worldIndex = i;
            if (list[i]->_onEnableCalled)
                NoteEnabled(list[i]);
        }
        state.compactNeeded = false;
    }
}

const std::vector<GameObject*>& World::Roots() {
    return State().roots;
}
std::vector<GameObject*>& World::MutableRoots() {
    return State().roots;
}
size_t World::ObjectCount() {
    return State().owned.size();
}

void World::AddRoot(GameObject* object, int index) {
    auto& roots = State().roots;
    // A negative index, or one at or past the end, appends.
    if (index < 0 || index >= static_cast<int>(roots.size())) {
        roots.push_back(object);
    } else {
        roots.insert(roots.begin() + index, object);
    }
}

void World::RemoveRoot(GameObject* object) {
    auto& roots = State().roots;
    roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
}

GameObject* World::Find(const std::string& path) {
    std::string_view p(path);
    if (!p.empty() && p.front() == '/')
        p.remove_prefix(1);
    size_t slash = p.find('/');
    std::string_view head = p.substr(0, slash);
    for (GameObject* root : State().roots) {
        if (root->IsPendingDestroy() || root->Name() != head)
            continue;
        if (slash == std::string_view::npos)
            return root;
        // "/A/B" looks for a root "A" and then "B" below it; if that fails, the next root named
        // "A" is tried.
        if (Transform* t = root->GetTransform()->Find(p.substr(slash + 1)))
            return t->GetGameObject();
    }
    return nullptr;
}

void World::LoadScene(const std::string& name) {
    // A copy, since DestroyNow removes roots from the list. Only the root's own flag counts, so a
    // kept root keeps its whole subtree.
    auto roots = State().roots;
    for (GameObject* root : roots) {
        if (!root->KeptAcrossScenes())
            DestroyNow(root);
    }
    // Set after the destruction, so OnDisable and OnDestroy hooks still read the old scene's name.
    State().sceneName = name;
}

const std::string& World::ActiveSceneName() {
    return State().sceneName;
}

void World::Clear() {
    // Repeats because destroy hooks may create new roots, up to 64 rounds. Objects left after that
    // are freed by owned.clear() without hooks.
    for (int round = 0; round < 64 && !State().roots.empty(); ++round) {
        auto roots = State().roots;
        for (GameObject* root : roots)
            DestroyNow(root);
    }
    auto& state = State();
    state.pendingObjects.clear();
    state.pendingComponents.clear();
    state.components.clear();
    state.enabled.clear();
    state.unstarted.clear();
    state.owned.clear();
    state.roots.clear();
    state.compactNeeded = false;
    state.sceneName = "Boot";
}

}  // namespace Engine
