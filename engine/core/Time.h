#pragma once
// Frame time. The game advances in frames of fixed length (1 / target frame
// rate); the time scale is shared state that pausing sets to 0.
#include <cstdint>

namespace Engine {

class Time {
public:
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static double TimeAsDouble() { return _time; }
    static float time() { return static_cast<float>(_time); }
    static float UnscaledTime() { return static_cast<float>(_unscaledTime); }
    static double UnscaledTimeAsDouble() { return _unscaledTime; }
    // Seconds since start-up by the back end's real clock (simulated in tests).
    static double RealtimeSinceStartup() { return _realtime; }
    static int64_t FrameCount() { return _frameCount; }

    // Called by the runtime only.
    static void BeginFrame(float frameLength, double realtime);
    static void Reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline float _timeScale = 1.0f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline double _realtime = 0.0;
    static inline int64_t _frameCount = 0;
};

}  // namespace Engine
