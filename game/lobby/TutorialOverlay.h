#pragma once
// The tutorial highlight: a dim over the screen with a copy of one real
// button drawn on top at the same place and with the same look, and a guide
// arrow pointing at it. A press on the copy presses the real button, then
// releases the overlay, then runs what the step added.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {

class ButtonClickTutorial : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "ButtonClickTutorial"; }
    static void RegisterFields(Engine::ComponentRegistration<ButtonClickTutorial>& r);

    Engine::Event<void()> OnRelease;

    void Initialize(Engine::Transform* parent, Engine::RectTransform* dimdRTF,
                    Engine::RectTransform* buttonRTF, Engine::Image* buttonIMG,
                    Engine::Text* buttonTMP, const std::vector<Engine::Image*>& childImages,
                    const std::vector<Engine::Text*>& childTexts, float dimColor,
                    Engine::Button* button);
    void ButtonAddListener(std::function<void()> action);
    void Release();
    void ChildImages(const std::vector<Engine::Image*>& images);
    void ChildTexts(const std::vector<Engine::Text*>& texts);

    Engine::Button* CopyButton() const { return _button.Get(); }
    Engine::Image* Dim() const { return _dimdImg.Get(); }
    bool IsShown() const;

private:
    Engine::Ref<Engine::Image> _dimdImg;
    Engine::Ref<Engine::RectTransform> _dimdRTF;
    Engine::Ref<Engine::RectTransform> _buttonRTF;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _buttonImg;
    Engine::Ref<Engine::Text> _buttonTMP;
    std::vector<Engine::Ref<Engine::Image>> _childImages;
    std::vector<Engine::Ref<Engine::Text>> _childTexts;
};

class GuideArrow : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "GuideArrow"; }
    static void RegisterFields(Engine::ComponentRegistration<GuideArrow>& r);

    Engine::Event<void()> OnRelease;

    void Show(Engine::Transform* parent, Engine::Transform* spawnTF);
    void Release() {}

private:
    Engine::Ref<Engine::Transform> _arrow;
};

}  // namespace Quarn::Lobby
