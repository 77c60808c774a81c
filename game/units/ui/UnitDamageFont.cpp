/*
 * Shows a damage text on a canvas and animates it until it reports its own end. ShowDamageFont
 * attaches the root, remembers the anchor and starts three tweens of equal length for position,
 * scale and colour. LateUpdate keeps the root at the anchor meanwhile. The end comes through
 * HideEffect, called by the colour tween's callback or by the tween-stop event, and HideEffect
 * hands the font to the release handlers.
 */
#include "game/units/ui/UnitDamageFont.h"

#include <charconv>

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/units/ui/WorldAnchor.h"
#include "presentation/tween/DoTween.h"
#include "presentation/util/Color32.h"
#include "presentation/util/CurrencyFormater.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(UnitDamageFont, "UnitDamageFont", UnitDamageFont::RegisterFields(r));

void UnitDamageFont::RegisterFields(Engine::ComponentRegistration<UnitDamageFont>& r) {
    r.Field("_parent", &UnitDamageFont::_parent);
    r.Field("_rtf", &UnitDamageFont::_rtf);
    r.Field("_tmp_font", &UnitDamageFont::_tmp_font);
}

namespace {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

// The whole text must parse as an integer to be formatted: "1500" is, while "12a", "+5", an empty
// text and a number too large for long long come back unchanged.
std::string DamageText(const std::string& damage) {
    long long number = 0;
    const char* end = damage.data() + damage.size();
    auto parsed = std::from_chars(damage.data(), end, number);
    if (damage.empty() || parsed.ec != std::errc() || parsed.ptr != end)
        return damage;
    return Quarn::Util::CurrencyFormater::FormatNumber(static_cast<double>(number));
}

uint8_t Byte(float channel) {
    // Clamping comes before the cast, so a channel of 1.2 becomes 255 instead of leaving the range
    // of a byte.
    return static_cast<uint8_t>(Engine::Mathf::RoundToInt(Engine::Mathf::Clamp01(channel) * 255));
}

Quarn::Util::Color32 ToColor32(Engine::Color c, float alpha) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(alpha)};
}

float RandomX() {
    return Engine::Random::Range(-10.0f, 10.0f);
}

}  // namespace

void UnitDamageFont::ShowDamageFont(Engine::Transform* parent, Engine::Transform* updateTransform,
                                    const std::string& damage, Engine::Color color) {
    Engine::GameObject* root = _parent.Get();
    Engine::RectTransform* rect = _rtf.Get();
    Engine::Text* text = _tmp_font.Get();
    if (root == nullptr || rect == nullptr || text == nullptr)
        return;
    AttachToCanvas(root->GetTransform(), parent);
    _followTF = Engine::Ref<Engine::Transform>(updateTransform);
    // Called by hand so that the root already stands at the anchor before the next regular late
    // update.
    LateUpdate();
    rect->SetLocalPosition(Engine::Vector3(RandomX(), 40.0f, 0.0f));
    text->SetText(DamageText(damage));
    text->color = color;
    // The callback holds a Ref instead of a bare this, so a stop that arrives after the font is
    // destroyed finds null and does nothing.
    _stopToken = DoTween::RegisterOnTweenStop([self = Engine::Ref<UnitDamageFont>(this)] {
        if (UnitDamageFont* font = self.Get())
            font->HideEffect();
    });
    float dx = static_cast<float>(Engine::Random::Range(-15, 15));
    float dy = Engine::Random::Range(0.0f, 40.0f);
    rect->SetLocalPosition(Engine::Vector3(RandomX(), 40.0f, 0.0f));
    Engine::Vector2 p = rect->AnchoredPosition();
    float ddx = static_cast<float>(Engine::Random::Range(-10, 10));
    // With p at (0, 40), dx 5, dy 20 and ddx -3, the text travels from (5, 60) to (2, 135), a rise
    // of EFFECT_UP_POS_Y.
    Engine::Vector2 from(p.x + dx, p.y + dy);
    Engine::Vector2 to(from.x + ddx, from.y + EFFECT_UP_POS_Y);
    DoTween::DOMoveAsyncTimeBase(rect, from, to, EFFECT_TIME, ETweenCurveType::Linear).Forget();
    DoTween::DOScaleAsync(rect, Engine::Vector3(1.5f, 1.5f, 1.5f), Engine::Vector3::One(),
                          EFFECT_TIME, ETweenCurveType::EaseOutQuint)
        .Forget();
    Engine::Ref<UnitDamageFont> self(this);
    // Only this tween carries a completion callback. It shares EFFECT_TIME with the other two, so
    // a change of its length alone would shift the release against the movement.
    DoTween::DOTextColorAsync(text, ToColor32(color, color.a), ToColor32(color, 0.0f), EFFECT_TIME,
                              ETweenCurveType::EaseInSine,
                              [self] {
                                  if (UnitDamageFont* font = self.Get())
                                      font->HideEffect();
                              })
        .Forget();
}

void UnitDamageFont::HideEffect() {
    if (_stopToken) {
        DoTween::UnregisterOnTweenStop(_stopToken);
        _stopToken = {};
    }
    // The handlers are taken out before they run, so one that subscribes again during the call
    // keeps its subscription, and a second HideEffect reports to nobody.
    DamageFontReleaseHandler handlers = std::move(ReleaseHandler);
    ReleaseHandler.Clear();
    handlers.Invoke(this);
}

void UnitDamageFont::LateUpdate() {
    if (Engine::GameObject* root = _parent.Get())
        FollowAnchor(root->GetTransform(), _followTF.Get());
}

}  // namespace Quarn::Units
