/*
 * Opens and closes the skill offer by switching a panel, its cards and the game's pause together.
 * Init must run first, since it gives the cards their tap handlers and leaves the view hidden.
 * ShowSkillView then fills the cards and takes the pause under this view's own key, which
 * HideSkillView or OnDestroy gives back.
 */
#include "game/stage/skill/SkillSelectView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/CompositeFormat.h"
#include "game/stage/LayerFilter.h"
#include "presentation/util/CameraUtil.h"
#include "presentation/util/TimeUtil.h"

namespace Quarn::Stage {

using Quarn::Util::TimeUtil;

ZEMBRANT_REGISTER_COMPONENT(SkillSelectView, "SkillSelectView", SkillSelectView::RegisterFields(r));

void SkillSelectView::RegisterFields(Engine::ComponentRegistration<SkillSelectView>& r) {
    r.Field("_canvas", &SkillSelectView::_canvas);
    r.Field("_parent", &SkillSelectView::_parent);
    r.Field("_slots", &SkillSelectView::_slots);
}

void SkillSelectView::Init(SkillSlot::SelectedSkillHandler onSelectedSkill) {
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = Quarn::Util::CameraUtil::MainCamera();
        canvas->sortingLayerName = LayerFilter::SORTING_LAYER_UI;
        canvas->sortingOrder = LayerFilter::SKILL_VIEW_LAYER_ORDER;
    }
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(false);
    for (const auto& entry : _slots) {
        // The handler is passed on by copy, not moved, because every card needs it. The lambda
        // holds a bare pointer to this view, so the cards must not call it after the view is gone.
        if (SkillSlot* slot = entry.Get())
            slot->Init(onSelectedSkill, [this] { CloseToTaps(); });
    }
    HideSkillView();
}

void SkillSelectView::ShowSkillView(const std::vector<std::shared_ptr<BaseSkillInfo>>& infos) {
    // The check comes before any change: two infos for three cards leave the panel closed and the
    // game unpaused.
    if (infos.size() != _slots.size()) {
        Engine::Log::Error("스킬 인포 데이터가 부족합니다. \n " +
                           VexilFramework::Util::Format("info Length : {0} Slot Length : {1} ",
                                                        infos.size(), _slots.size()));
        return;
    }
    for (size_t i = 0; i < infos.size(); ++i) {
        SkillSlot* slot = _slots[i].Get();
        // An empty card reference is skipped along with its info; the others keep their matching
        // index.
        if (slot == nullptr)
            continue;
        slot->SetSkillSlot(infos[i]);
        // Undoes the lock that CloseToTaps left on the cards after the previous offer.
        slot->SetSelectable(true);
        slot->Show();
    }
    TimeUtil::PauseTime(this);
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(true);
}

// One skill per offer: the card tapped first is the one that counts.
void SkillSelectView::CloseToTaps() {
    for (const auto& entry : _slots) {
        if (SkillSlot* slot = entry.Get())
            slot->SetSelectable(false);
    }
}

void SkillSelectView::HideSkillView() {
    for (const auto& entry : _slots) {
        if (SkillSlot* slot = entry.Get())
            slot->Hide();
    }
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(false);
    // Init also comes through here with no pause taken, so the view resumes time only when it
    // holds the pause itself.
    if (TimeUtil::IsPausedBy(this))
        TimeUtil::ResumeTime(this);
}

bool SkillSelectView::IsShowing() const {
    Engine::GameObject* parent = _parent.Get();
    // An inactive ancestor also counts as not showing, even if the panel itself is switched on.
    return parent != nullptr && parent->ActiveInHierarchy();
}

void SkillSelectView::Release() {
    _slots.clear();
    _canvas.Reset();
    Engine::Destroy(GetGameObject());
}

// Covers a view destroyed during an offer, whose pause would otherwise stay with no owner left to
// end it.
void SkillSelectView::OnDestroy() {
    if (TimeUtil::IsPausedBy(this))
        TimeUtil::ResumeTime(this);
}

}  // namespace Quarn::Stage
