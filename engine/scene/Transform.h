#pragma once
// Position, rotation and scale in a parent-child hierarchy.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Transform : public Component {
public:
    // Transforms have no frame hooks: the frame loop passes them by.
    Transform() { BuiltAs<Transform>(); }
    const char* TypeName() const override { return "Transform"; }

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) {
        if (Changes(_localPosition, position)) {
            _localPosition = position;
            Moved();
        }
    }
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { PlaceRotation(rotation.Normalized()); }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { PlaceRotation(Quaternion::Euler(degrees)); }
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        if (Changes(_localScale, scale)) {
            _localScale = scale;
            Moved();
        }
    }
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Matrix4x4 LocalMatrix() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }

    Transform* Parent() const { return _parent; }
    // With worldPositionStays the object keeps its place in the world.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    Transform* GetChild(size_t index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Root();

    // "Child/Grandchild": names of active or inactive descendants.
    Transform* Find(std::string_view path) const;
    // "Root/Child/This", for messages and the script runner.
    std::string HierarchyPath() const;

    // Copies place and pose (used when cloning and when a RectTransform
    // takes a plain transform's place).
    virtual void CopyPoseFrom(const Transform& other);

protected:
    friend class World;
    friend class GameObject;

    // A value counts as changed unless it is the same bit for bit, so that
    // a cached matrix is always the one the new values would give.
    template <class V>
    static bool Changes(const V& was, const V& now) {
        return std::memcmp(&was, &now, sizeof(V)) != 0;
    }
    void PlaceRotation(Quaternion rotation) {
        if (Changes(_localRotation, rotation)) {
            _localRotation = rotation;
            Moved();
        }
    }
    // This transform's own values or its place in the hierarchy changed:
    // the cached matrices below it no longer hold.
    void Moved();
    // A rectangle's place follows its parent's size, which changes without
    // telling its children; neither it nor anything below it is cached.
    void NeverCache() {
        _cacheable = false;
        Moved();
    }

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

private:
    // Units read their places many times a frame and move once, so the
    // matrices are kept until something above them moves. Each is the very
    // product the walk up the hierarchy gives (same order, same floats).
    // One is kept only while its parent's is: a transform without a cached
    // matrix has none cached below it.
    // The place is kept the same way, while the parent's matrix is.
    const Matrix4x4& WorldMatrix() const;

    mutable Matrix4x4 _localMatrix;
    mutable Matrix4x4 _worldMatrix;
    mutable Vector3 _position;
    mutable bool _localValid = false;
    mutable bool _worldValid = false;
    mutable bool _positionValid = false;
    bool _cacheable = true;
};

}  // namespace Engine
