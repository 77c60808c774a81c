#pragma once
// The two stage tutorial steps the HUD registers, as stand-ins until the
// tutorial system is in the game. The first-advertisement step shows its
// highlighted copy of the watch button; a press of the copy hides it, marks
// the step done and presses what the real button does. The first-purchase
// step registers nothing yet.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Quarn::Data {
class ITutorialData;
}

namespace Quarn::Tutorial {

class FirstADWatchTutorial : public Quarn::Util::BehaviourBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<FirstADWatchTutorial>& r);
    const char* TypeName() const override { return "FirstADWatchTutorial"; }

    // The step marks itself done in the tutorial data, when given.
    void Initialize(Engine::Button* target, Quarn::Data::ITutorialData* tutorialData);
    Engine::Button* HighlightButton() const { return _button.Get(); }
    bool IsShown() const;

private:
    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::Button> _button;
};

class FirstUnitSpawnTutorial : public Quarn::Util::BehaviourBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<FirstUnitSpawnTutorial>&) {}
    const char* TypeName() const override { return "FirstUnitSpawnTutorial"; }

    void Initialize() { ++_registered; }
    int Registered() const { return _registered; }

private:
    int _registered = 0;
};

}  // namespace Quarn::Tutorial
