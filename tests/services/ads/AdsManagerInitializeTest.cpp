/*
 * Follows the ads manager from its first call to the state in which it can show ads, against a
 * local service whose timing the fixture sets. Initialize returns a task that the tests step
 * towards completion; the service then either reports ready, reports late or stays silent.
 * Settings, deployment and unit ids are changed before that call, because the manager reads them
 * while it initialises. The service's counters show which requests really reached it, and the log
 * shows what was refused.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AdsTestSupport.h"
#include "engine/core/Time.h"
#include "framework/core/VexilBuildSetting.h"
#include "services/ads/VexilAdsConfig.h"

namespace {

using VexilFramework::Ads::AdsManager;
using VexilFramework::Ads::VexilAdsConfig;
using ZembrantTest::AdsTest;

// The text names SetAdsRemoved, but the rewarded, interstitial and banner calls log the same line
// when they come too early.
constexpr const char* NOT_INITIALIZED = "[VEXIL] SetAdsRemoved -> _isInitialized is false.";

class AdsManagerInitializeTest : public AdsTest {};

TEST_F(AdsManagerInitializeTest, InitialisesOnceTheServiceReportsReadyAndLoadsEachFormat) {
    auto task = Ads().Initialize(false);
    EXPECT_FALSE(task.IsCompleted());
    // Frames(0.5) is 31, so 28 frames pass here and the service is not ready yet. Up to six more
    // may follow, which pins the completion to a narrow window.
    Step(Frames(INIT_SECONDS) - 3);
    EXPECT_FALSE(task.IsCompleted()) << "it waits for the service";
    EXPECT_FALSE(Ads().IsInitialized());
    EXPECT_EQ(Service().Stats().rewardedLoads, 0);
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 6));
    EXPECT_TRUE(Ads().IsInitialized());
    EXPECT_EQ(Service().Stats().initializeCalls, 1);
    EXPECT_EQ(Service().Stats().rewardedLoads, 1);
    EXPECT_EQ(Service().Stats().interstitialLoads, 1);
    // Must hold before the view's position is read below.
    ASSERT_NE(Ads().BannerContainer()->View(), nullptr);
    EXPECT_EQ(Ads().BannerContainer()->View()->GetPosition(), Engine::Ads::AdPosition::Bottom);
}

TEST_F(AdsManagerInitializeTest, ALaterCallCompletesWithTheFirst) {
    auto first = Ads().Initialize(false);
    // A call made while the first is still waiting joins it. Starting over would initialise the
    // service twice and request each ad twice.
    auto during = Ads().Initialize(false);
    EXPECT_FALSE(during.IsCompleted());
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted(); }, Frames(INIT_SECONDS) + 2));
    EXPECT_TRUE(during.IsCompleted());
    EXPECT_TRUE(Ads().Initialize(false).IsCompleted());
    EXPECT_EQ(Service().Stats().initializeCalls, 1);
    EXPECT_EQ(Service().Stats().rewardedLoads, 1);
}

TEST_F(AdsManagerInitializeTest, ANeverReadyServiceDoesNotHoldStartUpAndAdsSayNotReady) {
    Settings().initializationCompletes = false;
    auto task = Ads().Initialize(false);
    // Stops five frames short of the limit, then allows ten more, so the time-out has to fall
    // close to its constant.
    Step(Frames(AdsManager::INITIALIZE_TIMEOUT_SECONDS) - 5);
    EXPECT_FALSE(task.IsCompleted()) << "the time-out is a few seconds, not at once";
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
    // A finished task does not mean that ads are available: after a time-out it succeeds while
    // IsInitialized stays false, so callers must ask for that separately.
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << "start-up goes on; it does not fail";
    EXPECT_FALSE(Ads().IsInitialized());
    EXPECT_TRUE(Log().ContainsSubstring("did not report ready in time"));

    Ads().ShowRewardedAd(Recorder());
    EXPECT_EQ(_answers, std::vector<bool>{false}) << "answered at once";
    EXPECT_TRUE(Log().Contains(NOT_INITIALIZED));
    EXPECT_EQ(Service().Stats().rewardedLoads, 0);
}

TEST_F(AdsManagerInitializeTest, AServiceReadyAfterTheTimeOutTurnsAdsOnThen) {
    // Later than the manager's time-out, so the task completes first and the service's report
    // arrives afterwards.
    Settings().initializationSeconds = 8.0;
    auto task = Ads().Initialize(false);
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); },
                          Frames(AdsManager::INITIALIZE_TIMEOUT_SECONDS) + 5));
    EXPECT_FALSE(Ads().IsInitialized());
    // No second Initialize is made. The manager still listens after giving up the wait, and the
    // late report alone switches ads on and starts the loading.
    ASSERT_TRUE(StepUntil([&] { return Ads().IsInitialized(); }, Frames(4.0)));
    Step(Frames(LOAD_SECONDS) + 1);
    EXPECT_EQ(ShowAndWait(Frames(SHOW_SECONDS) + 5), std::optional<bool>(true));
    EXPECT_EQ(Service().Stats().initializeCalls, 1);
}

TEST_F(AdsManagerInitializeTest, ShowingBeforeInitialisationAnswersFalseWithTheErrorLog) {
    Ads().ShowRewardedAd(Recorder());
    Ads().ShowInterstitialAd();
    Ads().ShowBannerAd();
    Ads().SetAdsRemoved(true);
    // Of the four calls only the rewarded show takes a callback, so there is one answer but four
    // error lines.
    EXPECT_EQ(_answers, std::vector<bool>{false});
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error), std::vector<std::string>(4, NOT_INITIALIZED));
}

TEST_F(AdsManagerInitializeTest, AnEmptyRewardedUnitIdInitialisesAndEveryShowAnswersFalse) {
    // Emptied before initialisation, when the containers receive their ids.
    VexilAdsConfig::Instance()->Test_RewardedAd.aos.clear();
    InitializeAndLoad();
    EXPECT_EQ(Service().Stats().rewardedLoads, 0);
    EXPECT_FALSE(Ads().RewardedContainer()->IsInited());
    EXPECT_EQ(ShowAndWait(1), std::optional<bool>(false));
    // Asked twice because the first refusal must not leave anything behind that changes the
    // second.
    EXPECT_EQ(ShowAndWait(1), std::optional<bool>(false));
    EXPECT_EQ(Service().Stats().rewardedShowCalls, 0);
}

struct DeployCase {
    VexilFramework::Core::VexilBuildSetting::EDeploy deploy;
    const char* rewarded;
    const char* interstitial;
    const char* banner;
};

class AdsManagerUnitIdTest : public AdsTest, public ::testing::WithParamInterface<DeployCase> {};

TEST_P(AdsManagerUnitIdTest, EachFormatUsesTheIdOfItsDeployment) {
    // Has to come before initialisation: the ids are chosen there, and the containers would
    // already hold those of the other deployment.
    VexilFramework::Core::VexilBuildSetting::Instance()->SetDeploy(GetParam().deploy);
    InitializeAndLoad();
    EXPECT_EQ(Ads().RewardedContainer()->UnitId(), GetParam().rewarded);
    EXPECT_EQ(Ads().InterstitialContainer()->UnitId(), GetParam().interstitial);
    EXPECT_EQ(Ads().BannerContainer()->View()->AdUnitId(), GetParam().banner);
    std::string paidUnit;
    // The id is also read from the ad that reports its payment, which shows that the container's
    // id was really used for the request.
    Ads().OnGetRewardAdValue.Add([&](const auto& ad, const auto&) { paidUnit = ad->AdUnitId(); });
    ShowAndWait(Frames(SHOW_SECONDS) + 5);
    EXPECT_EQ(paidUnit, GetParam().rewarded) << "the served ad is of that id";
}

INSTANTIATE_TEST_SUITE_P(
    Deployments, AdsManagerUnitIdTest,
    ::testing::Values(DeployCase{VexilFramework::Core::VexilBuildSetting::EDeploy::DEV,
                                 "zembrant-test-rewarded", "zembrant-test-interstitial",
                                 "zembrant-test-banner"},
                      DeployCase{VexilFramework::Core::VexilBuildSetting::EDeploy::SERVICE,
                                 "zembrant-rewarded", "zembrant-interstitial", "zembrant-banner"}));

// A build whose resources lack the ads settings asset.
class AdsWithoutConfigTest : public AdsTest {
protected:
    // Replaces the resource roots with an empty temporary directory, so that looking up the
    // settings asset finds nothing.
    void Configure(Engine::RuntimeConfig& config) override {
        config.resourceRoots = {_resources.Path()};
    }
    ZembrantTest::TempDir _resources;
};

TEST_F(AdsWithoutConfigTest, AMissingSettingsAssetIsReportedAndAdsAnswerFalse) {
    EXPECT_EQ(VexilAdsConfig::Instance(), nullptr);
    // The helper asserts that the manager ends up initialised, so missing settings do not stop
    // start-up; they only leave the formats without anything to load.
    InitializeAndLoad();
    EXPECT_TRUE(Log().ContainsSubstring("VexilAdsConfig is missing"));
    EXPECT_EQ(ShowAndWait(1), std::optional<bool>(false));
    EXPECT_EQ(Service().Stats().rewardedLoads, 0);
}

}  // namespace
