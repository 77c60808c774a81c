#pragma once
// What the stamina clock needs of the play-time updater, which counts real
// play time and stores it in the user record when the application may be
// about to stop.
#include "engine/core/Event.h"
#include "game/data/IUserData.h"

namespace Quarn::Data {

class IPlayTimeUpdater {
public:
    virtual ~IPlayTimeUpdater() = default;
    // Starts counting from the record's stored total.
    virtual void Initialize(IUserData* userData) = 0;
    // Seconds: the stored total plus every stretch saved since.
    virtual float TotalPlayTime() const = 0;
    // Seconds counted since the last save.
    virtual float SessionPlayTime() const = 0;
    // Raised after each save of play time.
    virtual Engine::Event<void()>& OnUserPlayTimeUpdated() = 0;
};

}  // namespace Quarn::Data
