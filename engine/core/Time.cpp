/*
 * Advances the frame clocks once per frame and returns them to their starting values.
 */
#include "engine/core/Time.h"

namespace Engine {

void Time::BeginFrame(float frameLength, double realtime) {
    ++_frameCount;
    _unscaledDeltaTime = frameLength;
    // A scale of 0 freezes scaled time while unscaled time runs on.
    _deltaTime = frameLength * _timeScale;
    _unscaledTime += frameLength;
    _time += _deltaTime;
    _realtime = realtime;
}

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _timeScale = 1.0f;
    _time = 0.0;
    _unscaledTime = 0.0;
    _realtime = 0.0;
    _frameCount = 0;
}

}  // namespace Engine
