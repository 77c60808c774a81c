#pragma once
// Turns a rewarded advertisement and the grant that follows a watched one
// into one call. Each placement owns its grant; the grant is the only answer.
#include <functional>
#include <string>

namespace Quarn::Ads {

class WatchRewardManager {
public:
    static WatchRewardManager* Instance();

    // The grant runs at most once, on the main loop, after the advertisement
    // has closed with its reward earned; then the watched count is saved and
    // the placement is reported as an impression. Anything else only logs.
    void Watch(std::function<void()> endWatchRewardCallback, std::string rewardItem);
    // The same, and `onClosed` runs after every outcome, granted or not, so
    // a caller can stop waiting.
    void Watch(std::function<void()> endWatchRewardCallback, std::string rewardItem,
               std::function<void()> onClosed);
};

}  // namespace Quarn::Ads
