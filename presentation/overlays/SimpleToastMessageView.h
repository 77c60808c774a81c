#pragma once
// One toast: it comes to the front, rises 50 units in 1 s of real time, pops
// to 1.05 and back in scaled time, stays fully visible for about a second and
// fades out over the next, then calls its completion. It never takes the
// pointer.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "presentation/tween/DoTweenSequence.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
template <class T>
class ComponentRegistration;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace Quarn::SimpleToastMessage {

class SimpleToastMessageView : public Quarn::Util::BehaviourBase {
public:
    static constexpr float ACTIVE_TIME = 2.0f;
    static constexpr float TWEEN_SCALE = 1.05f;
    static constexpr float SCALE_TIME = 0.25f;
    static constexpr float MOVE_TIME = 1.0f;
    static constexpr float TWEEN_MOVE_POS_Y = 50.0f;

    const char* TypeName() const override { return "SimpleToastMessageView"; }

    // `message` may be a translation key or a text already translated.
    void ShowMessageView(const std::string& message, Engine::Vector2 anchoredPosition,
                         std::function<void()> doneCallback);

    Engine::RectTransform* Rect() const;
    Engine::CanvasGroup* Group() const;
    Engine::Text* Message() const;

    static void RegisterFields(Engine::ComponentRegistration<SimpleToastMessageView>& r);

private:
    void PlayPop();
    Engine::Routine CoFade(std::function<void()> doneCallback);

    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Text> _tmpMessage;
    std::unique_ptr<Quarn::Tween::DoTweenSequence> _sequence;
    Engine::RoutineHandle _coFade;
};

}  // namespace Quarn::SimpleToastMessage
