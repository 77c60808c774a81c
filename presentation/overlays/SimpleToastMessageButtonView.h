#pragma once
// A toast with a close button that shows its text as given (no translation):
// after a short wait it appears and fades out over a second of game time.
// It returns itself to no pool.
#include <string>

#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
template <class T>
class ComponentRegistration;
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Util::SimpleToast {

class SimpleToastMessageButtonView : public Quarn::Util::BehaviourBase {
public:
    static constexpr float DURATION_TIME = 1.0f;

    const char* TypeName() const override { return "SimpleToastMessageButtonView"; }

    void ShowMessageView(const std::string& message);

    static void RegisterFields(Engine::ComponentRegistration<SimpleToastMessageButtonView>& r);

private:
    Engine::Routine CoFade();

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Text> _tmpMessage;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::RoutineHandle _coFade;
};

}  // namespace Util::SimpleToast
