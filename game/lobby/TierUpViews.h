/*
 * Declares four lobby components that display what their callers hand them: sprites, an upgrade
 * row, a tier number, a unit and its name. Three of them derive from BehaviourBase, while the
 * flying card sits directly on Engine::Component. Each has an Init, a call that shows it and a
 * static RegisterFields that can name its private members. Scene objects are held through
 * Engine::Ref and sprites through shared pointers. The getters hand out raw pointers taken from
 * those references, so a caller should test them before use.
 */
#pragma once
// The lobby's progression views: the panel that sells the tier-up once a
// tier's unlock rows are done, the popup that celebrates a bought tier, the
// card that flies a unit's picture to the unit tab, and the popup that shows
// a newly bought unit with its figure. They hold no game state.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/DataContainer.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/UpgradeNodeData.h"
#include "game/lobby/LobbyUnit.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {

class TierUpPanel : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "TierUpPanel"; }

    void Init();
    void ButtonAddListener(std::function<void()> callback);
    void Show(const Vexil::Util::DataControl::RowPtr<Vexil::Mendro::UpgradeNodeData>& nodeData,
              const std::shared_ptr<Engine::Sprite>& currentAgeSprite,
              const std::shared_ptr<Engine::Sprite>& nextAgeSprite, bool isUpgrade);
    // Takes the flag alone, so a change of isUpgrade can be passed on without having the row or
    // the two sprites at hand.
    void Refresh(bool isUpgrade);

    // Null when the reference is empty or its button is gone. Ask again when needed instead of
    // keeping the pointer, because the Ref is what notices a destroyed object.
    Engine::Button* Button() const { return _upgradeButton.Get(); }
    Engine::Text* PriceText() const { return _priceTMP.Get(); }
    Engine::Text* CurrentAgeText() const { return _currentAgeNameTMP.Get(); }
    Engine::Text* NextAgeText() const { return _nextAgeNameTMP.Get(); }

    static void RegisterFields(Engine::ComponentRegistration<TierUpPanel>& r);

private:
    Engine::Ref<Engine::Button> _upgradeButton;
    Engine::Ref<Engine::Text> _priceTMP;
    Engine::Ref<Engine::Text> _currentAgeNameTMP;
    Engine::Ref<Engine::Text> _nextAgeNameTMP;
    Engine::Ref<Engine::Image> _currentAgeImg;
    Engine::Ref<Engine::Image> _nextAgeImg;
    // Nothing in these declarations fixes the length of this list or of the three after it, so
    // check an index against size() before use.
    std::vector<std::shared_ptr<Engine::Sprite>> _upgradeButtonOnOffSprites;
    std::vector<Engine::Color> _upgradeOnOffColors;
    std::vector<std::shared_ptr<Engine::Material>> _upgradeOnOffMaterials;
    std::vector<int> _ageSpacing;
};

class TierUpPopup : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "TierUpPopup"; }

    void Init();
    void ShowPopup(const std::shared_ptr<Engine::Sprite>& pre,
                   const std::shared_ptr<Engine::Sprite>& next, int tier);
    void Hide();
    // Called from the popup's animation.
    void ChangeThumbnail();
    // Reads the object's own active flag and not its parents', so it can be true while an inactive
    // parent keeps the popup off the screen.
    bool IsShown() const { return GetGameObject()->ActiveSelf(); }
    Engine::Text* AgeText() const { return _ageTMP.Get(); }
    Engine::Button* ExitButton() const { return _exitButton.Get(); }

    static void RegisterFields(Engine::ComponentRegistration<TierUpPopup>& r);

private:
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Image> _thumbnail;
    Engine::Ref<Engine::Text> _ageTMP;
    Engine::Ref<Engine::Button> _exitButton;
    // Shared ownership keeps this sprite alive between ShowPopup and the animation's call of
    // ChangeThumbnail, which is given no sprite of its own.
    std::shared_ptr<Engine::Sprite> _nextThumbnail;
};

class UnLockCardView : public Engine::Component {
public:
    // An inline static needs no definition in a source file, and the files that include this
    // header share the one object.
    static inline const Engine::Vector3 EFFECT_SCALE{0.3f, 0.3f, 0.3f};

    const char* TypeName() const override { return "UnLockCardView"; }

    void Init();
    void Show(const std::shared_ptr<Engine::Sprite>& sprite, Engine::Vector3 movePosition);
    void Hide() {}

    static void RegisterFields(Engine::ComponentRegistration<UnLockCardView>& r);

private:
    Engine::Ref<Engine::RectTransform> _rtf;
    Engine::Ref<Engine::Image> _thumbnail;
};

class UnlockUnitPopup : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "UnlockUnitPopup"; }

    // Public so that other code can subscribe; a handler receives the unit's enum value and not
    // the LobbyUnit figure.
    Engine::Event<void(Vexil::Mendro::EUnit)> OnAddUnit;

    Engine::Transform* RenderUnitTF() const { return _renderUnitTF.Get(); }
    void Init();
    // Without a figure it shows the name alone.
    void Show(LobbyUnit* unit, const std::string& unitName);
    void Hide();
    bool IsShown() const { return GetGameObject()->ActiveSelf(); }
    LobbyUnit* Figure() const { return _lobbyUnit.Get(); }

    static void RegisterFields(Engine::ComponentRegistration<UnlockUnitPopup>& r);

private:
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Image> _thumnail;
    Engine::Ref<Engine::Button> _exitBTN;
    Engine::Ref<Engine::Text> _unitNameTMP;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _renderUnitTF;
    // May be empty, since Show accepts a missing figure; callers of Figure() have to expect null.
    Engine::Ref<LobbyUnit> _lobbyUnit;
    bool _isOpen = false;
};

}  // namespace Quarn::Lobby
