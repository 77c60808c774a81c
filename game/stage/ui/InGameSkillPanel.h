/*
 * Declares a card that carries one skill and the panel that owns the pool of such cards. The panel
 * is set up once with Init and then asked for cards; each card keeps the callback it was given and
 * its own cool-down, so cards do not affect one another's readiness.
 */
#pragma once
// The skill cards of a run: a passive card works once it is shown, an
// active one on each tap, its fill showing the cool-down between taps.
#include <functional>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "presentation/pool/PoolBase.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace Quarn::Stage {

class BaseSkillInfo;

class SkillCard : public Quarn::Util::BehaviourBase {
public:
    // Hashed once at start-up; the strings have to match the trigger names in the card's animator.
    static inline const int ANIM_ACTIVATE = Engine::Animator::StringToHash("activate");
    static inline const int ANIM_NON_ACTIVATE = Engine::Animator::StringToHash("non_activate");

    static void RegisterFields(Engine::ComponentRegistration<SkillCard>& r);
    const char* TypeName() const override { return "SkillCard"; }
    ~SkillCard() override;

    // A type other than Active or Passive (in any case) logs and hides.
    void Show(const std::shared_ptr<BaseSkillInfo>& info,
              const std::shared_ptr<Engine::Sprite>& thumbnail, std::function<void()> callback);
    // The tap handler. During a cool-down it only plays the refusal animation; the callback does
    // not run and the running cool-down is not restarted.
    void ActivateSkill();
    void PassiveSkill();
    void Hide();

    bool IsActive() const { return _isActive; }
    Engine::Button* CardButton() const { return _button.Get(); }
    Engine::Image* FillImage() const { return _fillImage.Get(); }

private:
    Engine::Task<void> CoolDown(float coolTime, Engine::CancellationToken token);
    void CancelCoolDown();

    Engine::Ref<Engine::Image> _grayThumbnail;
    Engine::Ref<Engine::Image> _thumbnail;
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Button> _button;
    // Kept after Show because each activation asks it for the cool time.
    std::shared_ptr<BaseSkillInfo> _skillInfo;
    std::function<void()> _callback;
    // Cancels the latest cool-down; empty until the first activation.
    std::unique_ptr<Engine::CancellationTokenSource> _cts;
    // True while a tap would run the skill: set by Show, cleared by a tap, set again when the
    // cool-down ends.
    bool _isActive = false;
};

class InGameSkillPanel : public Quarn::Util::BehaviourBase {
public:
    static constexpr const char* SKILL_CARD = "SkillCard";
    static constexpr int CARD_COUNT = 5;

    static void RegisterFields(Engine::ComponentRegistration<InGameSkillPanel>& r);
    const char* TypeName() const override { return "InGameSkillPanel"; }

    void Init();
    SkillCard* AddSkillCard(const std::shared_ptr<BaseSkillInfo>& info,
                            const std::shared_ptr<Engine::Sprite>& thumbnail,
                            std::function<void()> callback);
    // Cards still waiting in the pool; 0 before Init.
    int IdleCards() const;

private:
    Engine::Ref<SkillCard> _originalCard;
    std::unique_ptr<::Util::Pool::PoolBase<SkillCard>> _cardPool;
};

}  // namespace Quarn::Stage
