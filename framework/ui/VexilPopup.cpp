/*
 * Runs a popup through its opening and closing steps, leaving visibility to the animation hooks.
 * An override of a hook must call its callback when it is done, since PostOpen, PostClose and the
 * optional destruction depend on it.
 */
#include "framework/ui/VexilPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/GlobalPopupManager.h"

namespace VexilFramework::Util {

ZEMBRANT_REGISTER_COMPONENT(VexilPopup, "VexilPopup");

void VexilPopup::Show() {
    PrevOpen();
    AnimationOpen([this] { PostOpen(); });
}

void VexilPopup::Close() {
    PrevClose();
    // OnClosed runs before the closing animation, while the popup has not yet been hidden by it.
    InvokeOnClosed();
    // An animated override may call back much later, when the popup may already be destroyed; the
    // reference then reads null and the callback does nothing.
    Engine::Ref<VexilPopup> self(this);
    AnimationClose([self] {
        VexilPopup* popup = self.Get();
        if (popup == nullptr)
            return;
        popup->PostClose();
        // DestroyPopup passes the popup on to its owner, so this call also serves popups of other
        // managers.
        if (popup->IsDestroyImmediatelyWhenClose())
            ::PopupManager::Instance()->DestroyPopup(popup);
    });
}

void VexilPopup::AnimationOpen(std::function<void()> callback) {
    GetGameObject()->SetActive(true);
    if (callback)
        callback();
}

void VexilPopup::AnimationClose(std::function<void()> callback) {
    GetGameObject()->SetActive(false);
    if (callback)
        callback();
}

// By default a closed popup is only hidden and stays listed for reuse.
bool VexilPopup::IsDestroyImmediatelyWhenClose() {
    return false;
}

void VexilPopup::SetSortingOrder(int order) {
    if (auto* canvas = GetComponent<Engine::Canvas>())
        canvas->sortingOrder = order;
}

void VexilPopup::SetOwner(UI::VexilPopupManager* owner) {
    _owner = Engine::Ref<UI::VexilPopupManager>(owner);
}

}  // namespace VexilFramework::Util
