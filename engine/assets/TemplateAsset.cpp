#include "engine/assets/TemplateAsset.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace Engine {

TemplateAsset::TemplateAsset(GameObject* root, std::string source)
    : _root(root), _source(std::move(source)) {
    if (root != nullptr)
        SetName(root->Name());
}

TemplateAsset::~TemplateAsset() {
    Unload();
}

GameObject* TemplateAsset::Instantiate(Transform* parent, bool worldPositionStays) const {
    GameObject* root = Root();
    if (root == nullptr)
        throw std::logic_error("the template " + _source + " has been unloaded");
    return Engine::Instantiate(root, parent, worldPositionStays);
}

void TemplateAsset::Unload() {
    if (GameObject* root = _root.Get())
        Destroy(root);
    _root.Reset();
}

Transform* TemplateHolder() {
    // Static across runtime restarts: the world's clear destroys the holder,
    // and the handle then reads as gone, so a new one is made.
    static Ref<GameObject> holder;
    if (!holder) {
        GameObject* made = GameObject::Create("[Templates]");
        made->SetActive(false);
        DontDestroyOnLoad(made);
        holder = made;
    }
    return holder->GetTransform();
}

}  // namespace Engine
