/*
 * Drives the local ads service frame by frame through initialisation, loading, showing and
 * banners. A test changes the fixture's settings, makes a request, steps the engine past the
 * configured delay and then checks what the callbacks delivered. Answers and events come on later
 * frames, never inside the call that asked for them, so each test has to step before it looks.
 * Full-screen ads are checked by writing their events into one list of strings, which makes the
 * order part of the expectation.
 */
#include "engine/ads/LocalAdsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/MobileAds.h"
#include "support/EngineTest.h"

namespace {

using Engine::Ads::AdError;
using Engine::Ads::LocalAdsService;
using Engine::Ads::LocalAdsSettings;
using Engine::Ads::LocalShowOutcome;
using Engine::Ads::RewardedAd;

// 60 frames a second: seconds of real time in whole frames, one spare.
int Frames(double seconds) {
    // The cast drops any fraction and the spare frame makes up for it: 0.5 seconds gives 31
    // frames, 0.2 gives 13.
    return static_cast<int>(seconds * 60.0) + 1;
}

// Delays short enough to step through but long enough to tell apart: a load takes about 12 frames,
// a show 60.
LocalAdsSettings QuickSettings() {
    LocalAdsSettings s;
    s.initializationSeconds = 0.5;
    s.rewarded.loadSeconds = 0.2;
    s.rewarded.showSeconds = 1.0;
    s.interstitial.loadSeconds = 0.2;
    s.interstitial.showSeconds = 1.0;
    s.banner.loadSeconds = 0.2;
    return s;
}

class LocalAdsServiceTest : public ZembrantTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _service = std::make_shared<LocalAdsService>(QuickSettings());
    }
    // The service goes before the engine does, the reverse of SetUp. A test that has already reset
    // it loses nothing, as resetting an empty pointer does nothing.
    void TearDown() override {
        _service.reset();
        EngineTest::TearDown();
    }

    // Loads a rewarded ad and returns it, or the error in `error`.
    std::shared_ptr<RewardedAd> LoadRewarded(std::optional<AdError>* error = nullptr,
                                             const std::string& unitId = "unit-r") {
        // Stays null when the load fails, so callers tell success from failure by the returned
        // pointer alone.
        std::shared_ptr<RewardedAd> loaded;
        bool answered = false;
        _service->LoadRewardedAd(unitId, {}, [&](auto ad, auto err) {
            loaded = ad;
            answered = true;
            // Each answer overwrites the caller's optional, so one variable can serve several
            // loads in a row.
            if (error)
                *error = err;
        });
        EXPECT_FALSE(answered) << "a load answers on a later frame, never inside the call";
        EXPECT_TRUE(StepUntil([&] { return answered; }, Frames(1.0)));
        return loaded;
    }

    // Records every event of a full-screen ad in order.
    static void Record(Engine::Ads::FullScreenAd& ad, std::vector<std::string>& events) {
        // The listeners hold the list by reference, so it must live for as long as the ad can
        // still raise events. Call this before Show, or the first events are missed.
        ad.OnAdFullScreenContentOpened.Add([&] { events.push_back("opened"); });
        ad.OnAdImpressionRecorded.Add([&] { events.push_back("impression"); });
        ad.OnAdClicked.Add([&] { events.push_back("clicked"); });
        ad.OnAdPaid.Add([&](const Engine::Ads::AdValue& v) {
            events.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
        });
        ad.OnAdFullScreenContentClosed.Add([&] { events.push_back("closed"); });
        ad.OnAdFullScreenContentFailed.Add(
            [&](const AdError& e) { events.push_back("failed " + std::to_string(e.code)); });
    }

    std::shared_ptr<LocalAdsService> _service;
};

TEST_F(LocalAdsServiceTest, InitialisationCompletesThroughItsCallbackAfterItsDelay) {
    // Set to something other than Unknown, so that the value reported below can only have come
    // from the settings.
    _service->Settings().consent = Engine::Ads::ConsentStatus::Obtained;
    int calls = 0;
    Engine::Ads::ConsentStatus reported = Engine::Ads::ConsentStatus::Unknown;
    _service->Initialize([&](const Engine::Ads::InitializationStatus& status) {
        ++calls;
        reported = status.consent;
    });
    EXPECT_EQ(calls, 0);
    // 28 frames fall short of the 30 that half a second takes, and the next four carry it past, to
    // 32.
    Step(Frames(0.5) - 3);
    EXPECT_EQ(calls, 0) << "not before its delay";
    Step(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reported, Engine::Ads::ConsentStatus::Obtained);
    EXPECT_EQ(_service->GetConsentStatus(), Engine::Ads::ConsentStatus::Obtained);
    Step(60);
    EXPECT_EQ(calls, 1) << "once";
}

TEST_F(LocalAdsServiceTest, ANeverInitialisingServiceNeverCallsBack) {
    _service->Settings().initializationCompletes = false;
    bool called = false;
    _service->Initialize([&](const auto&) { called = true; });
    // Half a minute of frames, far beyond the half-second delay, shows that the answer is withheld
    // and not merely late. The call itself is still counted.
    Step(Frames(30.0));
    EXPECT_FALSE(called);
    EXPECT_EQ(_service->Stats().initializeCalls, 1);
    EXPECT_EQ(_service->GetConsentStatus(), Engine::Ads::ConsentStatus::Unknown);
}

TEST_F(LocalAdsServiceTest, ALoadGivesAnAdOrAnErrorAsTheSettingsSay) {
    auto ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->AdUnitId(), "unit-r");
    EXPECT_TRUE(ad->CanShowAd());
    ASSERT_TRUE(ad->GetResponseInfo().has_value());
    EXPECT_EQ(ad->GetResponseInfo()->mediationAdapterClassName, "LocalMediationAdapter");
    EXPECT_EQ(ad->GetRewardItem().type, "Reward");

    // The service reads its settings as it works, so a change made after construction decides the
    // next load.
    _service->Settings().rewarded.loads = false;
    _service->Settings().rewarded.loadError = "Nothing to serve.";
    std::optional<AdError> error;
    EXPECT_EQ(LoadRewarded(&error), nullptr);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code, LocalAdsService::ERROR_NO_FILL);
    EXPECT_EQ(error->message, "Nothing to serve.");

    // Loading is allowed again, so the empty unit id is the only reason left for the failure, and
    // it has its own error code.
    _service->Settings().rewarded.loads = true;
    EXPECT_EQ(LoadRewarded(&error, ""), nullptr);
    EXPECT_EQ(error->code, LocalAdsService::ERROR_INVALID_REQUEST);
    // Loads that end in an error count as well: one success and two failures.
    EXPECT_EQ(_service->Stats().rewardedLoads, 3);
}

TEST_F(LocalAdsServiceTest, EachLoadedAdHasItsOwnResponse) {
    auto first = LoadRewarded();
    auto second = LoadRewarded();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->GetResponseInfo()->responseId, second->GetResponseInfo()->responseId);
}

// The outcome and the click go into the settings, while the events and the reward flag are what
// the show must produce.
struct ShowCase {
    LocalShowOutcome outcome;
    bool clicked;
    std::vector<std::string> events;
    bool rewarded;
};

class LocalRewardedShowTest : public LocalAdsServiceTest,
                              public ::testing::WithParamInterface<ShowCase> {};

TEST_P(LocalRewardedShowTest, AShowRaisesItsEventsInOrderFromLaterFrames) {
    const ShowCase& c = GetParam();
    _service->Settings().rewarded.show = c.outcome;
    _service->Settings().rewarded.clicked = c.clicked;
    auto ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    // The reward callback writes into the same list as the ad's events, so the reward's place
    // between payment and closing is checked too.
    std::vector<std::string> events;
    Record(*ad, events);
    bool rewarded = false;
    ad->Show([&](const Engine::Ads::Reward& r) {
        rewarded = true;
        events.push_back("reward " + r.type);
    });
    EXPECT_TRUE(events.empty()) << "nothing inside the call";
    EXPECT_FALSE(ad->CanShowAd()) << "an ad is shown once";
    // 62 frames cover the one-second show, so a closing event has had time to arrive.
    Step(Frames(1.0) + 1);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(rewarded, c.rewarded);
}

// A completed show pays, rewards and closes, and a click falls between impression and payment.
// Closing early brings neither payment nor reward, but the ad still closes. A show that fails to
// open raises the failure alone, with no closing event, so code waiting for the end of a show must
// listen for both.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LocalRewardedShowTest,
    ::testing::Values(
        ShowCase{LocalShowOutcome::Completed,
                 false,
                 {"opened", "impression", "paid 12345 USD", "reward Reward", "closed"},
                 true},
        ShowCase{LocalShowOutcome::Completed,
                 true,
                 {"opened", "impression", "clicked", "paid 12345 USD", "reward Reward", "closed"},
                 true},
        ShowCase{LocalShowOutcome::ClosedEarly, false, {"opened", "impression", "closed"}, false},
        ShowCase{LocalShowOutcome::FailsToOpen, false, {"failed 4"}, false}));

// There are two ways to be refused, told apart by code: an ad that is not ready fails with 4, one
// already shown with 5.
TEST_F(LocalAdsServiceTest, AnAdThatCannotBeShownFailsToOpenAndNeverCloses) {
    _service->Settings().rewarded.ready = false;
    auto notReady = LoadRewarded();
    // An ad that is not ready still loads as an object, so a non-null pointer does not mean it can
    // be shown. CanShowAd decides that.
    ASSERT_NE(notReady, nullptr);
    EXPECT_FALSE(notReady->CanShowAd());
    std::vector<std::string> events;
    Record(*notReady, events);
    notReady->Show(nullptr);
    Step(Frames(2.0));
    EXPECT_EQ(events, (std::vector<std::string>{"failed 4"}));

    _service->Settings().rewarded.ready = true;
    auto used = LoadRewarded();
    used->Show(nullptr);
    Step(Frames(1.0) + 1);
    // Listening starts only after the first show has ended, so this list holds the second show's
    // events alone.
    std::vector<std::string> again;
    Record(*used, again);
    used->Show(nullptr);
    Step(Frames(2.0));
    EXPECT_EQ(again, (std::vector<std::string>{"failed 5"}));
    // Refused shows are counted as calls but not as opened: three calls, one opening.
    EXPECT_EQ(_service->Stats().rewardedShowCalls, 3);
    EXPECT_EQ(_service->Stats().rewardedOpened, 1);
}

TEST_F(LocalAdsServiceTest, ADestroyedAdRaisesNothingMore) {
    auto ad = LoadRewarded();
    std::vector<std::string> events;
    Record(*ad, events);
    bool rewarded = false;
    ad->Show([&](const auto&) { rewarded = true; });
    // Two frames are enough for opening and impression but not for payment, reward or closing.
    // Destroy must then hold those back, and the 121 frames that follow would reveal them.
    Step(2);
    ad->Destroy();
    Step(Frames(2.0));
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression"}));
    EXPECT_FALSE(rewarded);
}

TEST_F(LocalAdsServiceTest, PendingWorkEndsWithTheService) {
    bool called = false;
    _service->Initialize([&](const auto&) { called = true; });
    _service->LoadRewardedAd("unit-r", {}, [&](auto, auto) { called = true; });
    // Dropping the fixture's pointer while both requests wait must cancel them. The frames stepped
    // afterwards outlast both delays.
    _service.reset();
    Step(Frames(2.0));
    EXPECT_FALSE(called);
}

TEST_F(LocalAdsServiceTest, AnInterstitialPaysAndClosesWithoutAReward) {
    std::shared_ptr<Engine::Ads::InterstitialAd> ad;
    _service->LoadInterstitialAd("unit-i", {}, [&](auto loaded, auto) { ad = loaded; });
    ASSERT_TRUE(StepUntil([&] { return ad != nullptr; }, Frames(1.0)));
    std::vector<std::string> events;
    Record(*ad, events);
    // Unlike a rewarded ad's Show, this one takes no reward callback, and the events are otherwise
    // those of a completed show.
    ad->Show();
    Step(Frames(1.0) + 1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"opened", "impression", "paid 12345 USD", "closed"}));
    EXPECT_EQ(_service->Stats().interstitialOpened, 1);
}

TEST_F(LocalAdsServiceTest, ABannerIsFullWidthAdaptiveAndShowsOnceLoaded) {
    auto size = _service->GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
        Engine::Ads::AdSize::FULL_WIDTH);
    EXPECT_EQ(size.width, Engine::Screen::Width());
    EXPECT_GE(size.height, 50);
    EXPECT_LE(size.height, 90);
    EXPECT_TRUE(size.adaptive);

    // A banner has no show call here: it is hidden until its load succeeds and then appears by
    // itself.
    auto banner = _service->CreateBannerView("unit-b", size, Engine::Ads::AdPosition::Bottom);
    std::vector<std::string> events;
    banner->OnBannerAdLoaded.Add([&] { events.push_back("loaded"); });
    banner->OnBannerAdLoadFailed.Add([&](const AdError&) { events.push_back("failed"); });
    banner->LoadAd({});
    EXPECT_FALSE(banner->IsShowing());
    Step(Frames(0.2) + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(banner->IsShowing());
    EXPECT_EQ(banner->GetPosition(), Engine::Ads::AdPosition::Bottom);

    // The second banner writes into the same list, so \"loaded\" from the first stays in front. A
    // failed load leaves the banner hidden.
    _service->Settings().banner.loads = false;
    auto failing = _service->CreateBannerView("unit-b", size, Engine::Ads::AdPosition::Bottom);
    failing->OnBannerAdLoadFailed.Add([&](const AdError&) { events.push_back("failed"); });
    failing->LoadAd({});
    Step(Frames(0.2) + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "failed"}));
    EXPECT_FALSE(failing->IsShowing());
}

TEST_F(LocalAdsServiceTest, TheGameFindsTheStandInUnlessAnotherServiceIsInstalled) {
    EXPECT_EQ(&Engine::Ads::MobileAds::Service(), LocalAdsService::Instance().get());
    Engine::Ads::MobileAds::SetService(_service);
    EXPECT_EQ(&Engine::Ads::MobileAds::Service(), _service.get());
    // Installing null brings the local instance back. It also keeps this test's service from
    // staying installed after the test.
    Engine::Ads::MobileAds::SetService(nullptr);
    EXPECT_EQ(&Engine::Ads::MobileAds::Service(), LocalAdsService::Instance().get());
}

}  // namespace
