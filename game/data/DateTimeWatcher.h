#pragma once
// Hands the application's frames and its pause and focus changes to the
// stamina clock, which is a plain object.
#include "engine/scene/Component.h"

namespace Quarn::Data {

class DateTimeManager;

class DateTimeWatcher : public Engine::Component {
public:
    void Bind(DateTimeManager* manager) { _manager = manager; }

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    DateTimeManager* _manager = nullptr;
};

}  // namespace Quarn::Data
