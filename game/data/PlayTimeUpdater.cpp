#include "game/data/PlayTimeUpdater.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/util/DateTimeUtil.h"

namespace Quarn::Util {
namespace {

// Half a second goes to the even neighbour, as the save has always rounded.
int RoundHalfEven(float seconds) {
    return static_cast<int>(std::nearbyint(seconds));
}

}  // namespace

ZEMBRANT_REGISTER_COMPONENT(PlayTimeUpdater, "PlayTimeUpdater");

void PlayTimeUpdater::Initialize(Quarn::Data::IUserData* userData) {
    _userData = userData;
    _totalPlayTime = userData != nullptr ? static_cast<float>(userData->TotalPlayTime()) : 0.0f;
    _sessionPlayTime = 0.0f;
    _isInit = true;
    _isPlaying = true;
}

void PlayTimeUpdater::Update() {
    if (!_isInit)
        return;
    if (_isPlaying) {
        _sessionPlayTime += Engine::Time::UnscaledDeltaTime();
        return;
    }
    // The first frame after a resume spans the whole time away; it is skipped.
    _isPlaying = true;
}

void PlayTimeUpdater::OnApplicationPause(bool paused) {
    if (paused) {
        SaveAndNotify();
        return;
    }
    _isPlaying = false;
}

void PlayTimeUpdater::OnApplicationFocus(bool focused) {
    if (focused) {
        _isPlaying = true;
        return;
    }
    _isPlaying = false;
    SaveAndNotify();
}

void PlayTimeUpdater::OnApplicationQuit() {
    SaveAndNotify();
}

void PlayTimeUpdater::SaveAndNotify() {
    // Before Initialize there is no record to write into.
    if (_userData == nullptr)
        return;
    SavePlayTime();
    _onUserPlayTimeUpdated.Invoke();
}

void PlayTimeUpdater::SavePlayTime() {
    _totalPlayTime += _sessionPlayTime;
    // The record keeps what it is given as the new total (not an increment),
    // so the next start resumes from the real accumulated play time.
    _userData->SavePlayTime(RoundHalfEven(_totalPlayTime));
    _userData->SaveDailyPlayTime(RoundHalfEven(_sessionPlayTime));
    _sessionPlayTime = 0.0f;
    _userData->UpdateLastLoginDate(DateTimeUtil::NowTime_String());
}

}  // namespace Quarn::Util
