/*
 * Implements how an object gains components, switches on and off and is handed over for
 * destruction. Activity is cached per object and pushed down the tree on a change, so reads need
 * no walk to the root. Attach takes ownership of a component, links it to the object and then
 * tells World. The destroy functions ignore null and otherwise leave the work to World.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace Engine {

GameObject* GameObject::Create(const std::string& name, bool rectTransform) {
    return World::CreateObject(name, rectTransform);
}

GameObject::~GameObject() = default;

bool GameObject::IsPending(const Component* component) {
    return component->IsPendingDestroy();
}

// Null for a plain Transform as well as when there is no transform yet.
RectTransform* GameObject::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(_transform);
}

// Trusts the parent's cached flag, so a refresh must start at the topmost changed object and work
// down. With a parent that is off, an object whose own flag is on still caches false, and so do
// its children.
void GameObject::RefreshActiveInHierarchy() {
    GameObject* parent = Parent();
    _activeInHierarchy = _activeSelf && (parent == nullptr || parent->_activeInHierarchy);
    if (_transform == nullptr)
        return;
    for (Transform* child : _transform->Children())
        child->GetGameObject()->RefreshActiveInHierarchy();
}

GameObject* GameObject::Parent() const {
    Transform* p = _transform ? _transform->Parent() : nullptr;
    return p ? p->GetGameObject() : nullptr;
}

// The object must already have its transform; the same holds for ChildObject.
size_t GameObject::ChildObjectCount() const {
    return _transform->ChildCount();
}

GameObject* GameObject::ChildObject(size_t index) const {
    return _transform->GetChild(index)->GetGameObject();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    // The cached flags of the whole subtree are brought up to date before World is told, so it
    // sees the new state.
    RefreshActiveInHierarchy();
    World::RefreshActivation(this);
}

// Returns the attached component, or null when a second transform is refused; the refused one is
// then deleted with its unique_ptr.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    if (auto* asTransform = dynamic_cast<Transform*>(component.get())) {
        if (_transform != nullptr) {
            // A second transform is accepted only when it turns a plain Transform into a
            // RectTransform.
            bool upgrade = dynamic_cast<RectTransform*>(asTransform) != nullptr &&
                           dynamic_cast<RectTransform*>(_transform) == nullptr;
            if (!upgrade) {
                Log::Error("GameObject '" + Name() + "' already has a Transform.");
                return nullptr;
            }
            // A RectTransform takes the plain transform's place in the hierarchy.
            Transform* old = _transform;
            asTransform->CopyPoseFrom(*old);
            asTransform->_parent = old->_parent;
            asTransform->_children = old->_children;
            // The copied list alone is not enough: each child also points back at its parent and
            // must be redirected before the old transform is deleted.
            for (Transform* child : asTransform->_children) {
                child->_parent = asTransform;
                child->Moved();
            }
            if (old->_parent) {
                // Overwriting the entry in place keeps the object's position among its siblings.
                for (auto& sibling : old->_parent->_children) {
                    if (sibling == old)
                        sibling = asTransform;
                }
            }
            component->_gameObject = this;
            World::Register(component.get());
            _transform = asTransform;
            // The new transform reuses the old one's slot, so component order is unchanged. The
            // move assignment deletes the old transform, which is why World has to let go of it
            // first.
            for (auto& c : _components) {
                if (c.get() == old) {
                    World::DeactivateComponent(old);
                    World::Unregister(old);
                    c->MarkDestroyed();
                    c = std::move(component);
                    break;
                }
            }
            return _transform;
        }
        _transform = asTransform;
    }
    Component* raw = component.get();
    // The owner and the list entry are set before World is called, so code that it runs can reach
    // the object and find the component.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    World::Register(raw);
    World::ActivateComponent(raw);
    return raw;
}

// Picks the matching World call by the object's dynamic type; an object of neither kind is
// ignored.
void Destroy(Object* object) {
    if (object == nullptr)
        return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        World::MarkForDestroy(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        World::MarkForDestroy(c);
    }
}

void Destroy(GameObject* object) {
    if (object)
        World::MarkForDestroy(object);
}

void Destroy(Component* component) {
    if (component)
        World::MarkForDestroy(component);
}

void DestroyImmediate(GameObject* object) {
    if (object)
        World::DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr)
        return;
    // Only a root can be kept; a child goes with its parent, as on the engine.
    GameObject* root = object;
    // In a chain A > B > C, a call with C climbs through B and sets the flag on A.
    while (root->Parent())
        root = root->Parent();
    root->_keepAcrossScenes = true;
}

}  // namespace Engine
