#pragma once
// One card of the skill offer: the skill's picture, name, description and
// value line. A tap starts the card's selection animation; the choice is
// made when that animation reaches its event, which calls SelectEffect.
#include <functional>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Quarn::Stage {

class BaseSkillInfo;

class SkillSlot : public Quarn::Util::BehaviourBase {
public:
    static inline const int ANIM_SELECT = Engine::Animator::StringToHash("is_select");
    using SelectedSkillHandler = std::function<void(const std::shared_ptr<BaseSkillInfo>&)>;

    static void RegisterFields(Engine::ComponentRegistration<SkillSlot>& r);
    const char* TypeName() const override { return "SkillSlot"; }

    // onClicked runs at the tap, before the animation (the view uses it to
    // close the other cards to taps).
    void Init(SelectedSkillHandler onSelectedSkill, std::function<void()> onClicked = {});
    void SetSkillSlot(const std::shared_ptr<BaseSkillInfo>& info);
    void Show();
    void Hide();
    void SetSelectable(bool selectable);
    // Called by the selection animation's event.
    void SelectEffect();

    Engine::Button* SelectButton() const { return _btn_Select.Get(); }
    Engine::Text* NameText() const { return _nameTMP.Get(); }
    Engine::Text* DescriptionText() const { return _description_TMP.Get(); }
    Engine::Text* ValueText() const { return _valueDescription_TMP.Get(); }
    Engine::Image* ThumbnailImage() const { return _thumbnail_IMG.Get(); }
    const std::shared_ptr<BaseSkillInfo>& SkillInfo() const { return _skillInfo; }
    bool IsShown() const;

private:
    void Click();

    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Image> _thumbnail_IMG;
    Engine::Ref<Engine::Text> _nameTMP;
    Engine::Ref<Engine::Text> _description_TMP;
    Engine::Ref<Engine::Text> _valueDescription_TMP;
    Engine::Ref<Engine::Button> _btn_Select;
    std::shared_ptr<BaseSkillInfo> _skillInfo;
    SelectedSkillHandler _onSelectedSkill;
    std::function<void()> _onClicked;
};

}  // namespace Quarn::Stage
