/*
 * Shows a rewarded advertisement and, once its outcome arrives, runs the grant, counts the view,
 * reports the placement and finally calls the closing callback. All of it happens inside the one
 * lambda handed to ShowRewardedAd, which owns the moved-in callbacks and tag. The order matters:
 * the count is raised before the impression event, because a listener on that event reads the
 * total from the same save data.
 */
#include "services/ads/WatchRewardManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "game/data/DataManager.h"
#include "game/data/SaveBatch.h"
#include "game/data/SaveData_User.h"
#include "services/ads/AdsManager.h"

namespace Quarn::Ads {
namespace {

std::unique_ptr<WatchRewardManager>& Stored() {
    static std::unique_ptr<WatchRewardManager> instance;
    return instance;
}

}  // namespace

WatchRewardManager* WatchRewardManager::Instance() {
    auto& instance = Stored();
    if (!instance) {
        // The hook destroys the instance on a static reset; the next call then finds none and
        // builds and registers again.
        Engine::StaticReset::Register("Quarn::Ads::WatchRewardManager", [] { Stored().reset(); });
        instance = std::make_unique<WatchRewardManager>();
    }
    return instance.get();
}

void WatchRewardManager::Watch(std::function<void()> endWatchRewardCallback,
                               std::string rewardItem) {
    Watch(std::move(endWatchRewardCallback), std::move(rewardItem), {});
}

void WatchRewardManager::Watch(std::function<void()> endWatchRewardCallback, std::string rewardItem,
                               std::function<void()> onClosed) {
    using VexilFramework::Ads::AdsManager;
    AdsManager::Instance()->ShowRewardedAd([grant = std::move(endWatchRewardCallback),
                                            tag = std::move(rewardItem),
                                            closed = std::move(onClosed)](bool watched) {
        // The closing callback runs from a destructor, so the early return for an unwatched
        // advertisement reaches it as well as the normal end. It runs last, after the save batch
        // has ended.
        struct AtEnd {
            const std::function<void()>& run;
            ~AtEnd() {
                if (run)
                    run();
            }
        } atEnd{closed};
        if (!watched) {
            Engine::Log::Info("Reward Video 시청 실패");
            return;
        }
        {
            // The reward and the watched count are one action: one write,
            // so a kill never keeps the one without the other.
            Quarn::Data::SaveBatch batch;
            if (grant)
                grant();
            // Counted here, whoever listens, so the total holds even when
            // attribution is off.
            using Quarn::Data::DataManager;
            if (auto* save = DataManager::Instance().GetData<Quarn::Data::SaveData_User>())
                save->UserData().UserRewardWatch();
        }
        AdsManager* ads = AdsManager::Instance();
        // The tag goes out as the reward type; with no listener the event is skipped.
        if (ads && !ads->ImpressionAction.Empty())
            ads->ImpressionAction.Invoke(tag, "");
        Engine::Log::Info("Reward Video 시청 완료");
    });
}

}  // namespace Quarn::Ads
