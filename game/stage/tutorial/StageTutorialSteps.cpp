#include "game/stage/tutorial/StageTutorialSteps.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/ETutorial.h"
#include "game/data/ITutorialData.h"

namespace Quarn::Tutorial {

ZEMBRANT_REGISTER_COMPONENT(FirstADWatchTutorial, "FirstADWatchTutorial",
                            FirstADWatchTutorial::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(FirstUnitSpawnTutorial, "FirstUnitSpawnTutorial",
                            FirstUnitSpawnTutorial::RegisterFields(r));

void FirstADWatchTutorial::RegisterFields(Engine::ComponentRegistration<FirstADWatchTutorial>& r) {
    r.Field("_parent", &FirstADWatchTutorial::_parent);
    r.Field("_button", &FirstADWatchTutorial::_button);
}

void FirstADWatchTutorial::Initialize(Engine::Button* target,
                                      Quarn::Data::ITutorialData* tutorialData) {
    Engine::Button* copy = _button.Get();
    if (copy == nullptr || target == nullptr)
        return;
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(true);
    copy->onClick.RemoveAllListeners();
    Engine::Ref<Engine::Button> real(target);
    Engine::Ref<FirstADWatchTutorial> self(this);
    copy->onClick.AddListener([self, real, tutorialData] {
        if (FirstADWatchTutorial* step = self.Get()) {
            if (Engine::GameObject* parent = step->_parent.Get())
                parent->SetActive(false);
        }
        if (tutorialData != nullptr)
            tutorialData->SetTutorial(Quarn::Data::ETutorial::FirstAdWatch, true);
        if (Engine::Button* button = real.Get())
            button->onClick.Invoke();
    });
}

bool FirstADWatchTutorial::IsShown() const {
    Engine::GameObject* parent = _parent.Get();
    return parent != nullptr && parent->ActiveInHierarchy();
}

}  // namespace Quarn::Tutorial
