#pragma once
// One of the HUD's panels (top bar, middle, bottom, full screen) with its own
// canvas sorting order and a fade through its canvas group.
#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Quarn::Stage {

enum class EPanel { Top = 0, Middle = 1, Bottom = 2, Full = 3 };
bool TryParseEnumName(std::string_view name, EPanel& out);
const char* EPanelName(EPanel panel);

class PivotPanel : public Quarn::Util::BehaviourBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<PivotPanel>& r);
    const char* TypeName() const override { return "PivotPanel"; }

    // Its canvas on the "UI" sorting layer at the panel's own order.
    void Init();
    void SetCanvasGroupAlpha(float alpha);
    EPanel PanelType() const { return _panelType; }
    float Alpha() const;

private:
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    EPanel _panelType = EPanel::Top;
    Engine::Ref<Engine::RectTransform> _panelRect;
    int _sortingLayerOrder = 0;
};

}  // namespace Quarn::Stage
