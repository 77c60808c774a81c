/*
 * Declares a plain class, not a component, that works on widgets owned by the scene. The creator
 * collects them in Parts, builds the panel, calls Init once and then Show for each unit.
 */
#pragma once
// An older unit detail panel of the unit deck. Nothing creates one; it keeps
// its buttons and texts for templates that might.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/TableEnums.h"

namespace Quarn::Lobby::UnitDeck {

// Holds refs and not raw pointers, so the code asks each ref for its widget at the time of use and
// skips it when null.
class UnitInfoPanel {
public:
    // Every pointer starts as null, so a creator names just the widgets it has and the panel
    // leaves the others out. Gathering them by name also avoids a long constructor call in which
    // two buttons or two texts could be swapped unnoticed.
    struct Parts {
        Engine::GameObject* panel = nullptr;
        Engine::Image* thumbnail = nullptr;
        Engine::Text* name = nullptr;
        Engine::Text* level = nullptr;
        Engine::Text* description = nullptr;
        Engine::Button* use = nullptr;
        Engine::Button* upgrade = nullptr;
        Engine::Button* exit = nullptr;
        Engine::Button* backgroundExit = nullptr;
        Engine::RectTransform* content = nullptr;
    };

    explicit UnitInfoPanel(const Parts& parts);

    // The functions are moved into the buttons' click listeners, not kept in the panel.
    void Init(std::function<void()> upgradeEvent, std::function<void()> useEvent);
    // The unit's picture and name, its level, and whether it can be used.
    void Show(const std::shared_ptr<Engine::Sprite>& thumbnail, Vexil::Mendro::EUnit unit,
              int level, bool isUnlocked);
    void Hide();

private:
    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::Image> _thumnail;
    Engine::Ref<Engine::Text> _nameTMP;
    Engine::Ref<Engine::Text> _levelTMP;
    Engine::Ref<Engine::Text> _descriptionTMP;
    Engine::Ref<Engine::Text> _powerTMP;
    Engine::Ref<Engine::Text> _healthTMP;
    Engine::Ref<Engine::Text> _attackDurationTMP;
    Engine::Ref<Engine::Text> _attackRangeTMP;
    Engine::Ref<Engine::Text> _createTimeTMP;
    Engine::Ref<Engine::Button> _useBTN;
    Engine::Ref<Engine::Button> _upgradeBTN;
    Engine::Ref<Engine::Button> _exitBTN;
    Engine::Ref<Engine::Button> _bgExitBTN;
    Engine::Ref<Engine::Text> _pieceTMP;
    Engine::Ref<Engine::Text> _costTMP;
    Engine::Ref<Engine::RectTransform> _content;
};

}  // namespace Quarn::Lobby::UnitDeck
