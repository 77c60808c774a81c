/*
 * Fills one offer card from a skill description and reports that skill back to its owner. A tap
 * and the resulting pick are separate steps: Click raises the animator flag, and SelectEffect
 * later passes on the skill stored by SetSkillSlot. Init has to supply the handler before a pick
 * can be delivered. The flag stays up until Hide lowers it for the card's next use.
 */
#include "game/stage/skill/SkillSlot.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"
#include "game/stage/skill/BaseSkillInfo.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(SkillSlot, "SkillSlot", SkillSlot::RegisterFields(r));

void SkillSlot::RegisterFields(Engine::ComponentRegistration<SkillSlot>& r) {
    r.Field("_parent", &SkillSlot::_parent);
    r.Field("_animator", &SkillSlot::_animator);
    r.Field("_thumbnail_IMG", &SkillSlot::_thumbnail_IMG);
    r.Field("_nameTMP", &SkillSlot::_nameTMP);
    r.Field("_description_TMP", &SkillSlot::_description_TMP);
    r.Field("_valueDescription_TMP", &SkillSlot::_valueDescription_TMP);
    r.Field("_btn_Select", &SkillSlot::_btn_Select);
    // The animation event finds the method by this text, so the name here and the one in the clip
    // have to change together.
    Engine::AnimationEvents::Register<SkillSlot>("SelectEffect", &SkillSlot::SelectEffect);
}

namespace {

// Skill texts are translation keys; a plain text shows as it is.
std::string Translated(const std::string& key) {
    // Without a Translations instance the key itself is shown.
    if (key.empty() || !Translations::HasInstance())
        return key;
    return Translations::Instance()->GetText(key);
}

void ShowText(Engine::Text* text, const std::string& value) {
    if (text == nullptr)
        return;
    text->SetText(value);
    TranslationsUtil::ApplyFont(text, 0);
}

}  // namespace

void SkillSlot::Init(SelectedSkillHandler onSelectedSkill, std::function<void()> onClicked) {
    _onSelectedSkill = std::move(onSelectedSkill);
    _onClicked = std::move(onClicked);
    if (Engine::Button* button = _btn_Select.Get()) {
        // Old listeners go first, so calling Init again does not make one tap run Click twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { Click(); });
    }
}

void SkillSlot::Click() {
    if (_onClicked)
        _onClicked();
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(ANIM_SELECT, true);
}

void SkillSlot::SetSkillSlot(const std::shared_ptr<BaseSkillInfo>& info) {
    if (!info)
        return;
    // A calculated skill shows the text the manager set when the offer opened; others show the
    // description's plain number.
    std::string value = info->IsCalculate() ? info->VariableValue()
                                            : VexilFramework::Util::Format("{0}", info->Value());
    _skillInfo = info;
    if (Engine::GameObject* parent = _parent.Get())
        parent->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    ShowText(_nameTMP.Get(), Translated(info->SkillName()));
    ShowText(_description_TMP.Get(), Translated(info->SkillDescription()));
    // A space is put before the value but none before the tail: "Food", 20 and "%" give "Food
    // 20%".
    ShowText(_valueDescription_TMP.Get(), Translated(info->ValueDescription()) + " " + value +
                                              Translated(info->ValueDescriptionTail()));
    if (Engine::Image* thumbnail = _thumbnail_IMG.Get())
        thumbnail->sprite = info->Thumbnail();
}

void SkillSlot::Show() {
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(true);
}

void SkillSlot::Hide() {
    // The flag is lowered while the parent is still active, so the card does not come back already
    // selected.
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(ANIM_SELECT, false);
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(false);
}

void SkillSlot::SetSelectable(bool selectable) {
    if (Engine::Button* button = _btn_Select.Get())
        button->interactable = selectable;
}

// A card under an inactive ancestor counts as not shown, even after Show has activated its own
// parent.
bool SkillSlot::IsShown() const {
    Engine::GameObject* parent = _parent.Get();
    return parent != nullptr && parent->ActiveInHierarchy();
}

void SkillSlot::SelectEffect() {
    if (_onSelectedSkill && _skillInfo)
        _onSelectedSkill(_skillInfo);
}

}  // namespace Quarn::Stage
