/*
 * A panel with two states, whose public calls share one private setter so that visibility and
 * animation flag change together.
 */
#pragma once
// The HUD's elite-wave banner.
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Stage {

class WarningPanel : public Quarn::Util::BehaviourBase {
public:
    // Hashed once and shared by all panels; the text has to match the animator's bool parameter.
    static inline const int ANIM_SHOW = Engine::Animator::StringToHash("is_show");

    static void RegisterFields(Engine::ComponentRegistration<WarningPanel>& r);
    const char* TypeName() const override { return "WarningPanel"; }

    // Hidden.
    void Init() { Hide(); }
    void Show();
    void Hide();

private:
    void SetShown(bool shown);

    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Quarn::Stage
