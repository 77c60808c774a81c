#pragma once
// The upgrade tab's bar toward the next unlock row: it fills with a short
// animation and a glow on its own copy of its material, and says when it is
// full.
#include <functional>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {

// The fill both the bar and the node lines play: each frame the image moves
// a growing share of the way to `target`, and after half a second it is
// there and `end` runs.
Engine::Routine AnimateFill(Engine::Ref<Engine::Image> image, float target,
                            std::function<void()> end);
// "_Glow" of the material up to 0.5 and back, unless a newer glow cancels it.
Engine::Task<void> RunFillGlow(std::shared_ptr<Engine::Material> material,
                               Engine::CancellationToken token);

class UpgradeProgress : public Quarn::Util::BehaviourBase {
public:
    static constexpr const char* GLOW_ID = "_Glow";
    static constexpr float FILL_TIME = 0.5f;

    const char* TypeName() const override { return "UpgradeProgress"; }

    int ProgressIndex() const { return _progressIndex; }
    Engine::RectTransform* Rect() const { return _rect.Get(); }

    void Init(int progressIndex, float posX, float width, int maxLevel, bool isUnlocked);
    void Refresh(int progressIndex, float posX, float width, int maxLevel);
    void Hide();
    // To current / the bar's maximum: at once (only doneCallback), or over
    // half a second; an animated fill that ends full calls onComplete first.
    // A bar that is not shown does not animate and calls neither.
    void SetFillAmount(bool isInit, float current, std::function<void()> onComplete,
                       std::function<void()> doneCallback);
    // Ends a running animated fill where it was heading, with its actions.
    void FinishFill();
    void ChangeRewardBoxImage(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetRewardBoxPosition(float, float) {}
    void GlowEffectBlend(float value);
    void GlowFill();

    float FillAmount() const;
    bool IsFilling() const { return Engine::RoutineRunner::IsRunning(_coFill); }
    bool IsChecked() const;
    int MaxLevel() const { return _maxLevel; }
    const std::shared_ptr<Engine::Material>& GlowMaterial() const { return _glowMaterial; }

    static void RegisterFields(Engine::ComponentRegistration<UpgradeProgress>& r);

private:
    struct Fill {
        float target = 0.0f;
        std::function<void()> onComplete;
        std::function<void()> doneCallback;
    };
    void EndFill();
    void Place(int progressIndex, float posX, float width, int maxLevel);

    int _progressIndex = 0;
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::Image> _fillImg;
    Engine::Ref<Engine::GameObject> _checkOBJ;
    int _id = 0;
    int _maxLevel = 1;
    std::shared_ptr<Engine::Material> _glowMaterial;
    Engine::RoutineHandle _coFill;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsGlow;
    Fill _fill;
};

}  // namespace Quarn::Lobby
