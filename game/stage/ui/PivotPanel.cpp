/*
 * Places a HUD panel's canvas in the UI sorting layer, fades the panel through its canvas group
 * and converts panel kinds to and from text. Init copies the registered order into the canvas, so
 * a later change to that field shows only after another Init.
 */
#include "game/stage/ui/PivotPanel.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/stage/LayerFilter.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(PivotPanel, "PivotPanel", PivotPanel::RegisterFields(r));

// Compares with EPanelName, so both directions share one exact, case-sensitive spelling: "Middle"
// gives EPanel::Middle, while "middle" returns false and leaves out untouched.
bool TryParseEnumName(std::string_view name, EPanel& out) {
    for (EPanel panel : {EPanel::Top, EPanel::Middle, EPanel::Bottom, EPanel::Full}) {
        if (name == EPanelName(panel)) {
            out = panel;
            return true;
        }
    }
    return false;
}

const char* EPanelName(EPanel panel) {
    switch (panel) {
        case EPanel::Top:
            return "Top";
        case EPanel::Middle:
            return "Middle";
        case EPanel::Bottom:
            return "Bottom";
        case EPanel::Full:
            return "Full";
    }
    return "?";
}

void PivotPanel::RegisterFields(Engine::ComponentRegistration<PivotPanel>& r) {
    r.Field("_canvas", &PivotPanel::_canvas);
    r.Field("_canvasGroup", &PivotPanel::_canvasGroup);
    r.Field("_panelType", &PivotPanel::_panelType);
    r.Field("_panelRect", &PivotPanel::_panelRect);
    r.Field("_sortingLayerOrder", &PivotPanel::_sortingLayerOrder);
}

void PivotPanel::Init() {
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->sortingLayerName = LayerFilter::SORTING_LAYER_UI;
        canvas->sortingOrder = _sortingLayerOrder;
    }
}

void PivotPanel::SetCanvasGroupAlpha(float alpha) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
        group->alpha = alpha;
}

// Without a canvas group the panel reads as fully opaque, even after SetCanvasGroupAlpha(0), which
// then changes nothing.
float PivotPanel::Alpha() const {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    return group != nullptr ? group->alpha : 1.0f;
}

}  // namespace Quarn::Stage
