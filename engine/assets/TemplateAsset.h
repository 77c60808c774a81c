#pragma once
// A template: a hierarchy of scene objects built from data and kept outside
// the running scene, under an inactive holder that survives scene loads, so
// none of its components ever wakes. Game code clones it with Instantiate.
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class TemplateAsset : public Asset {
public:
    TemplateAsset(GameObject* root, std::string source);
    ~TemplateAsset() override;

    // The template's own root object; null once unloaded.
    GameObject* Root() const { return _root.Get(); }
    // The file it was built from, for messages.
    const std::string& Source() const { return _source; }

    template <class T>
    T* GetComponent() const {
        GameObject* root = Root();
        return root ? root->GetComponent<T>() : nullptr;
    }

    // A live copy in the running scene; references inside the template point
    // into the copy. Throws once the template has been unloaded.
    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;

    // Destroys the template's objects; its clones stay.
    void Unload();

private:
    Ref<GameObject> _root;
    std::string _source;
};

// The inactive root under which loaded templates wait; made on first use.
Transform* TemplateHolder();

}  // namespace Engine
