#pragma once
// One unit line's buttons in the HUD's bottom panel: a buy button that
// spends food to send the line's unit into the field, with its cost, its
// affordable and locked faces and a short press, and an evolve button with
// its research cost and red dot.
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "framework/data/TableEnums.h"
#include "game/stage/StageEvents.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace Engine

namespace Quarn::Stage {

// What both kinds of unit button share: one unit line's buy button with
// its cost and thumbnail, and its evolve button with its research cost and
// red dot.
class UnitLineButtons : public Quarn::Util::BehaviourBase {
public:
    using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

    template <class T>
    static void AddLineFields(Engine::ComponentRegistration<T>& r) {
        r.Field("_thumnail", &UnitLineButtons::_thumnail);
        r.Field("_unitType", &UnitLineButtons::_unitType);
        r.Field("_unitCreateButton", &UnitLineButtons::_unitCreateButton);
        r.Field("_upgradeButton", &UnitLineButtons::_upgradeButton);
        r.Field("_upgradeCostTMP", &UnitLineButtons::_upgradeCostTMP);
        r.Field("_createCostTMP", &UnitLineButtons::_createCostTMP);
        r.Field("_upgradeRedDot", &UnitLineButtons::_upgradeRedDot);
    }

    // Research to evolve; the largest int while no evolution is open.
    int NextUpgradeCost = INT_MAX;
    // Food to buy one unit.
    int CreateCost = 0;
    // The line's tier: the index into the tier faces.
    int UnitTier = 0;
    // The food getter.
    GetCurrentResource OnGetCurrentResource;

    void CreateButtonAddListener(std::function<void()> action);
    void UpgradeButtonAddListener(std::function<void()> action);
    void UpgradeButtonInteractable(bool isUpgrade, bool isCost,
                                   const std::shared_ptr<Engine::Sprite>& sprite);
    void RedDotInteractable(bool isActive);
    void ButtonActivate(bool isActive);
    void SetThumbnailSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void UpgradeCostTMP();
    void StopCoPress();

    Vexil::Mendro::EUnitType UnitType() const { return _unitType; }
    Engine::Button* CreateButton() const { return _unitCreateButton.Get(); }
    Engine::Button* UpgradeButton() const { return _upgradeButton.Get(); }
    Engine::Image* CreateButtonImage() const;
    Engine::Text* CreateCostText() const { return _createCostTMP.Get(); }
    Engine::Image* Thumbnail() const { return _thumnail.Get(); }
    bool IsPressing() const { return static_cast<bool>(_coPress); }

protected:
    float Food() const;
    void ShowFace(const std::shared_ptr<Engine::Sprite>& face);
    // The cost's colour: white while affordable, red otherwise.
    void ColourCreateCost(bool affordable);

    Engine::Ref<Engine::Image> _thumnail;
    Vexil::Mendro::EUnitType _unitType = Vexil::Mendro::EUnitType::Melee;
    Engine::Ref<Engine::Button> _unitCreateButton;
    Engine::Ref<Engine::Button> _upgradeButton;
    Engine::Ref<Engine::Text> _upgradeCostTMP;
    Engine::Ref<Engine::Text> _createCostTMP;
    Engine::Ref<Engine::GameObject> _upgradeRedDot;
    Engine::RoutineHandle _coPress;
};

// The HUD's unit button: the buy button's four faces, its short press with
// the animator's "press" and "refresh", and the evolution's particles.
class UnitPanel : public UnitLineButtons {
public:
    static inline const int ANIM_PRESS = Engine::Animator::StringToHash("press");
    static inline const int ANIM_REFRESH = Engine::Animator::StringToHash("refresh");
    static constexpr float PRESS_TIME = 0.125f;

    static void RegisterFields(Engine::ComponentRegistration<UnitPanel>& r);
    const char* TypeName() const override { return "UnitPanel"; }

    // Faces [0] and [1] of each array: the normal up and down faces and the
    // locked ones; the press effect becomes the buy button's last listener.
    void Init(const Sprites& normalSprites, const Sprites& lockSprites);
    // Affordable or not: the face (unless a press is showing), the cost's
    // colour, and a "refresh" when it turns affordable. It stays clickable.
    void CreateButtonInteractable(bool isInteractable);
    void CreateCostTMP();
    // One tier up with new faces and the evolution effect.
    void EvolveUnit(const std::shared_ptr<Engine::Sprite>& up,
                    const std::shared_ptr<Engine::Sprite>& down);

    const std::shared_ptr<Engine::Sprite>& BasicSprite() const { return _buttonBasicSprite; }
    const std::shared_ptr<Engine::Sprite>& LockUpSprite() const { return _lockButtonUpSprite; }

private:
    void PressEffect();
    Engine::Routine EndPress(bool affordable);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::ParticleSystem> _upgradeVFX;
    std::shared_ptr<Engine::Sprite> _buttonBasicSprite;
    std::shared_ptr<Engine::Sprite> _buttonDownSprite;
    std::shared_ptr<Engine::Sprite> _lockButtonUpSprite;
    std::shared_ptr<Engine::Sprite> _lockButtonDownSprite;
    bool _isCreated = false;
};

}  // namespace Quarn::Stage
