#pragma once
// The skill offer on screen: one card per offered skill over the field, the
// game paused while it is open. Made once at start-up and kept; hidden
// except during an offer.
#include <memory>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "game/stage/skill/SkillSlot.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Canvas;
class GameObject;
}  // namespace Engine

namespace Quarn::Stage {

class SkillSelectView : public Quarn::Util::BehaviourBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<SkillSelectView>& r);
    const char* TypeName() const override { return "SkillSelectView"; }

    void Init(SkillSlot::SelectedSkillHandler onSelectedSkill);
    // One info per card, or nothing at all (an error line, the game runs on).
    // The first tap on a card closes both to further taps.
    void ShowSkillView(const std::vector<std::shared_ptr<BaseSkillInfo>>& infos);
    // Hides the cards and the panel and gives back the view's pause.
    void HideSkillView();
    void Release();

    bool IsShowing() const;
    const std::vector<Engine::Ref<SkillSlot>>& Slots() const { return _slots; }
    void OnDestroy() override;

private:
    void CloseToTaps();

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GameObject> _parent;
    std::vector<Engine::Ref<SkillSlot>> _slots;
};

}  // namespace Quarn::Stage
