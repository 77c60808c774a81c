#pragma once
// The base of the framework's popups: opening and closing go through
// animation hooks that derived popups replace with animated versions.
#include <functional>

#include "engine/scene/Object.h"
#include "framework/ui/VexilUI.h"

namespace VexilFramework::UI {
class VexilPopupManager;
}

namespace VexilFramework::Util {

class VexilPopup : public VexilUI {
public:
    void Show() override;
    void Close() override;
    virtual void AnimationOpen(std::function<void()> callback);
    virtual void AnimationClose(std::function<void()> callback);
    virtual bool IsDestroyImmediatelyWhenClose();
    void SetSortingOrder(int order);

    // The manager that created this popup and lists it; null for a popup
    // placed by hand.
    UI::VexilPopupManager* Owner() const { return _owner.Get(); }
    void SetOwner(UI::VexilPopupManager* owner);

private:
    Engine::Ref<UI::VexilPopupManager> _owner;
};

}  // namespace VexilFramework::Util
