/*
 * Tests what a caller hears after asking for an ad, mostly a rewarded one, with the local service
 * playing the ad over simulated frames. The rule behind most cases is that each request is
 * answered exactly once: at once when it is refused, otherwise after the ad has ended. Each show
 * that ends, and a show refused for want of an ad, starts the next load, so load counts and waits
 * of LOAD_SECONDS recur throughout. The last group covers interstitials and banners, which answer
 * by rules of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "engine/core/Time.h"
#include "services/ads/VexilAdsConfig.h"

namespace {

using Engine::Ads::LocalShowOutcome;
using ZembrantTest::AdsTest;

class RewardedAdShowTest : public AdsTest {};

// How the service plays the ad, and the answer and log line that must follow from it.
struct OutcomeCase {
    LocalShowOutcome outcome;
    bool answer;
    const char* logLine;
    bool onScreen;  // the ad opens and stays for its length
};

class RewardedOutcomeTest : public AdsTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RewardedOutcomeTest, TheAnswerComesOnceAfterTheAdHasEnded) {
    Settings().rewarded.show = GetParam().outcome;
    InitializeAndLoad();
    Ads().ShowRewardedAd(Recorder());
    // Logged for every outcome, including the ad that then fails to open, so the line records the
    // attempt and not a success.
    EXPECT_TRUE(Log().Contains("[VEXIL] Show Rewarded Video."));
    if (GetParam().onScreen) {
        Step(5);
        EXPECT_TRUE(_answers.empty()) << "no answer while the ad is on the screen";
    }
    ASSERT_TRUE(StepUntil([&] { return !_answers.empty(); }, Frames(SHOW_SECONDS) + 3));
    EXPECT_EQ(_answers, std::vector<bool>{GetParam().answer});
    EXPECT_TRUE(Log().ContainsSubstring(GetParam().logLine));
    // Another full ad length passes so that a late second answer would be caught, for example one
    // for the reward and one for the close.
    Step(Frames(SHOW_SECONDS));
    EXPECT_EQ(_answers.size(), 1u) << "answered once";
    // One load from initialisation and one after this show, also when the ad failed to open.
    EXPECT_EQ(Service().Stats().rewardedLoads, 2) << "the next ad is loaded after each show";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedOutcomeTest,
    ::testing::Values(
        OutcomeCase{LocalShowOutcome::Completed, true, "Rewarded ad paid 12345 USD.", true},
        OutcomeCase{LocalShowOutcome::ClosedEarly, false, "Rewarded ad full screen content closed.",
                    true},
        OutcomeCase{LocalShowOutcome::FailsToOpen, false,
                    "Rewarded ad failed to open full screen content with error : ", false}));

TEST_F(RewardedAdShowTest, AShowBeforeAnyAdHasLoadedAnswersFalseAndStartsALoad) {
    // The manager still initialises, since a failed ad load does not count as a failed start. It
    // simply holds no ad.
    Settings().rewarded.loads = false;
    InitializeAndLoad();
    EXPECT_TRUE(Log().ContainsSubstring("Rewarded ad failed to load an ad with error : "));
    // Switched back before the show, because the refused show starts a load itself and that one
    // has to succeed.
    Settings().rewarded.loads = true;
    Ads().ShowRewardedAd(Recorder());
    EXPECT_EQ(_answers, std::vector<bool>{false}) << "answered at once";
    EXPECT_TRUE(Log().Contains("[VEXIL] Rewarded ad is not initialized. Loading a new ad."));
    // The failed load and the one started by the refusal.
    EXPECT_EQ(Service().Stats().rewardedLoads, 2);
    Step(Frames(LOAD_SECONDS) + 1);
    EXPECT_EQ(ShowAndWait(Frames(SHOW_SECONDS) + 5), std::optional<bool>(true));
}

TEST_F(RewardedAdShowTest, AnAdThatIsNotReadyAnswersFalseAndStartsALoad) {
    // The ad does load but says that it cannot be shown. That differs from having no ad at all and
    // is logged with a different line.
    Settings().rewarded.ready = false;
    InitializeAndLoad();
    Ads().ShowRewardedAd(Recorder());
    EXPECT_EQ(_answers, std::vector<bool>{false});
    EXPECT_TRUE(Log().Contains("[VEXIL] Rewarded ad is not ready yet. Loading a new ad."));
    EXPECT_EQ(Service().Stats().rewardedLoads, 2);
    // The refusal comes from the manager, and the service is never asked to show.
    EXPECT_EQ(Service().Stats().rewardedShowCalls, 0);
}

TEST_F(RewardedAdShowTest, TheNextShowUsesTheNextAdAndAFailedLoadCostsOneFalse) {
    InitializeAndLoad();
    std::vector<std::string> responses;
    Ads().OnGetRewardAdValue.Add([&](const auto& ad, const auto&) {
        // The unit id is the same for every ad, so the response id is what tells one loaded ad
        // from the next.
        responses.push_back(ad->GetResponseInfo()->responseId);
    });
    EXPECT_EQ(ShowAndWait(Frames(SHOW_SECONDS) + 5), std::optional<bool>(true));
    // The next ad was requested when the last one closed; without this wait the second show would
    // be refused.
    Step(Frames(LOAD_SECONDS) + 1);
    EXPECT_EQ(ShowAndWait(Frames(SHOW_SECONDS) + 5), std::optional<bool>(true));
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_NE(responses[0], responses[1]);

    // The load after this close fails: the shown ad stays and is not ready.
    Settings().rewarded.loads = false;
    // The ad requested at the previous close still arrives, as the successful third show proves.
    // It is the load begun when that third ad closes that fails.
    Step(Frames(LOAD_SECONDS) + 1);
    EXPECT_EQ(ShowAndWait(Frames(SHOW_SECONDS) + 5), std::optional<bool>(true));
    Step(Frames(LOAD_SECONDS) + 1);
    Settings().rewarded.loads = true;
    // The spent ad is still held, so the line is the one for an ad that is not ready. This refusal
    // starts a new load, which is why loading was switched on again just before.
    EXPECT_EQ(ShowAndWait(1), std::optional<bool>(false));
    EXPECT_TRUE(Log().Contains("[VEXIL] Rewarded ad is not ready yet. Loading a new ad."));
    Step(Frames(LOAD_SECONDS) + 1);
    EXPECT_EQ(ShowAndWait(Frames(SHOW_SECONDS) + 5), std::optional<bool>(true));
}

TEST_F(RewardedAdShowTest, ASecondShowWhileOneIsOnScreenStartsNoSecondAd) {
    InitializeAndLoad();
    // Kept apart from _answers to show which caller is told what.
    std::vector<bool> second;
    Ads().ShowRewardedAd(Recorder());
    Ads().ShowRewardedAd([&](bool watched) { second.push_back(watched); });
    EXPECT_EQ(second, std::vector<bool>{false}) << "the second hears at once";
    Step(3);
    // Tried again some frames later, since the refusal has to hold while the ad is on the screen
    // as well as right after the first request.
    Ads().ShowRewardedAd([&](bool watched) { second.push_back(watched); });
    ASSERT_TRUE(StepUntil([&] { return !_answers.empty(); }, Frames(SHOW_SECONDS) + 3));
    EXPECT_EQ(_answers, std::vector<bool>{true}) << "the first keeps its answer";
    EXPECT_EQ(second, (std::vector<bool>{false, false}));
    EXPECT_EQ(Service().Stats().rewardedOpened, 1);
    // One load from initialisation and one after the close. Unlike other refusals, these two start
    // no load.
    EXPECT_EQ(Service().Stats().rewardedLoads, 2) << "no load started under the showing ad";
    EXPECT_TRUE(Log().Contains("[VEXIL] A rewarded ad is already showing."));
}

TEST_F(RewardedAdShowTest, AnAdPlaysOutWhileAPopupHasStoppedTheGamesTime) {
    InitializeAndLoad();
    // An ad runs on real time. If it counted game time, a paused game would never get its answer.
    Engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(ShowAndWait(Frames(SHOW_SECONDS) + 5), std::optional<bool>(true));
}

TEST_F(RewardedAdShowTest, PaidRevenueReachesTheHandlersSubscribedWhenItIsRaised) {
    InitializeAndLoad();
    std::vector<std::string> paid;
    // Subscribed after initialisation and still called: this event is read when a payment is
    // raised, unlike the impression handlers tested next.
    Ads().OnGetRewardAdValue.Add([&](const auto& ad, const Engine::Ads::AdValue& value) {
        paid.push_back(ad->AdUnitId() + " " + std::to_string(value.valueMicros) + " " +
                       value.currencyCode);
    });
    ShowAndWait(Frames(SHOW_SECONDS) + 5);
    EXPECT_EQ(paid, std::vector<std::string>{"zembrant-test-rewarded 12345 USD"});
}

TEST_F(RewardedAdShowTest, TheContainerKeepsTheImpressionHandlersHeldAtInitialisation) {
    std::vector<std::string> early;
    std::vector<std::string> late;
    // Subscribed before initialisation, when the container takes over the handlers present at that
    // moment.
    Ads().ImpressionAction.Add(
        [&](const std::string& a, const std::string& b) { early.push_back(a + "|" + b); });
    InitializeAndLoad();
    // Too late for the container, which goes on calling only those it already holds.
    Ads().ImpressionAction.Add(
        [&](const std::string& a, const std::string& b) { late.push_back(a + "|" + b); });
    ShowAndWait(Frames(SHOW_SECONDS) + 5);
    EXPECT_EQ(early, std::vector<std::string>{"Reward|zembrant-test-rewarded"});
    EXPECT_TRUE(late.empty()) << "the manager's own event is raised by the placements";
}

TEST_F(RewardedAdShowTest, RemovedAdsAnswerFalseWithoutShowing) {
    InitializeAndLoad();
    // Set after initialisation, because before it the manager only logs an error.
    Ads().SetAdsRemoved(true);
    // An ad is loaded and ready here, so the refusal can only come from the removal.
    EXPECT_EQ(ShowAndWait(1), std::optional<bool>(false));
    EXPECT_EQ(Service().Stats().rewardedShowCalls, 0);
}

TEST_F(RewardedAdShowTest, AnAnswerThatAsksAgainIsNotLeftWithoutAnAnswer) {
    InitializeAndLoad();
    std::vector<bool> again;
    // The second request is made from inside the first answer, while the manager is still
    // finishing the first show. Its callback must not be lost or cleared in that clean-up.
    Ads().ShowRewardedAd(
        [&](bool) { Ads().ShowRewardedAd([&](bool watched) { again.push_back(watched); }); });
    Step(Frames(SHOW_SECONDS) + 5);
    EXPECT_EQ(again, std::vector<bool>{false}) << "the shown ad is spent; the next still loads";
    Step(Frames(LOAD_SECONDS) + 1);
    // The load that was under way when the inner request was refused still completes, and the next
    // show works as usual.
    EXPECT_EQ(ShowAndWait(Frames(SHOW_SECONDS) + 5), std::optional<bool>(true));
}

TEST_F(RewardedAdShowTest, AShowStartedFromAnAnswerKeepsItsOwnAnswer) {
    InitializeAndLoad();
    // A second ad arrives while the first is on the screen, so the answer
    // to the first can start a real show of the second.
    Ads().RewardedContainer()->LoadRewardedAd();
    std::vector<bool> again;
    Ads().ShowRewardedAd(
        [&](bool) { Ads().ShowRewardedAd([&](bool watched) { again.push_back(watched); }); });
    // Frames(1.0) is 61, so 64 frames pass: enough for the first ad to end and the second to open,
    // but not for the second to end.
    Step(Frames(SHOW_SECONDS) + 3);
    EXPECT_EQ(Service().Stats().rewardedOpened, 2);
    ASSERT_TRUE(StepUntil([&] { return !again.empty(); }, Frames(SHOW_SECONDS) + 3));
    // Proves that the inner callback was kept. If the end of the first show cleared the stored
    // answer after calling it, the second ad would play out with nobody told.
    EXPECT_EQ(again, std::vector<bool>{true});
}

class OtherFormatsTest : public AdsTest {};

TEST_F(OtherFormatsTest, AnInterstitialShowsAndTheNextLoadsAfterItCloses) {
    InitializeAndLoad();
    Ads().ShowInterstitialAd();
    EXPECT_TRUE(Log().Contains("Showing interstitial ad."));
    // 63 frames, a little over the ad's length, so the ad has just closed and its successor has
    // only begun to load.
    Step(Frames(SHOW_SECONDS) + 2);
    EXPECT_EQ(Service().Stats().interstitialOpened, 1);
    EXPECT_EQ(Service().Stats().interstitialLoads, 2);
    std::vector<bool> answers;
    // Asks the container directly because the manager's own call takes no callback. A load needs
    // about twelve frames, and only a few have passed since the close.
    Ads().InterstitialContainer()->Show([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the next one has not loaded yet";
    EXPECT_TRUE(Log().Contains("Interstitial ad is not ready yet."));
}

TEST_F(OtherFormatsTest, ABannerShowAnswersWithTheOutcomeOfItsLoad) {
    InitializeAndLoad();
    std::vector<bool> answers;
    auto record = [&](bool shown) { answers.push_back(shown); };
    // Two requests before any frame passes: both callbacks are kept and both get the result of the
    // load, so the second does not replace the first.
    Ads().BannerContainer()->Show(record);
    Ads().BannerContainer()->Show(record);
    Step(Frames(LOAD_SECONDS) + 1);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_TRUE(Ads().BannerContainer()->View()->IsShowing());
    Settings().banner.loads = false;
    // The banner is already visible, but this show still answers false, because the answer reports
    // the new load and not whether something is on the screen.
    Ads().BannerContainer()->Show(record);
    Step(Frames(LOAD_SECONDS) + 1);
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
}

TEST_F(OtherFormatsTest, FormatsWithoutAUnitIdAnswerFalse) {
    auto* config = VexilFramework::Ads::VexilAdsConfig::Instance();
    // Emptied before initialisation, so both formats start without an id and send no request.
    config->Test_InterstitialAd.aos.clear();
    config->Test_BannerAd.aos.clear();
    InitializeAndLoad();
    std::vector<bool> answers;
    Ads().InterstitialContainer()->Show([&](bool shown) { answers.push_back(shown); });
    Ads().BannerContainer()->Show([&](bool shown) { answers.push_back(shown); });
    // No frame is stepped in between, so both refusals have to be given inside the calls
    // themselves.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(Service().Stats().interstitialLoads, 0);
    EXPECT_EQ(Service().Stats().bannerLoads, 0);
}

}  // namespace
