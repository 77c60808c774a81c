/*
 * Multiplies the engine's frame times by a game scale or an animation scale, both held on the
 * singleton instance. Nothing is cached, so a changed scale shows in the next reading. The scales
 * are reached through Instance(), which creates the clock if it does not exist yet.
 */
#include "framework/core/GameClock.h"

#include "engine/core/Application.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Time.h"

namespace VexilFramework::Util {

void GameClock::Init() {
    _TimeScale = 1.0f;
}

float GameClock::TimeScale() {
    return Instance()->_TimeScale;
}
void GameClock::SetTimeScale(float scale) {
    Instance()->_TimeScale = scale;
}
float GameClock::AnimationTimeScale() {
    return Instance()->_AnimTimeScale;
}
void GameClock::SetAnimationTimeScale(float scale) {
    Instance()->_AnimTimeScale = scale;
}
// With a scale of 0.5, an engine delta of 0.02 s reads as 0.01 s.
float GameClock::DeltaTime() {
    return Engine::Time::DeltaTime() * TimeScale();
}
// The game's physics steps once per frame, so its fixed step is the frame length.
float GameClock::FixedDeltaTime() {
    return Engine::Application::FrameLength() * TimeScale();
}
float GameClock::AnimationDeltaTime() {
    return Engine::Time::DeltaTime() * AnimationTimeScale();
}
float GameClock::UnscaledDeltaTime() {
    return Engine::Time::UnscaledDeltaTime();
}
float GameClock::Time() {
    return Engine::Time::time();
}

// CheckInit does nothing here; calling it through Instance() is what creates the clock.
void GameClock::OnFireBeforeSceneLoad() {
    Instance()->CheckInit();
}

ZEMBRANT_BEFORE_FIRST_SCENE("VexilFramework.Util.GameClock", &GameClock::OnFireBeforeSceneLoad);

}  // namespace VexilFramework::Util
