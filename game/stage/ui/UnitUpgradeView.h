#pragma once
// The evolution choice: one card per next-tier unit of a line, framed by
// the tier, a locked unit shown as a silhouette that only answers with a
// toast. The game waits while it is open; it closes only through a pick.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "game/stage/PlainFields.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Quarn::Stage {

// One candidate of the choice; the tier is kept in Roman numerals.
struct UpgradePanelInfo {
    UpgradePanelInfo(std::shared_ptr<Engine::Sprite> thumbnail, std::string name, int tier,
                     int cost, std::string description, bool isActive,
                     std::function<void()> upgradeAction);

    std::shared_ptr<Engine::Sprite> Thumbnail;
    std::string Name;
    std::string Tier;
    int Cost = 0;
    std::string Description;
    std::function<void()> UpgradeAction;
    bool IsActive = false;
};

// The frame sprites of the cards of one tier.
struct EvolutionViewUnitClassSpriteSet {
    int _tier = 0;
    std::shared_ptr<Engine::Sprite> _card;
    std::shared_ptr<Engine::Sprite> _nameBox;
    std::shared_ptr<Engine::Sprite> _tierBox;
    std::shared_ptr<Engine::Sprite> _pattern;

    int Tier() const { return _tier; }
    static const PlainFields<EvolutionViewUnitClassSpriteSet>& Fields();
};

class UnitUpgradeView : public Quarn::Util::BehaviourBase {
public:
    static constexpr const char* KEY_LOCKED_TOAST = "토스트_유닛_언락";

    // One card slot.
    struct UpgradePanel {
        Engine::Ref<Engine::Image> _cardImg;
        Engine::Ref<Engine::Image> _nameBoxImg;
        Engine::Ref<Engine::Image> _patternImg;
        Engine::Ref<Engine::Image> _tierBoxImg;
        Engine::Ref<Engine::Image> _lockImg;
        Engine::Ref<Engine::Text> _tierTMP;
        Engine::Ref<Engine::GameObject> _costBox;
        Engine::Ref<Engine::GameObject> OBJ_Parent;
        Engine::Ref<Engine::Image> IMG_UnitIcon;
        Engine::Ref<Engine::Text> TMP_Name;
        Engine::Ref<Engine::Text> TMP_Description;
        Engine::Ref<Engine::Text> TMP_Cost;
        Engine::Ref<Engine::Button> BTN_Upgrade;
        Engine::Event<void()> OnHidePanel;

        void Show(const UpgradePanelInfo& info);
        void ChangeSpriteSet(const std::shared_ptr<Engine::Sprite>& card,
                             const std::shared_ptr<Engine::Sprite>& nameBox,
                             const std::shared_ptr<Engine::Sprite>& tierBox,
                             const std::shared_ptr<Engine::Sprite>& pattern);
        void ChangeSpriteSet(const EvolutionViewUnitClassSpriteSet& set);
        static const PlainFields<UpgradePanel>& Fields();
    };

    static void RegisterFields(Engine::ComponentRegistration<UnitUpgradeView>& r);
    const char* TypeName() const override { return "UnitUpgradeView"; }

    void Init();
    // More candidates than card slots: one line, the extra ones are left out.
    void Show(int unitTier, const std::vector<UpgradePanelInfo>& infos);
    void Hide();
    void ChangePanel(int unitTier);
    void SelectedUnitThumbnail(const std::shared_ptr<Engine::Sprite>& sprite) {
        _selectedUnitSprite = sprite;
    }
    bool IsShowing() const { return _isShowing; }
    void OnDestroy() override;

    Engine::Event<void(const std::shared_ptr<Engine::Sprite>&)> OnSelectedUnit;
    const std::vector<UpgradePanel>& Panels() const { return _upgradePanels; }

private:
    bool _isShowing = false;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GameObject> _panel;
    std::vector<UpgradePanel> _upgradePanels;
    std::vector<EvolutionViewUnitClassSpriteSet> _spriteSets;
    EvolutionViewUnitClassSpriteSet _lockSpriteSet;
    std::shared_ptr<Engine::Sprite> _selectedUnitSprite;
};

}  // namespace Quarn::Stage

template <>
struct Engine::FieldCodec<Quarn::Stage::EvolutionViewUnitClassSpriteSet>
    : Quarn::Stage::PlainObjectCodec<Quarn::Stage::EvolutionViewUnitClassSpriteSet> {};
template <>
struct Engine::FieldCodec<std::vector<Quarn::Stage::EvolutionViewUnitClassSpriteSet>>
    : Quarn::Stage::PlainObjectListCodec<Quarn::Stage::EvolutionViewUnitClassSpriteSet> {};
template <>
struct Engine::FieldCodec<std::vector<Quarn::Stage::UnitUpgradeView::UpgradePanel>>
    : Quarn::Stage::PlainObjectListCodec<Quarn::Stage::UnitUpgradeView::UpgradePanel> {};
