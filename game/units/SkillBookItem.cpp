/*
 * Plays a dropped book's time on the field as a chain of tweens and a wait, ending in
 * OnActiveItem. Drop runs the hop and starts the wait, and Shrink scales the book away and raises
 * the event: 0.4 up, 0.4 down, 2.0 lying and 0.25 shrinking make 3.05 seconds. Each step looks the
 * book up again through a Ref, since it may be destroyed in between.
 */
#include "game/units/SkillBookItem.h"

#include "engine/scene/Transform.h"
#include "presentation/tween/DoTween.h"
#include "presentation/tween/DoTweenSequence.h"
#include "presentation/util/CoroutineUtil.h"

namespace Quarn::Units {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

ZEMBRANT_REGISTER_COMPONENT(SkillBookItem, "SkillBookItem", SkillBookItem::RegisterFields(r));

void SkillBookItem::RegisterFields(Engine::ComponentRegistration<SkillBookItem>& r) {
    r.Field("_itemType", &SkillBookItem::_itemType);
}

const char* EItemName(EItem item) {
    switch (item) {
        case EItem::SkillBook:
            return "SkillBook";
    }
    // Reached only by a value outside the enum.
    return "SkillBook";
}

// On an unknown name out keeps its old value.
bool TryParseEnumName(std::string_view name, EItem& out) {
    if (name != "SkillBook")
        return false;
    out = EItem::SkillBook;
    return true;
}

// Rise, then fall while turning: a joined step runs with the next appended one.
void SkillBookItem::Drop(Engine::Vector3 dropPoint) {
    Engine::Transform* tf = GetTransform();
    // Shrink leaves a pooled book at scale zero, so it would stay invisible without this.
    tf->SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::Vector3 top = dropPoint + Engine::Vector3(0.0f, 2.0f, 0.0f);
    Engine::Ref<Engine::Transform> target(tf);
    Engine::CancellationToken token = DestroyCancellationToken();
    // Builds a step without starting it. The inner function runs when the sequence reaches it, and
    // a book gone by then gives a finished task, so the sequence does not stall.
    auto move = [target, token](Engine::Vector3 from, Engine::Vector3 to, ETweenCurveType curve) {
        return [target, token, from, to, curve] {
            Engine::Transform* live = target.Get();
            if (live == nullptr)
                return Engine::Task<void>::CompletedTask();
            return DoTween::DOMoveAsyncTimeBase(live, from, to, DROP_TIME, curve, {}, token);
        };
    };
    Quarn::Tween::DoTweenSequence sequence(this);
    sequence.Append(move(dropPoint, top, ETweenCurveType::EaseOutSine))
        .Join([target, token] {
            Engine::Transform* live = target.Get();
            if (live == nullptr)
                return Engine::Task<void>::CompletedTask();
            return DoTween::DORotateAsync(live, Engine::Quaternion::Euler({0.0f, 0.0f, 0.0f}),
                                          Engine::Quaternion::Euler({0.0f, 0.0f, -359.0f}),
                                          DROP_TIME, ETweenCurveType::Linear, {}, token);
        })
        .Append(move(top, dropPoint, ETweenCurveType::EaseInSine))
        .OnComplete([self = Engine::Ref<SkillBookItem>(this)] {
            if (SkillBookItem* book = self.Get())
                book->_wait = Quarn::Util::CoroutineUtil::DelayCoroutine(DESPAWN_TIME, [self] {
                    if (SkillBookItem* waited = self.Get())
                        waited->Shrink();
                });
        });
    sequence.Play();
}

void SkillBookItem::Shrink() {
    // The handlers are moved aside before the tween. One of them returns the book to the pool,
    // which clears OnActiveItem; running from a copy, the call is not disturbed by that, and
    // handlers added for a next drop stay apart.
    Engine::Event<void()> handlers = OnActiveItem;
    OnActiveItem.Clear();
    Engine::Ref<SkillBookItem> self(this);
    Engine::Transform* tf = GetTransform();
    DoTween::DOScaleAsync(
        tf, tf->LocalScale(), {0.0f, 0.0f, 0.0f}, SCALE_TIME, ETweenCurveType::EaseOutQuint,
        [self, handlers] {
            if (self.Get() != nullptr)
                handlers.Invoke();
        },
        DestroyCancellationToken())
        .Forget();
}

}  // namespace Quarn::Units
