#pragma once
// The full-screen black cover drawn above every other canvas while a stage
// is loaded or left. Each fade lasts 0.4 s of game time along the template's
// curve; a new fade stops the running one, whose completion never runs.
#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "presentation/util/BehaviourBase.h"
#include "presentation/util/Color32.h"

namespace Engine {
template <class T>
class ComponentRegistration;
class Canvas;
class Image;
}  // namespace Engine

namespace Quarn::SimpleLoading {

class SimpleLoadingView : public Quarn::Util::BehaviourBase {
public:
    static constexpr Quarn::Util::Color32 FADE_IN{0, 0, 0, 255};
    static constexpr Quarn::Util::Color32 FADE_OUT{0, 0, 0, 0};
    static constexpr float DIMD_DURATION = 0.4f;
    // Above every other canvas of the game.
    static constexpr int SORTING_ORDER = 9999;

    const char* TypeName() const override { return "SimpleLoadingView"; }

    // Renders through the main camera on "UI" at order 9999, then hides.
    void Init();
    void FadeIn(Quarn::Util::Color32 startColor, std::function<void()> donecallback);
    // From opaque black to transparent, then the completion, then hidden.
    void FadeOut(std::function<void()> donecallback);

    Engine::Canvas* Canvas() const;
    Engine::Image* Dimd() const;
    bool IsFading() const { return static_cast<bool>(_coFade); }

    static void RegisterFields(Engine::ComponentRegistration<SimpleLoadingView>& r);

private:
    void StopFade();
    Engine::Routine CoFade(Quarn::Util::Color32 start, Quarn::Util::Color32 end,
                           std::function<void()> done);

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Image> _dimd;
    Engine::AnimationCurve _curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::RoutineHandle _coFade;
};

}  // namespace Quarn::SimpleLoading
