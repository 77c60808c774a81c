#pragma once
// The plainer unit button: the line's buttons without an animator or an
// evolution effect. Its press is the button's scale tween: while the unit
// is affordable the face goes down and grey for the tween's length, then
// back up. No stage uses it; the HUD's lines are UnitPanels.
#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "game/stage/ui/UnitPanel.h"
#include "presentation/util/Color32.h"

namespace Quarn::Lobby {
class ButtonTweenEffect;
}

namespace Quarn::Stage {

class UnitPanelBase : public UnitLineButtons {
public:
    static constexpr Quarn::Util::Color32 BTN_PRESSED_COLOR{220, 220, 220, 255};

    static void RegisterFields(Engine::ComponentRegistration<UnitPanelBase>& r);
    const char* TypeName() const override { return "UnitPanelBase"; }

    // The up and down faces, and the face shown while food is short.
    std::shared_ptr<Engine::Sprite> ButtonUpSprite;

    // Faces [0] and [1]: up and down. The press and the tween's end are
    // handled through the button's tween effect.
    void Init(const Sprites& normalSprites, const std::shared_ptr<Engine::Sprite>& lockSprite);
    // The given face while affordable, the lock face otherwise; the cost
    // is coloured to match.
    void CreateButtonInteractable(bool isInteractable,
                                  const std::shared_ptr<Engine::Sprite>& sprite);
    void CreateCostTMP();
    void EvolveUnit(const std::shared_ptr<Engine::Sprite>& up,
                    const std::shared_ptr<Engine::Sprite>& down);
    void Release();

    Quarn::Lobby::ButtonTweenEffect* TweenEffect() const { return _buttonTweenEffect.Get(); }
    float PressWait() const { return _delay; }

private:
    bool Affordable() const;
    void Press();
    void Completed();
    Engine::Routine CompleteAfterWait();

    std::shared_ptr<Engine::Sprite> _buttonDownSprite;
    std::shared_ptr<Engine::Sprite> _lockButtonSprite;
    Engine::Ref<Quarn::Lobby::ButtonTweenEffect> _buttonTweenEffect;
    float _delay = 0.0f;
};

}  // namespace Quarn::Stage
