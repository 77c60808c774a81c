/*
 * Keeps the scene's parent-child links and works out world positions, rotations, scales and
 * matrices from local values. The const getters build matrices on demand and may store them in
 * mutable caches; a changed pose or parent leads to Moved(), which drops them down the hierarchy.
 * A transform without a parent stands in World's root list instead of a child list, so relinking
 * must keep both in step.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {

void Transform::Moved() {
    _localValid = false;
    // Cleared before the early return, because Position() can store a place while this transform's
    // own world matrix has never been built.
    _positionValid = false;
    if (!_worldValid)
        return;  // nothing below holds a matrix either
    _worldValid = false;
    for (Transform* child : _children)
        child->Moved();
}

Matrix4x4 Transform::LocalMatrix() const {
    if (_localValid)
        return _localMatrix;
    Matrix4x4 m = Matrix4x4::TRS(LocalPosition(), _localRotation, _localScale);
    if (_cacheable) {
        _localMatrix = m;
        _localValid = true;
    }
    return m;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    return WorldMatrix();
}

// The reference is to a member that a later call overwrites when the result is not kept.
const Matrix4x4& Transform::WorldMatrix() const {
    if (_worldValid)
        return _worldMatrix;
    // The parent's first, so that this one may be kept.
    bool keep = _cacheable;
    if (keep && _parent != nullptr) {
        _parent->WorldMatrix();
        keep = _parent->_worldValid;
    }
    Matrix4x4 m = LocalMatrix();
    // For A/B/C this gives A * (B * C). Starting from the parent's cached product would give (A *
    // B) * C, which can differ in the last float bits.
    for (const Transform* p = _parent; p != nullptr; p = p->_parent)
        m = p->LocalMatrix() * m;
    _worldMatrix = m;
    _worldValid = keep;
    return _worldMatrix;
}

Vector3 Transform::Position() const {
    if (_parent == nullptr)
        return LocalPosition();
    if (_positionValid)
        return _position;
    Vector3 p = _parent->WorldMatrix().MultiplyPoint(LocalPosition());
    // Kept only while the parent's matrix is: Moved() on an ancestor reaches this transform only
    // through valid matrices.
    if (_cacheable && _parent->_worldValid) {
        _position = p;
        _positionValid = true;
    }
    return p;
}

void Transform::SetPosition(Vector3 position) {
    if (_parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    SetLocalPosition(_parent->WorldToLocalMatrix().MultiplyPoint(position));
}

Quaternion Transform::Rotation() const {
    Quaternion q = _localRotation;
    for (const Transform* p = _parent; p != nullptr; p = p->_parent)
        q = p->_localRotation * q;
    return q;
}

void Transform::SetRotation(Quaternion rotation) {
    if (_parent == nullptr) {
        SetLocalRotation(rotation);
        return;
    }
    Quaternion parent = _parent->Rotation();
    // The conjugate is the inverse for a unit quaternion. World rotation is parent * local, so
    // local is inverse * world.
    Quaternion inverse{-parent.x, -parent.y, -parent.z, parent.w};
    SetLocalRotation(inverse * rotation);
}

// Multiplies axis by axis and leaves rotation out, so it is approximate for a rotated child under
// an uneven scale.
Vector3 Transform::LossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* p = _parent; p != nullptr; p = p->_parent)
        s = s.Scale(p->_localScale);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    // A parent from this transform's own subtree would close a loop that the walks up _parent
    // could not leave.
    if (parent != nullptr && (parent == this || parent->IsChildOf(this)))
        return;
    // Read before relinking, since all three depend on the old parent.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    GameObject* go = GetGameObject();
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        World::RemoveRoot(go);
    }
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(this);
    } else {
        World::AddRoot(go);
    }
    Moved();
    go->RefreshActiveInHierarchy();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 becomes 3; under a parent scale of 0 it
        // stays 6.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                       div(worldScale.z, parentScale.z)});
    }
    for (auto& c : go->Components()) {
        Component* comp = c.get();
        World::InvokeHook(comp, "OnTransformParentChanged",
                          [comp] { comp->OnTransformParentChanged(); });
    }
    // Runs last, so the OnEnable and OnDisable hooks it sets off find the new parent and the final
    // pose.
    World::RefreshActivation(go);
}

Transform* Transform::GetChild(size_t index) const {
    return index < _children.size() ? _children[index] : nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto* list = _parent ? &_parent->_children : nullptr;
    if (list == nullptr) {
        const auto& roots = World::Roots();
        auto it = std::find(roots.begin(), roots.end(), GetGameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

// The index counts places after this transform is taken out: in A, B, C, moving A to 1 leaves B, C
// and gives B, A, C. Matrices do not depend on sibling order, so no Moved() is needed.
void Transform::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        auto& roots = World::MutableRoots();
        GameObject* go = GetGameObject();
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, go);
        return;
    }
    auto& list = _parent->_children;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as its own child; SetParent relies on the walk for
    // its loop check.
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == ancestor)
            return true;
    }
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return t;
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->GetGameObject()->IsPendingDestroy() || child->GetGameObject()->Name() != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // If this child lacks the rest of the path, the search goes on to later siblings of the
        // same name.
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

std::string Transform::HierarchyPath() const {
    std::string path = GetGameObject()->Name();
    for (const Transform* p = _parent; p != nullptr; p = p->_parent) {
        path = p->GetGameObject()->Name() + "/" + path;
    }
    return path;
}

void Transform::CopyPoseFrom(const Transform& other) {
    SetLocalPosition(other.LocalPosition());
    // PlaceRotation copies the bits as they are; SetLocalRotation would normalize again and might
    // alter them.
    PlaceRotation(other._localRotation);
    SetLocalScale(other._localScale);
}

}  // namespace Engine
