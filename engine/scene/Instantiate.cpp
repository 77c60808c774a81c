/*
 * Clones an object hierarchy in passes: check every component type, build an inactive copy of the
 * tree, copy fields, then copy poses and place the root. CloneContext collects original-to-clone
 * pairs during the build, and the later passes use it to point references at the clone's own
 * parts. The root gets the original's active flag as the last step, so nothing in the clone wakes
 * with half-copied state.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/ComponentRegistry.h"

#include <stdexcept>

#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Walks the whole hierarchy before anything is created, so an unregistered type throws without
// leaving a partial clone in the scene. Transforms are skipped because GameObject::Create supplies
// them. A type that is not default-constructible is registered without a create function and is
// refused too.
void CheckClonable(const GameObject* go) {
    for (auto& c : go->Components()) {
        if (dynamic_cast<const Transform*>(c.get()))
            continue;
        const Component& component = *c;
        const ComponentTypeInfo* info = ComponentRegistry::Find(typeid(component));
        if (info == nullptr || !info->create) {
            throw std::runtime_error("Cannot clone '" + go->GetTransform()->HierarchyPath() +
                                     "': its component of type " + typeid(component).name() +
                                     " is not registered");
        }
    }
    for (Transform* child : go->GetTransform()->Children())
        CheckClonable(child->GetGameObject());
}

// One component whose fields are still to be copied. The info pointer stays valid because registry
// entries keep their address.
struct Pending {
    const Component* original;
    Component* clone;
    const ComponentTypeInfo* info;
};

// Builds the object, its components and then its children, recording each pair in ctx. Only the
// outermost call passes a null parent.
GameObject* CloneObject(const GameObject* original, Transform* parent, CloneContext& ctx,
                        std::vector<Pending>& pending) {
    bool rect = original->GetRectTransform() != nullptr;
    GameObject* clone = GameObject::Create(original->Name(), rect);
    clone->SetLayer(original->Layer());
    clone->SetTag(original->Tag());
    ctx.Map(original, clone);
    ctx.Map(original->GetTransform(), clone->GetTransform());
    // The active state is settled before components are attached below, since Attach asks World to
    // activate each one.
    if (parent == nullptr) {
        clone->SetActive(false);  // the root wakes only once everything is copied
    } else {
        // Children are built under an inactive root, so no hook runs yet.
        clone->GetTransform()->SetParent(parent, false);
        clone->SetActive(original->ActiveSelf());
    }
    for (auto& c : original->Components()) {
        if (dynamic_cast<const Transform*>(c.get()))
            continue;
        const Component& component = *c;
        // Neither the lookup nor create can come back empty here, as CheckClonable has already
        // passed this component.
        const ComponentTypeInfo* info = ComponentRegistry::Find(typeid(component));
        Component* made = clone->Attach(info->create());
        made->SetEnabled(c->Enabled());
        ctx.Map(c.get(), made);
        pending.push_back({c.get(), made, info});
    }
    for (Transform* child : original->GetTransform()->Children()) {
        CloneObject(child->GetGameObject(), clone->GetTransform(), ctx, pending);
    }
    return clone;
}

// Leaves out an original without a parent; InstantiateMapped copies the root's pose itself.
void CopyPoses(const GameObject* original, const CloneContext& ctx) {
    auto* cloneTransform = ctx.RemapAs<Transform>(original->GetTransform());
    if (original->Parent() != nullptr)
        cloneTransform->CopyPoseFrom(*original->GetTransform());
    for (Transform* child : original->GetTransform()->Children())
        CopyPoses(child->GetGameObject(), ctx);
}

}  // namespace

GameObject* InstantiateMapped(const GameObject* original, Transform* parent,
                              bool worldPositionStays, CloneContext& ctx) {
    // A null original throws here, whereas the component template of Instantiate returns null.
    if (original == nullptr)
        throw std::invalid_argument("Instantiate: the original is null");
    CheckClonable(original);
    std::vector<Pending> pending;
    GameObject* root = CloneObject(original, nullptr, ctx, pending);
    root->SetActive(false);
    // Fields are copied once every part exists, so references remap.
    for (auto& p : pending) {
        for (auto& field : p.info->fields)
            field.copy(*p.original, *p.clone, ctx);
        // Runs after the component's plain fields, so it can build on them or replace them.
        if (p.info->copyExtra)
            p.info->copyExtra(*p.original, *p.clone, ctx);
    }
    CopyPoses(original, ctx);
    const Transform* from = original->GetTransform();
    Transform* to = root->GetTransform();
    to->CopyPoseFrom(*from);
    if (parent != nullptr) {
        if (worldPositionStays) {
            // The world position is set while the clone has no parent, then SetParent is asked to
            // keep it.
            to->SetPosition(from->Position());
            to->SetParent(parent, true);
        } else {
            to->SetParent(parent, false);
            // Copied again after linking, so the local pose matches the original's whatever
            // SetParent did to it.
            to->CopyPoseFrom(*from);
        }
    } else if (worldPositionStays || original->Parent() != nullptr) {
        // The original's local pose is relative to a parent the clone lacks. At local x 1 under an
        // unrotated, unscaled parent at x 5, the clone must go to x 6.
        to->SetPosition(from->Position());
        to->SetRotation(from->Rotation());
    }
    root->SetActive(original->ActiveSelf());
    return root;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    CloneContext ctx;
    return InstantiateMapped(original, parent, worldPositionStays, ctx);
}

}  // namespace Engine
