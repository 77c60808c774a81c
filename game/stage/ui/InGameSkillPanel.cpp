/*
 * Shows skills on pooled cards and runs them. AddSkillCard takes a card from the pool that Init
 * built and hands it to Show, which reads the skill type from the info and either runs the
 * callback at once or wires it to the button. For an active skill, a tap runs the callback and
 * starts a cool-down task, and _isActive is the state the two share: the tap clears it, the end of
 * the task sets it again. Until Init has built the pool, no card can be added.
 */
#include "game/stage/ui/InGameSkillPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/data/EnumNames.h"
#include "game/stage/skill/BaseSkillInfo.h"
#include "game/stage/skill/ESkill.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(SkillCard, "SkillCard", SkillCard::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(InGameSkillPanel, "InGameSkillPanel",
                            InGameSkillPanel::RegisterFields(r));

void SkillCard::RegisterFields(Engine::ComponentRegistration<SkillCard>& r) {
    r.Field("_grayThumbnail", &SkillCard::_grayThumbnail);
    r.Field("_thumbnail", &SkillCard::_thumbnail);
    r.Field("_fillImage", &SkillCard::_fillImage);
    r.Field("_animator", &SkillCard::_animator);
    r.Field("_button", &SkillCard::_button);
}

// The cool-down task writes to the card's members through this, so it is cancelled before they are
// destroyed.
SkillCard::~SkillCard() {
    CancelCoolDown();
}

void SkillCard::Show(const std::shared_ptr<BaseSkillInfo>& info,
                     const std::shared_ptr<Engine::Sprite>& thumbnail,
                     std::function<void()> callback) {
    _isActive = true;
    for (Engine::Image* image : {_grayThumbnail.Get(), _thumbnail.Get()}) {
        if (image != nullptr)
            image->sprite = thumbnail;
    }
    if (Engine::Image* fill = _fillImage.Get())
        fill->fillAmount = 1.0f;
    _skillInfo = info;
    _callback = std::move(callback);
    if (Engine::Image* image = _thumbnail.Get())
        image->GetGameObject()->SetActive(true);
    // A null info leaves no type to parse, so it ends in the error branch like an unknown type.
    const std::string typeText = info ? info->SkillType() : std::string();
    auto parsed = Vexil::Util::DataControl::ParseEnumName<Quarn::Skill::ESkillType>(typeText, true);
    if (!parsed) {
        Engine::Log::Error((info ? info->SkillName() : std::string()) +
                           "의 스킬타입 설정값 오류: " + typeText);
        Hide();
        GetGameObject()->SetActive(false);
        return;
    }
    Engine::Button* button = _button.Get();
    if (*parsed == Quarn::Skill::ESkillType::Active) {
        if (button != nullptr) {
            button->interactable = true;
            // A pooled card may be shown more than once; with an earlier listener left on the
            // button, one tap would call ActivateSkill twice.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this] { ActivateSkill(); });
        }
        return;
    }
    if (button != nullptr)
        button->interactable = false;
    PassiveSkill();
}

void SkillCard::PassiveSkill() {
    if (_callback)
        _callback();
}

void SkillCard::ActivateSkill() {
    Engine::Animator* animator = _animator.Get();
    if (!_isActive) {
        if (animator != nullptr) {
            animator->Rebind();
            animator->SetTrigger(ANIM_NON_ACTIVATE);
        }
        return;
    }
    // Cleared before the callback runs, so a tap arriving from inside the callback is already
    // turned away.
    _isActive = false;
    if (animator != nullptr) {
        animator->Rebind();
        animator->SetTrigger(ANIM_ACTIVATE);
    }
    if (_callback)
        _callback();
    CancelCoolDown();
    _cts = std::make_unique<Engine::CancellationTokenSource>();
    // The cool time is read at each tap, not stored by Show. Without an info it is 0 and the card
    // is ready again without a wait.
    CoolDown(_skillInfo ? _skillInfo->CoolTime() : 0.0f, _cts->Token()).Forget();
}

void SkillCard::CancelCoolDown() {
    // The source is moved out before it is cancelled, so _cts is already empty if cancelling runs
    // code that comes back here.
    std::unique_ptr<Engine::CancellationTokenSource> taken = std::move(_cts);
    if (taken)
        taken->Cancel();
}

// Counts scaled by frame time: with a cool time of 4 s, the fill stands at 0.25 after 1 s. A cool
// time of 0 or less skips the loop, and with it the division.
Engine::Task<void> SkillCard::CoolDown(float coolTime, Engine::CancellationToken token) {
    float elapsed = 0.0f;
    while (elapsed < coolTime) {
        auto frame = Engine::NextFrame(token);
        co_await frame;
        elapsed += Engine::Time::DeltaTime();
        if (Engine::Image* fill = _fillImage.Get())
            fill->fillAmount = elapsed / coolTime;
    }
    _isActive = true;
    if (Engine::Image* fill = _fillImage.Get())
        fill->fillAmount = 1.0f;
}

void SkillCard::Hide() {
    _callback = nullptr;
    for (Engine::Image* image : {_grayThumbnail.Get(), _thumbnail.Get()}) {
        if (image != nullptr)
            image->sprite = nullptr;
    }
    if (Engine::Image* image = _thumbnail.Get())
        image->GetGameObject()->SetActive(false);
}

void InGameSkillPanel::RegisterFields(Engine::ComponentRegistration<InGameSkillPanel>& r) {
    r.Field("_originalCard", &InGameSkillPanel::_originalCard);
}

void InGameSkillPanel::Init() {
    SkillCard* origin = _originalCard.Get();
    if (origin == nullptr) {
        Engine::Log::Error("InGameSkillPanel: no card template; skill cards cannot show");
        return;
    }
    origin->GetGameObject()->SetActive(false);
    // The leading :: is needed: inside Quarn::Stage a plain Util would be looked up as
    // Quarn::Util.
    _cardPool = std::make_unique<::Util::Pool::PoolBase<SkillCard>>(GetTransform());
    _cardPool->Generate(origin, SKILL_CARD, CARD_COUNT);
}

// Returns null, with the callback dropped unrun, when there is no pool or the pool gives no card.
// A passive skill has already taken effect when this returns.
SkillCard* InGameSkillPanel::AddSkillCard(const std::shared_ptr<BaseSkillInfo>& info,
                                          const std::shared_ptr<Engine::Sprite>& thumbnail,
                                          std::function<void()> callback) {
    if (!_cardPool)
        return nullptr;
    SkillCard* card = _cardPool->Spawn(SKILL_CARD, Engine::Vector2(0.0f, 0.0f));
    if (card != nullptr)
        card->Show(info, thumbnail, std::move(callback));
    return card;
}

int InGameSkillPanel::IdleCards() const {
    return _cardPool ? static_cast<int>(_cardPool->IdleCount(SKILL_CARD)) : 0;
}

}  // namespace Quarn::Stage
