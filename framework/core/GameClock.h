#pragma once
// The framework's game clock: time scales of its own that multiply only its
// own readings, never the engine's time scale. Created before the first scene.
#include "framework/core/SingletonBehaviour.h"

namespace VexilFramework::Util {

class GameClock : public SingletonBehaviour<GameClock> {
public:
    void Init() override;

    static float TimeScale();
    static void SetTimeScale(float scale);
    static float AnimationTimeScale();
    static void SetAnimationTimeScale(float scale);
    static float DeltaTime();
    static float FixedDeltaTime();
    static float AnimationDeltaTime();
    static float UnscaledDeltaTime();
    static float Time();

    // Registered to run once at start-up, before the first scene loads.
    static void OnFireBeforeSceneLoad();

private:
    float _TimeScale = 1.0f;
    float _AnimTimeScale = 1.0f;
};

}  // namespace VexilFramework::Util
