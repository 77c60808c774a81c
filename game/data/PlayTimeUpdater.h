#pragma once
// Counts how long the game is really in use and stores it in the user record
// whenever the application may be about to stop: on pause, on focus loss and
// on quit. Counting uses unscaled frame time, so a paused game (time scale 0)
// behind a popup still counts.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/data/IPlayTimeUpdater.h"
#include "game/data/IUserData.h"

namespace Quarn::Util {

class PlayTimeUpdater : public Engine::Component, public Quarn::Data::IPlayTimeUpdater {
public:
    const char* TypeName() const override { return "PlayTimeUpdater"; }

    void Initialize(Quarn::Data::IUserData* userData) override;
    float TotalPlayTime() const override { return _totalPlayTime; }
    float SessionPlayTime() const override { return _sessionPlayTime; }
    Engine::Event<void()>& OnUserPlayTimeUpdated() override { return _onUserPlayTimeUpdated; }

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void SavePlayTime();
    void SaveAndNotify();

    float _totalPlayTime = 0.0f;
    float _sessionPlayTime = 0.0f;
    bool _isInit = false;
    bool _isPlaying = false;
    Engine::Event<void()> _onUserPlayTimeUpdated;
    Quarn::Data::IUserData* _userData = nullptr;
};

}  // namespace Quarn::Util
