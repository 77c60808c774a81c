#pragma once
// Creates popups from their templates on first use, keeps them for reuse,
// stacks them by sorting order and disposes of surplus hidden ones.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/ui/AssetBundle.h"
#include "framework/ui/PopupAttribute.h"
#include "framework/ui/VexilPopup.h"

namespace VexilFramework::UI {

using VexilFramework::Util::VexilPopup;

// What Create needs to know of a popup class, so a derived manager can
// replace creation for every class through one virtual operation.
struct PopupClass {
    const std::type_info* type = nullptr;
    std::string name;
    // The class's component on a new copy, or null when it has none.
    std::function<VexilPopup*(Engine::GameObject*)> take;
};

class VexilPopupManager : public Engine::Component {
public:
    virtual int SORT_ORDER() const { return 0; }

    template <class T>
    T* Show(const std::function<void(T*)>& onCreated = nullptr,
            std::function<void()> onClosed = nullptr) {
        T* popup = FindFirst<T>();
        if (popup == nullptr) {
            DestroyInactivePopup();
            popup = Create<T>();
            if (popup == nullptr)
                return nullptr;
        }
        popup->OnClosed = std::move(onClosed);
        if (onCreated)
            onCreated(popup);
        popup->SetSortingOrder(SORT_ORDER() + GetActivatedPopupCount());
        popup->Show();
        return popup;
    }

    // Exactly of class T: popups of derived classes are not found here.
    template <class T>
    T* GetPopup() {
        Prune();
        for (const auto& ref : _popupList) {
            VexilPopup* popup = ref.Get();
            if (popup != nullptr && typeid(*popup) == typeid(T))
                return static_cast<T*>(popup);
        }
        return nullptr;
    }

    template <class T>
    T* Create() {
        return static_cast<T*>(Create(ClassOf<T>()));
    }
    virtual VexilPopup* Create(const PopupClass& popupClass);

    // A popup that another manager created is handed to that manager, so no
    // list keeps an entry for an object that is gone.
    void DestroyPopup(VexilPopup* popup);
    void DestroyInactivePopup();

    static const PopupAttribute* GetPopupAttribute(const std::type_info& type);
    int GetLastSortingOrder();
    int GetPopupListCount();
    int GetActivatedPopupCount();

    // The template stores the system reads and never fills.
    void SetPopupAssetBundle(std::shared_ptr<AssetBundle> bundle) {
        _popupAssetBundle = std::move(bundle);
    }
    void SetPopupAssetPack(std::shared_ptr<AssetBundle> pack) { _popupAssetPack = std::move(pack); }

    template <class T>
    static PopupClass ClassOf() {
        return PopupClass{&typeid(T), ClassName(typeid(T)), [](Engine::GameObject* copy) {
                              return static_cast<VexilPopup*>(copy->GetComponent<T>());
                          }};
    }

protected:
    std::shared_ptr<Engine::TemplateAsset> LoadTemplate(const PopupAttribute& attribute);
    VexilPopup* Register(Engine::GameObject* copy, const PopupClass& popupClass);

private:
    template <class T>
    T* FindFirst() {
        Prune();
        for (const auto& ref : _popupList) {
            if (T* popup = dynamic_cast<T*>(ref.Get()))
                return popup;
        }
        return nullptr;
    }
    static std::string ClassName(const std::type_info& type);
    // Drops entries whose popup was destroyed by other means.
    void Prune();
    static bool IsInactive(const Engine::Ref<VexilPopup>& popup);
    int InactiveCount() const;
    bool Remove(VexilPopup* popup);

    bool _hasList = false;
    std::vector<Engine::Ref<VexilPopup>> _popupList;
    std::shared_ptr<AssetBundle> _popupAssetBundle;
    std::shared_ptr<AssetBundle> _popupAssetPack;
};

}  // namespace VexilFramework::UI
