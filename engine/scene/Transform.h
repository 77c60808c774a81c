#pragma once
// Position, rotation and scale in a parent-child hierarchy.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Transform : public Component {
public:
    Transform() = default;
    const char* TypeName() const override { return "Transform"; }

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { _localRotation = rotation.Normalized(); }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }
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

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace Engine
