/*
 * Connects a component to its game object, the world and the routine runner. SetEnabled keeps the
 * flag and leaves activation to World, while the transform getters go through the game object and
 * give null without one.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::GetTransform() const {
    return _gameObject ? _gameObject->GetTransform() : nullptr;
}

RectTransform* Component::GetRectTransform() const {
    return _gameObject ? _gameObject->GetRectTransform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    // Without an owner, or once destruction is pending, only the flag changes.
    if (_gameObject == nullptr || _pendingDestroy)
        return;
    if (enabled) {
        World::ActivateComponent(this);
    } else {
        World::DeactivateComponent(this);
    }
}

CancellationToken Component::DestroyCancellationToken() {
    // Created on the first request; later calls hand out tokens of the same source.
    if (!_destroySource)
        _destroySource = std::make_unique<CancellationTokenSource>();
    return _destroySource->Token();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // An inactive component gets an empty handle and the routine is never started.
    if (!IsActiveAndEnabled())
        return {};
    return RoutineRunner::Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    RoutineRunner::Stop(handle);
}

void Component::StopAllCoroutines() {
    RoutineRunner::StopAll(this);
}

const char* Component::TypeName() const {
    // typeid on the object gives its most derived type, so subclasses need no override.
    const ComponentTypeInfo* info = ComponentRegistry::Find(typeid(*this));
    return info ? info->name.c_str() : "Component";
}

}  // namespace Engine
