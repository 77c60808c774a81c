/*
 * Fills and toggles a unit detail panel built from widgets handed in by its creator. The
 * constructor stores refs, Init wires the buttons and hides the panel, and Show and Hide then
 * switch it; each widget is checked before use, so a partial set works.
 */
#include "game/lobby/UnitDeckInfoPanel.h"

#include "framework/data/EnumNames.h"

namespace Quarn::Lobby::UnitDeck {

UnitInfoPanel::UnitInfoPanel(const Parts& parts)
    : _panel(parts.panel),
      _thumnail(parts.thumbnail),
      _nameTMP(parts.name),
      _levelTMP(parts.level),
      _descriptionTMP(parts.description),
      _useBTN(parts.use),
      _upgradeBTN(parts.upgrade),
      _exitBTN(parts.exit),
      _bgExitBTN(parts.backgroundExit),
      _content(parts.content) {}

// Call once per panel: each call adds listeners again, and a doubled listener would run its event
// twice for one press. An empty function is not added. The exit listeners hold a bare this, so the
// object must stay alive and in place while its buttons can be pressed.
void UnitInfoPanel::Init(std::function<void()> upgradeEvent, std::function<void()> useEvent) {
    if (Engine::Button* upgrade = _upgradeBTN.Get(); upgrade != nullptr && upgradeEvent)
        upgrade->onClick.AddListener(std::move(upgradeEvent));
    if (Engine::Button* use = _useBTN.Get(); use != nullptr && useEvent)
        use->onClick.AddListener(std::move(useEvent));
    for (Engine::Button* exit : {_exitBTN.Get(), _bgExitBTN.Get()}) {
        if (exit != nullptr)
            exit->onClick.AddListener([this] { Hide(); });
    }
    Hide();
}

void UnitInfoPanel::Show(const std::shared_ptr<Engine::Sprite>& thumbnail,
                         Vexil::Mendro::EUnit unit, int level, bool isUnlocked) {
    // Scrolls back to the start, so a new unit does not open at the last one's scroll position.
    if (Engine::RectTransform* content = _content.Get())
        content->SetAnchoredPosition({0.0f, 0.0f});
    if (Engine::Image* image = _thumnail.Get())
        image->sprite = thumbnail;
    if (Engine::Text* name = _nameTMP.Get())
        name->SetText(std::string(Vexil::Util::DataControl::EnumName(unit)));
    if (Engine::Text* text = _levelTMP.Get())
        text->SetText(std::to_string(level));
    if (Engine::Button* use = _useBTN.Get())
        use->interactable = isUnlocked;
    if (Engine::GameObject* panel = _panel.Get())
        panel->SetActive(true);
}

void UnitInfoPanel::Hide() {
    if (Engine::GameObject* panel = _panel.Get())
        panel->SetActive(false);
}

}  // namespace Quarn::Lobby::UnitDeck
