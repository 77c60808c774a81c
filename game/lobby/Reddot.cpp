/*
 * Keeps one shared list of live dots and one table of notification states, and shows a dot while a
 * type it lists is on. Start puts a dot in the list and OnDestroy must take it out, because the
 * list holds raw pointers. Notify writes the table first and then has each listed dot decide again
 * through Wants, so a dot that starts later still reads the current state.
 */
#include "game/lobby/Reddot.h"

#include <algorithm>
#include <utility>

#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"

namespace Quarn::Lobby {
namespace {

struct Shared {
    std::vector<Reddot*> reddotList;
    // In the order the types were first notified.
    std::vector<std::pair<ReddotType, bool>> notifyDic;
    bool resetRegistered = false;
};

Shared& State() {
    static Shared shared;
    if (!shared.resetRegistered) {
        shared.resetRegistered = true;
        // Assigning a fresh Shared also clears resetRegistered, so the next State() call registers
        // the reset again.
        Engine::StaticReset::Register("Quarn::Lobby::Reddot", [] { shared = Shared{}; });
    }
    return shared;
}

}  // namespace

bool TryParseEnumName(std::string_view name, ReddotType& out) {
    if (name == "None")
        out = ReddotType::None;
    else if (name == "Example")
        out = ReddotType::Example;
    else
        return false;
    return true;
}

ZEMBRANT_REGISTER_COMPONENT(Reddot, "Reddot", Reddot::RegisterFields(r));

void Reddot::RegisterFields(Engine::ComponentRegistration<Reddot>& r) {
    r.Field("reddotTypes", &Reddot::reddotTypes);
}

bool Reddot::Wants() const {
    for (const auto& [type, on] : State().notifyDic) {
        if (on && std::find(reddotTypes.begin(), reddotTypes.end(), type) != reddotTypes.end())
            return true;
    }
    return false;
}

void Reddot::Start() {
    auto& list = State().reddotList;
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
    if (Wants())
        Show();
    else
        Hide();
}

void Reddot::OnDestroy() {
    auto& list = State().reddotList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Reddot::Show() {
    if (_isShow)
        return;
    _isShow = true;
    GetGameObject()->SetActive(true);
}

// There is no early return as in Show: _isShow starts false while the object may be active, so the
// first Hide from Start still has to deactivate it.
void Reddot::Hide() {
    _isShow = false;
    GetGameObject()->SetActive(false);
}

void Reddot::Notify(ReddotType type, bool active) {
    if (IgnoreFilter(type))
        return;
    auto& notes = State().notifyDic;
    auto it = std::find_if(notes.begin(), notes.end(),
                           [type](const auto& note) { return note.first == type; });
    if (it == notes.end())
        notes.emplace_back(type, active);
    else
        it->second = active;
    // The loop walks a copy, so a Start that appends to the shared list midway cannot invalidate
    // its iterators.
    std::vector<Reddot*> dots = State().reddotList;
    for (Reddot* dot : dots) {
        if (dot->Wants())
            dot->Show();
        else
            dot->Hide();
    }
}

size_t Reddot::LiveCount() {
    return State().reddotList.size();
}

}  // namespace Quarn::Lobby
