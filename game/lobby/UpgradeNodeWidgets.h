/*
 * Declares two components whose widgets are Refs bound by name in RegisterFields and whose
 * animations are tracked by a stored handle. Init has to run before the other calls: it gives the
 * line its step count and glow material, and tells the icon whether it fills by slices.
 */
#pragma once
// Two pieces of a node-tree layout the upgrade tab no longer shows: a fill
// line between nodes and a node icon. Nothing places them; they keep their
// behaviour for templates that might.
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {

class UpgradeNodeLine : public Quarn::Util::BehaviourBase {
public:
    // Fill steps in one level; Init scales by it, so callers of SetFillLine have to count in steps
    // too.
    static constexpr int PANEL_LENGTH = 3;
    static constexpr const char* GLOW_ID = "_Glow";

    const char* TypeName() const override { return "UpgradeNodeLine"; }

    void Init(Engine::Vector2 position, float rotationDegrees, float width, bool isUnlocked,
              int maxLevel);
    // current runs from 0 to maxLevel * PANEL_LENGTH. With isInit the fill jumps to its target,
    // otherwise it is animated with a glow.
    void SetFillLine(bool isInit, float current);
    float FillAmount() const;

    static void RegisterFields(Engine::ComponentRegistration<UpgradeNodeLine>& r);

private:
    Engine::Routine CoFill(float target);

    Engine::Ref<Engine::RectTransform> _rtf;
    Engine::Ref<Engine::Image> _defaultLine;
    Engine::Ref<Engine::Image> _fillLine;
    // Holds steps, not levels, once Init has run.
    int _maxLevel = 1;
    // The line's own copy, held by the fill image as well.
    std::shared_ptr<Engine::Material> _glowMaterial;
    Engine::RoutineHandle _coFill;
};

class UpgradeNode : public Quarn::Util::BehaviourBase {
public:
    static inline const Engine::Color ENABLED_COLOR = Engine::Color::FromBytes(255, 255, 255, 255);
    static inline const Engine::Color DISABLED_COLOR = Engine::Color::FromBytes(0, 0, 0, 255);
    // In seconds. The blend factor in CoChangeColor is written for this value, so the two have to
    // change together.
    static constexpr float COLOR_CHANGE_TIME = 0.25f;

    const char* TypeName() const override { return "UpgradeNode"; }

    Engine::RectTransform* RTF() const { return _rtf.Get(); }
    void Init(Engine::Vector2 position, bool isUnlocked,
              const std::shared_ptr<Engine::Sprite>& nodeSprite,
              const std::shared_ptr<Engine::Sprite>& thumbnail, int id, bool isSliceFilled);
    void ChangeSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void OnNodeEffect();
    void ThumnailFillAmount(bool isUnlocked, float current, float max);

    static void RegisterFields(Engine::ComponentRegistration<UpgradeNode>& r);

private:
    Engine::Routine CoChangeColor();

    Engine::Ref<Engine::RectTransform> _rtf;
    Engine::Ref<Engine::Image> _nodeBG;
    Engine::Ref<Engine::Image> _thumnail;
    Engine::Ref<Engine::Image> _slicedFilled;
    Engine::Ref<Engine::Text> testIDTMP;
    bool _isSliceFilled = false;
    Engine::RoutineHandle _coChangeColor;
};

}  // namespace Quarn::Lobby
