/*
 * Plays rewarded ads through the watch manager against the local ads service and checks what the
 * caller gets back. Each test loads an ad or arranges a failure, calls Watch with a grant callback
 * and a placement name, then steps frames until the ad has played out. Grants and impressions go
 * into one shared list, so their order can be checked as well as their number. The outcome is also
 * read from the log, where one line stands for a watched ad and another for a failed one.
 */
#include "services/ads/WatchRewardManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsTestSupport.h"

namespace {

using Engine::Ads::LocalShowOutcome;
using Quarn::Ads::WatchRewardManager;
using ZembrantTest::AdsTest;

// Korean for "watch completed" and, below, "watch failed". The tests match these texts as log
// lines, so a change of wording in the manager has to be made here too.
constexpr const char* WATCHED = "Reward Video 시청 완료";
constexpr const char* NOT_WATCHED = "Reward Video 시청 실패";

class WatchRewardManagerTest : public AdsTest {
protected:
    // Steps until the placement has played out.
    void PlayOut() { Step(Frames(SHOW_SECONDS) + 5); }
    std::vector<std::string> _events;
};

TEST_F(WatchRewardManagerTest, IsOneObjectForTheWholeRun) {
    EXPECT_EQ(WatchRewardManager::Instance(), WatchRewardManager::Instance());
}

TEST_F(WatchRewardManagerTest, AWatchedAdGrantsOnceThenReportsThePlacement) {
    InitializeAndLoad();
    Ads().ImpressionAction.Add([&](const std::string& tag, const std::string& second) {
        _events.push_back("impression " + tag + "|" + second);
    });
    WatchRewardManager::Instance()->Watch([&] { _events.push_back("grant"); }, "Stamina");
    // Five frames in, the ad is still on the screen, so neither the grant nor the impression may
    // have run.
    Step(5);
    EXPECT_TRUE(_events.empty()) << "nothing until the ad has closed";
    PlayOut();
    // The grant comes first, then the placement. The handler's second argument arrives empty,
    // hence nothing after the bar.
    EXPECT_EQ(_events, (std::vector<std::string>{"grant", "impression Stamina|"}));
    EXPECT_TRUE(Log().Contains(WATCHED));
    EXPECT_FALSE(Log().Contains(NOT_WATCHED));
}

// Nothing is added to ImpressionAction here, so reporting the placement to no listener must not
// stop the grant.
TEST_F(WatchRewardManagerTest, WithoutAnImpressionHandlerTheGrantStillRuns) {
    InitializeAndLoad();
    WatchRewardManager::Instance()->Watch([&] { _events.push_back("grant"); }, "Result X2");
    PlayOut();
    EXPECT_EQ(_events, std::vector<std::string>{"grant"});
    EXPECT_TRUE(Log().Contains(WATCHED));
}

// One way for a watch to fail; arrange changes the local service's settings before the ads are
// initialized.
struct FailureCase {
    const char* name;
    std::function<void(Engine::Ads::LocalAdsSettings&)> arrange;
};

class WatchFailureTest : public WatchRewardManagerTest,
                         public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WatchFailureTest, EveryFailureEndsInTheFailureLineAndNoGrant) {
    GetParam().arrange(Settings());
    auto task = Ads().Initialize(false);
    // The limit runs past the initialization timeout because in the ServiceNeverReady case the
    // task completes only by timing out.
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); },
                          Frames(VexilFramework::Ads::AdsManager::INITIALIZE_TIMEOUT_SECONDS) + 5));
    // Lets the load time pass, so the cases differ by their arranged failure and not by an ad
    // still loading.
    Step(Frames(LOAD_SECONDS) + 1);
    Ads().ImpressionAction.Add(
        [&](const std::string&, const std::string&) { _events.push_back("impression"); });
    WatchRewardManager::Instance()->Watch([&] { _events.push_back("grant"); }, "Artifact");
    ASSERT_TRUE(StepUntil([&] { return Log().Contains(NOT_WATCHED); }, Frames(SHOW_SECONDS) + 5))
        << "the caller hears the failure";
    EXPECT_TRUE(_events.empty());
    EXPECT_FALSE(Log().Contains(WATCHED));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, WatchFailureTest,
    ::testing::Values(FailureCase{"ClosedEarly",
                                  [](auto& s) { s.rewarded.show = LocalShowOutcome::ClosedEarly; }},
                      FailureCase{"FailsToOpen",
                                  [](auto& s) { s.rewarded.show = LocalShowOutcome::FailsToOpen; }},
                      FailureCase{"NoAdLoaded", [](auto& s) { s.rewarded.loads = false; }},
                      FailureCase{"NotReady", [](auto& s) { s.rewarded.ready = false; }},
                      FailureCase{"ServiceNeverReady",
                                  [](auto& s) { s.initializationCompletes = false; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Both calls come before any frame is stepped, so the second finds the first still under way. It
// is turned away with the failure line, while the first grants and logs success; both lines
// therefore appear with one ad opened.
TEST_F(WatchRewardManagerTest, TwoQuickWatchesGrantOnceAndStartOneAd) {
    InitializeAndLoad();
    int grants = 0;
    WatchRewardManager::Instance()->Watch([&] { ++grants; }, "Stamina");
    WatchRewardManager::Instance()->Watch([&] { ++grants; }, "Stamina");
    PlayOut();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Service().Stats().rewardedOpened, 1);
    EXPECT_TRUE(Log().Contains(NOT_WATCHED));
    EXPECT_TRUE(Log().Contains(WATCHED));
}

}  // namespace
