#pragma once
// Shows the game's popups one at a time. Start-up creates the popup canvas
// and one instance of every popup; a request while a popup (or a view that
// holds the screen through SetPopupOpen) is open waits on a stack and is
// shown when the open one closes, the most recent request first.
#include <map>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "game/popups/EPopup.h"

namespace Engine {
class Canvas;
}

namespace Quarn::Popup {

class PopupBase;

class PopupManager {
public:
    static constexpr const char* KEY_CANVAS = "PopupCanvas";
    static constexpr int SORTING_ORDER = 999;

    static PopupManager& Instance();

    // Loads the canvas and then each popup in EPopup order, one at a time.
    // A failed load ends the task with its failure; the popups made before
    // it stay usable and the others are absent.
    Engine::Task<void> Initialize();

    // Shows the popup now, or queues it while another is open. An absent
    // popup is ignored.
    void ShowPopup(EPopup ePopup);
    // Null when the popup is absent.
    PopupBase* GetPopup(EPopup ePopup) const;
    // For views that are not managed popups; false shows the next waiting
    // popup, which then holds the screen.
    void SetPopupOpen(bool isOpen);

    Engine::Canvas* PopupCanvas() const { return _popupCanvas.Get(); }

private:
    void PopupHideEvent(PopupBase* popup);
    void NextPopup();
    void ShowWaiting();

    std::map<EPopup, Engine::Ref<PopupBase>> _popupDict;
    Engine::Ref<Engine::Canvas> _popupCanvas;
    std::vector<Engine::Ref<PopupBase>> _popupStack;
    bool IsOpendPopup = false;
};

}  // namespace Quarn::Popup
