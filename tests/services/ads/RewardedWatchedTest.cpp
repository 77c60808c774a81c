// What makes a rewarded advertisement count as watched: the service's
// earned-reward notice, not its payment, which carries revenue only. And
// every advertisement put on the screen is told to the attribution service.
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "engine/ads/MobileAds.h"
#include "engine/attribution/LocalAttributionService.h"

namespace ZembrantTest {
namespace {

using namespace Engine::Ads;

// A rewarded advertisement whose every notice the test gives by hand.
class HandDrivenRewardedAd : public RewardedAd {
public:
    explicit HandDrivenRewardedAd(std::string unitId) : _unitId(std::move(unitId)) {}
    const std::string& AdUnitId() const override { return _unitId; }
    // Turns false for good at the first Show, so one object serves one show and a second show
    // needs a newly loaded ad.
    bool CanShowAd() const override { return !_shown; }
    std::optional<ResponseInfo> GetResponseInfo() const override {
        // The click test reads these names back: "HandAdapter" as the event's label and adapter,
        // "Hand network" as its ad_network.
        return ResponseInfo{"response-1", "HandAdapter",
                            AdapterResponseInfo{"HandAdapter", "hand-source", "Hand network"}};
    }
    void Destroy() override {}
    Reward GetRewardItem() const override { return Reward{"Gem", 1.0}; }
    // Show keeps the callback and gives the opened notice, nothing more. Reward, payment and close
    // wait for Earn, Pay and Close, so a test can put them in whatever order it wants or leave one
    // out.
    void Show(std::function<void(const Reward&)> onUserEarnedReward) override {
        _shown = true;
        _earned = std::move(onUserEarnedReward);
        OnAdFullScreenContentOpened.Invoke();
    }

    // Valid only after Show has stored the callback; calling an empty std::function throws
    // std::bad_function_call.
    void Earn() { _earned(GetRewardItem()); }
    void Pay() { OnAdPaid.Invoke(AdValue{12345, "USD", PrecisionType::Precise}); }
    void Close() { OnAdFullScreenContentClosed.Invoke(); }

private:
    std::string _unitId;
    bool _shown = false;
    std::function<void(const Reward&)> _earned;
};

// Rewarded ads come from the hand; the other formats from the stand-in.
class HandDrivenAds : public MobileAdsService {
public:
    // Answers inside the call itself, so start-up never waits on a service here.
    void Initialize(InitializationCallback onComplete) override { onComplete({}); }
    ConsentStatus GetConsentStatus() const override { return ConsentStatus::NotRequired; }
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest&,
                        RewardedAdLoadCallback callback) override {
        // Each load succeeds at once with a fresh ad and replaces the previous one in last. Code
        // that still needs the earlier ad must hold its own pointer.
        last = std::make_shared<HandDrivenRewardedAd>(adUnitId);
        callback(last, std::nullopt);
    }
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            InterstitialAdLoadCallback callback) override {
        LocalAdsService::Instance()->LoadInterstitialAd(adUnitId, request, std::move(callback));
    }
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override {
        return LocalAdsService::Instance()->CreateBannerView(adUnitId, size, position);
    }
    AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const override {
        return LocalAdsService::Instance()
            ->GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(width);
    }

    std::shared_ptr<HandDrivenRewardedAd> last;
};

class RewardedWatchedTest : public AdsTest {
protected:
    // The hand-driven service has to be in place before Initialize, because the first rewarded ad
    // is loaded through it. By the time the task completes, that load has filled last, which the
    // tests rely on.
    void SetUp() override {
        AdsTest::SetUp();
        MobileAds::SetService(_ads);
        auto task = Ads().Initialize(false);
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 5));
        ASSERT_TRUE(_ads->last);
        // Keeps each reported amount, so a test can check both that revenue arrived and how many
        // times.
        Ads().OnGetRewardAdValue.Add([this](const auto&, const AdValue& value) {
            _paidMicros.push_back(value.valueMicros);
        });
    }

    // Shows the loaded ad, lets the script give its notices, closes it and returns the caller's
    // answer. No answer within the limit gives nullopt, which matches neither true nor false, so a
    // lost answer fails the test instead of passing as "not watched".
    std::optional<bool> ShowThen(const std::function<void(HandDrivenRewardedAd&)>& script) {
        // Taken before the show, since a later load puts another ad into last while the script and
        // Close must act on the one shown.
        auto shown = _ads->last;
        Ads().ShowRewardedAd(Recorder());
        script(*shown);
        shown->Close();
        StepUntil([&] { return !_answers.empty(); }, 5);
        return _answers.empty() ? std::nullopt : std::optional<bool>(_answers.back());
    }

    std::shared_ptr<HandDrivenAds> _ads = std::make_shared<HandDrivenAds>();
    std::vector<int64_t> _paidMicros;
};

TEST_F(RewardedWatchedTest, AnEarnedRewardCountsAsWatchedEvenWithoutAPayment) {
    EXPECT_EQ(ShowThen([](HandDrivenRewardedAd& ad) { ad.Earn(); }), true);
    EXPECT_TRUE(_paidMicros.empty());
}

TEST_F(RewardedWatchedTest, APaymentAloneCarriesRevenueButDoesNotCountAsWatched) {
    EXPECT_EQ(ShowThen([](HandDrivenRewardedAd& ad) { ad.Pay(); }), false);
    EXPECT_EQ(_paidMicros, std::vector<int64_t>{12345});
}

// Runs two shows in one test. The first ad refuses a second show, so the second answer of true
// also depends on a new ad having been loaded in between. One payment per show gives 12345 twice.
TEST_F(RewardedWatchedTest, BothInEitherOrderCountOnceAndPayOnce) {
    EXPECT_EQ(ShowThen([](HandDrivenRewardedAd& ad) {
                  ad.Pay();
                  ad.Earn();
              }),
              true);
    EXPECT_EQ(ShowThen([](HandDrivenRewardedAd& ad) {
                  ad.Earn();
                  ad.Pay();
              }),
              true);
    EXPECT_EQ(_paidMicros, (std::vector<int64_t>{12345, 12345}));
}

// The script earns but never pays, so the single tracked event comes from the show itself. That is
// also why it carries no value.
TEST_F(RewardedWatchedTest, AShowTellsTheAttributionServiceOfTheAdClick) {
    ShowThen([](HandDrivenRewardedAd& ad) { ad.Earn(); });
    const auto& tracked = Engine::Attribution::LocalAttributionService::Instance()->Tracked();
    ASSERT_EQ(tracked.size(), 1u);
    const auto& click = tracked[0];
    EXPECT_EQ(click.Name(), "ad_click");
    EXPECT_EQ(click.Action(), std::optional<std::string>("zembrant-test-rewarded"));
    EXPECT_EQ(click.Label(), std::optional<std::string>("HandAdapter"));
    Engine::Json partners = {{"mobile_ads",
                              {{"ad_unit_id", "zembrant-test-rewarded"},
                               {"ad_network_adapter", "HandAdapter"},
                               {"ad_network", "Hand network"}}}};
    EXPECT_EQ(click.SemanticAttributes().at("adPartners"), partners);
    EXPECT_FALSE(click.Value().has_value());
}

}  // namespace
}  // namespace ZembrantTest
