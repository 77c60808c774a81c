#include "game/data/DateTimeWatcher.h"

#include "engine/core/Application.h"
#include "game/data/DateTimeManager.h"

namespace Quarn::Data {

void DateTimeWatcher::Update() {
    // A suspended application keeps no time; the resume accounts for it.
    if (_manager && !Engine::Application::IsPaused())
        _manager->Tick();
}

void DateTimeWatcher::OnApplicationPause(bool paused) {
    if (_manager)
        _manager->OnApplicationPause(paused);
}

void DateTimeWatcher::OnApplicationFocus(bool focused) {
    if (_manager)
        _manager->OnApplicationFocus(focused);
}

}  // namespace Quarn::Data
