#pragma once
// A floating damage number: it rises, shrinks from 1.5 to 1 and fades out in
// 0.75 s above the unit it follows, then reports itself for release. The
// stage does not show them (nothing subscribes to a unit's damage text).
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace Quarn::Units {

class UnitDamageFont;
// The delegate a font reports its end through.
using DamageFontReleaseHandler = Engine::Event<void(UnitDamageFont* font)>;

class UnitDamageFont : public Quarn::Util::BehaviourBase {
public:
    static constexpr float EFFECT_UP_POS_Y = 75.0f;
    static constexpr float EFFECT_TIME = 0.75f;

    static void RegisterFields(Engine::ComponentRegistration<UnitDamageFont>& r);

    DamageFontReleaseHandler ReleaseHandler;

    // A damage that reads as a whole number is shown abbreviated (1.2K);
    // any other text as it is.
    void ShowDamageFont(Engine::Transform* parent, Engine::Transform* updateTransform,
                        const std::string& damage, Engine::Color color);
    void HideEffect();

    void LateUpdate() override;

    Engine::Text* Label() const { return _tmp_font.Get(); }

private:
    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::RectTransform> _rtf;
    Engine::Ref<Engine::Text> _tmp_font;
    Engine::Ref<Engine::Transform> _followTF;
    Engine::EventToken _stopToken;
};

}  // namespace Quarn::Units
