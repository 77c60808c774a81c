/*
 * Implements two skills and a health bar that work independently of each other. MultiAttack counts
 * what a box query returns, AngerBuff does its work in its constructor by starting a scale tween,
 * and CharacterWorldUI resizes a bar in proportion to health. The bar relies on order: Init
 * records the full width that Show and UpdateHealthBar then use.
 */
#include "game/units/character/CharacterPieces.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/units/IBattleable.h"
#include "presentation/pool/CacheCollider2D.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Character {

MultiAttack::MultiAttack(Engine::Transform* ownerTransform, Quarn::Units::IBattleable* owner,
                         Quarn::Units::UnitStatus* ownerStatus)
    : _owneTransform(ownerTransform), _battleable(owner), Status(ownerStatus) {}

void MultiAttack::ApplySkill() {
    // Reset before the early return, so Found never reports an older result.
    _found = 0;
    if (_owneTransform == nullptr)
        return;
    Engine::Vector3 p = _owneTransform->Position();
    // The box is centred on the owner and unrotated, reaching 1.5 to each side and 0.5 up and
    // down. Colliders are counted, not fighters: one with two colliders in the box adds two, and
    // the owner's own count as well.
    for (Engine::Collider2D* collider :
         Engine::Physics2D::OverlapBoxAll(Engine::Vector2(p.x, p.y), Engine::Vector2(3, 1), 0)) {
        if (Quarn::Util::CacheCollider2D<Quarn::Units::IBattleable>::GetCollider2D(collider))
            ++_found;
    }
}

AngerBuff::AngerBuff(Engine::Transform* ownerTransform, Quarn::Units::UnitStatus* owner)
    : _ownerTransform(ownerTransform), _status(owner) {
    if (ownerTransform == nullptr)
        return;
    // The target size is relative to the scale at this moment: 1 grows to 1.5, but an owner
    // already at 1.5 grows to 2.25.
    Engine::Vector3 from = ownerTransform->LocalScale();
    Quarn::Tween::DoTween::DOScaleAsync(ownerTransform, from, from * 1.5f, 0.5f,
                                        Quarn::Tween::ETweenCurveType::EaseOutSine)
        .Forget();
}

ZEMBRANT_REGISTER_COMPONENT(CharacterWorldUI, "CharacterWorldUI",
                            CharacterWorldUI::RegisterFields(r));

void CharacterWorldUI::RegisterFields(Engine::ComponentRegistration<CharacterWorldUI>& r) {
    r.Field("_parent", &CharacterWorldUI::_parent);
    r.Field("_rtf_Background", &CharacterWorldUI::_rtf_Background);
    r.Field("_rtf_HealthBar", &CharacterWorldUI::_rtf_HealthBar);
}

// Call this while the bar still has its full width and before the other methods: until then the
// remembered width is 0 and the bar would be drawn with no width.
void CharacterWorldUI::Init() {
    if (Engine::RectTransform* bar = _rtf_HealthBar.Get())
        _originHealthBarSizeX = bar->SizeDelta().x;
}

// Refills the bar before showing it, so width left from earlier damage is not seen. For a wounded
// character, call UpdateHealthBar afterwards.
void CharacterWorldUI::Show() {
    if (Engine::RectTransform* bar = _rtf_HealthBar.Get())
        bar->SetSizeDelta(Engine::Vector2(_originHealthBarSizeX, bar->SizeDelta().y));
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(true);
}

void CharacterWorldUI::Hide() {
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(false);
}

void CharacterWorldUI::UpdateHealthBar(float currentHp, float maxHp) {
    Engine::RectTransform* bar = _rtf_HealthBar.Get();
    // A maximum of zero or less would make the division below meaningless, so the bar keeps its
    // width.
    if (bar == nullptr || maxHp <= 0.0f)
        return;
    // Always computed from the full width, so repeated updates do not compound: with a width of
    // 80, 30 of 120 health gives 20. currentHp is used as given, without clamping.
    bar->SetSizeDelta(
        Engine::Vector2(_originHealthBarSizeX * currentHp / maxHp, bar->SizeDelta().y));
}

}  // namespace Quarn::Character
