// The attribution forwarder: each game event it hears becomes one tracked
// attribution event, built from what the save and the clock hold at that
// moment; the watched-ad count is the reward path's, not the forwarder's.
#include <gtest/gtest.h>

#include "engine/ads/LocalAdsService.h"
#include "engine/attribution/LocalAttributionService.h"
#include "engine/core/Runtime.h"
#include "game/data/DateTimeManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/stage/InGameManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/WatchRewardManager.h"
#include "services/attribution/AdjustManager.h"
#include "services/attribution/AirBridgeManager.h"
#include "tests/game/data/SaveTestSupport.h"

namespace ZembrantTest {
namespace {

using namespace std::chrono_literals;
using Engine::Attribution::AttributionEvent;
using Engine::Attribution::LocalAttributionService;
using Quarn::Attribution::AirBridgeManager;
using Quarn::Attribution::StoreProduct;
using VexilFramework::Ads::AdsManager;

class AirBridgeManagerTest : public SaveTests::SaveTest {
protected:
    // Sets the state that the expected values come from. The date gives the "12-26" in front of
    // the daily event's name, 95 is the total play time and 40 the daily one. The clock is faked
    // before the game starts, so start-up already sees this date.
    void SetUp() override {
        SaveTest::SetUp();
        // 26 December, ten in the morning on the device's clock.
        Engine::Clock::SetFake(std::chrono::sys_days(std::chrono::year(2025) / 12 / 26) + 10h, 0);
        StartGame();
        Save().UserData().SavePlayTime(95);
        Quarn::Data::DateTimeManager::Instance().Initialize();
        Save().UserData().SaveDailyPlayTime(40);
    }

    static AirBridgeManager& Forwarder() { return *AirBridgeManager::Instance(); }
    static const std::vector<AttributionEvent>& Tracked() {
        return LocalAttributionService::Instance()->Tracked();
    }
    // The names in the order they were tracked, so comparing the list checks order, number and
    // absence of extra events at once.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& event : Tracked())
            names.push_back(event.Name());
        return names;
    }
    // Makes the local ads service quick: no wait for initialization or load, and a show of a tenth
    // of a second. Call it before Watch in tests that need a real show. The steps at the end give
    // the load a few frames to finish.
    void InitializeAds() {
        auto& settings = Engine::Ads::LocalAdsService::Instance()->Settings();
        settings.initializationSeconds = 0.0;
        settings.rewarded.loadSeconds = 0.0;
        settings.rewarded.showSeconds = 0.1;
        auto task = AdsManager::Instance()->Initialize(false);
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 20));
        Step(5);
    }
};

// One handler call with the event name and the whole custom attribute object it must produce; an
// extra or missing key fails the comparison.
struct EventCase {
    const char* name;
    std::function<void(AirBridgeManager&)> raise;
    const char* event;
    Engine::Json custom;
};

class AirBridgeEventTest : public AirBridgeManagerTest,
                           public ::testing::WithParamInterface<EventCase> {};

// Calls each handler directly, without Initialize, so no game event is wired to the forwarder. The
// save is prepared first: two SupplyDepot upgrades become UpgradeCount 2, and opening stage 3
// becomes LastStage 3. Exactly one tracked event also shows that this preparation sends nothing
// itself.
TEST_P(AirBridgeEventTest, EachHandlerTracksItsEventWithItsAttribute) {
    Save().UpgradeData().UpgradeNode(Vexil::Mendro::EUpgradePanel::SupplyDepot);
    Save().UpgradeData().UpgradeNode(Vexil::Mendro::EUpgradePanel::SupplyDepot);
    Save().UserData().NextStageOpen(3);
    GetParam().raise(Forwarder());
    ASSERT_EQ(Tracked().size(), 1u);
    EXPECT_EQ(Tracked()[0].Name(), GetParam().event);
    EXPECT_FALSE(Tracked()[0].IsStandard());
    EXPECT_EQ(Tracked()[0].CustomAttributes(), GetParam().custom);
}

// Names and keys are compared letter for letter, including the colon in "Total PT :" and the line
// break inside the TryStage text. RewardCount expects 0 although a placement is passed, since the
// handler reports the saved count and does not raise it.
INSTANTIATE_TEST_SUITE_P(
    Events, AirBridgeEventTest,
    ::testing::Values(EventCase{"TryStage",
                                [](AirBridgeManager& f) { f.TryStage(3, 2); },
                                "TryStage",
                                {{"TryStage", "TryStageLevel : 3, \n TryCount 2"}}},
                      EventCase{"TotalPlayTime",
                                [](AirBridgeManager& f) { f.TotalPlayTime(); },
                                "Total PT",
                                {{"Total PT :", 95}}},
                      EventCase{"DailyPlayTime",
                                [](AirBridgeManager& f) { f.DailyPlayTimeRegister(); },
                                "12-26Daily PT",
                                {{"Daily PT", 40}}},
                      EventCase{"UnlockUnit",
                                [](AirBridgeManager& f) { f.UnlockUnitID(1002); },
                                "LastUnlockUnit",
                                {{"UnlockUnitID", 1002}}},
                      EventCase{"UnlockTier",
                                [](AirBridgeManager& f) { f.UnlockTier(2); },
                                "UnlockTier",
                                {{"UnlockTier", 2}}},
                      EventCase{"AppleTrees",
                                [](AirBridgeManager& f) { f.UpgradeAppleTreeCount(); },
                                "UpgradeCount",
                                {{"UpgradeCount", 2}}},
                      EventCase{"FinalStage",
                                [](AirBridgeManager& f) { f.UserFinalStage(); },
                                "LastStage",
                                {{"LastStage", 3}}},
                      EventCase{"RewardCount",
                                [](AirBridgeManager& f) { f.TotalRewardCount("Stamina", ""); },
                                "RewardCount",
                                {{"TotalRewardCount", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one ad through the whole chain: the show tracks ad_click, the payment ad_impression, and
// the watched ad RewardCount. The payment of 12345 micros is divided by 1,000,000, so the event's
// value is 0.012345, while the partner data keeps the raw micros.
TEST_F(AirBridgeManagerTest, APaidAdBecomesAnImpressionWithItsRevenueInUnits) {
    InitializeAds();
    Forwarder().Initialize();
    Quarn::Ads::WatchRewardManager::Instance()->Watch([] {}, "Stamina");
    // Waits for the third event, because the click, the payment and the reward arrive over several
    // frames. The assertion also guards the indexing below.
    ASSERT_TRUE(StepUntil([&] { return Tracked().size() >= 3; }, 60));
    EXPECT_EQ(Names(), (std::vector<std::string>{"ad_click", "ad_impression", "RewardCount"}));
    const AttributionEvent& paid = Tracked()[1];
    EXPECT_TRUE(paid.IsStandard());
    EXPECT_EQ(paid.Action(), std::optional<std::string>("zembrant-test-rewarded"));
    EXPECT_EQ(paid.Label(), std::optional<std::string>("LocalMediationAdapter"));
    EXPECT_EQ(paid.Value(), std::optional<double>(0.012345));
    Engine::Json partner = {{"value_micros", 12345},
                            {"currency_code", "USD"},
                            {"precision", "Precise"},
                            {"ad_unit_id", "zembrant-test-rewarded"},
                            {"ad_network_adapter", "LocalMediationAdapter"},
                            {"ad_network", "Local stand-in"}};
    EXPECT_EQ(paid.SemanticAttributes().at("adPartners"), Engine::Json({{"mobile_ads", partner}}));
    EXPECT_EQ(paid.SemanticAttributes().at("currency"), "USD");
    // Json equality treats 12345 and 12345.0 as equal, so the comparison above would accept a
    // floating-point amount. This checks that the micros stay an integer.
    EXPECT_EQ(paid.SemanticAttributes().at("adPartners").at("mobile_ads").at("value_micros").type(),
              Engine::Json::value_t::number_integer);
}

// Four watches are put into the save first, then one real ad is played. The event must carry 5,
// not 4, so the count has to be raised before the forwarder reads it.
TEST_F(AirBridgeManagerTest, AGrantedAdRaisesTheSavedTotalFrom4To5AndTheEventCarries5) {
    for (int i = 0; i < 4; ++i)
        Save().UserData().UserRewardWatch();
    InitializeAds();
    Forwarder().Initialize();
    bool granted = false;
    Quarn::Ads::WatchRewardManager::Instance()->Watch([&] { granted = true; }, "Result X2");
    ASSERT_TRUE(StepUntil([&] { return Tracked().size() >= 3; }, 60));
    EXPECT_TRUE(granted);
    EXPECT_EQ(Save().UserData().TotalRewardWatchCount(), 5);
    // Read back from the save file, so a count raised only in memory would fail here.
    EXPECT_EQ(ReadSave().at("watch_count"), 5) << "saved to the file";
    // Index 2 is RewardCount, after the click and the impression.
    EXPECT_EQ(Tracked()[2].CustomAttributes(), Engine::Json({{"TotalRewardCount", 5}}));
}

// The forwarder is never initialized, so the payment and the reward have no listener to turn them
// into events. The count still reaches 1, and the click is still tracked because it does not pass
// through the forwarder.
TEST_F(AirBridgeManagerTest, WithoutTheForwarderTheWatchedAdStillCounts) {
    InitializeAds();
    Quarn::Ads::WatchRewardManager::Instance()->Watch([] {}, "Stamina");
    ASSERT_TRUE(StepUntil([&] { return Save().UserData().TotalRewardWatchCount() == 1; }, 60));
    EXPECT_EQ(Names(), std::vector<std::string>{"ad_click"});
}

// Initialize runs twice on purpose: if it subscribed again, the pause would send each play time
// event twice. The pause makes the game save its play time, and that save sends the total before
// the daily one.
TEST_F(AirBridgeManagerTest, APlayTimeSaveSendsTotalThenDailyOnce) {
    Forwarder().Initialize();
    Forwarder().Initialize();
    Engine::Runtime::DeliverPause(true);
    Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Total PT", "12-26Daily PT"}));
}

// Raises the game's own events rather than calling the handlers, so it checks the wiring made by
// Initialize. Each play time notice yields two events, total then daily. Three lobby events, two
// play time pairs and the final stage make eight, which puts TryStage at index 2 and LastStage at
// index 7.
TEST_F(AirBridgeManagerTest, TheLobbysAndTheStagesEventsReachTheirHandlers) {
    Forwarder().Initialize();
    Save().UserData().NextStageOpen(3);
    Quarn::Lobby::LobbyManager::UnlockUnitIdSendEvent().Invoke(1002);
    Quarn::Lobby::LobbyManager::UnlockTierSendEvent().Invoke(2);
    Quarn::Lobby::LobbyManager::TryStageSendEvent().Invoke(3, 2);
    Quarn::Lobby::LobbyManager::OnUserPlayTimeTracking().Invoke();
    // The stage's events are members of its instance, whereas the lobby's are reached through
    // static functions.
    auto& stage = Quarn::Stage::InGameManager::Instance();
    stage.OnUserPlayTimeTracking.Invoke();
    stage.OnUserFinalStage.Invoke();
    EXPECT_EQ(Names(), (std::vector<std::string>{"LastUnlockUnit", "UnlockTier", "TryStage",
                                                 "Total PT", "12-26Daily PT", "Total PT",
                                                 "12-26Daily PT", "LastStage"}));
    EXPECT_EQ(Tracked()[2].CustomAttributes(),
              Engine::Json({{"TryStage", "TryStageLevel : 3, \n TryCount 2"}}));
    EXPECT_EQ(Tracked()[7].CustomAttributes(), Engine::Json({{"LastStage", 3}}));
}

// One upgrade gives level 1. The event comes from the message sent afterwards, not from the
// upgrade: a single UpgradeCount is expected in all.
TEST_F(AirBridgeManagerTest, AnAppleTreeUpgradeSendsTheSupplyDepotLevel) {
    Forwarder().Initialize();
    Save().UpgradeData().UpgradeNode(Vexil::Mendro::EUpgradePanel::SupplyDepot);
    Quarn::Data::DataManager::Instance().AppleTreeUpgradeSendMessage();
    ASSERT_EQ(Names(), std::vector<std::string>{"UpgradeCount"});
    EXPECT_EQ(Tracked()[0].CustomAttributes(), Engine::Json({{"UpgradeCount", 1}}));
}

TEST_F(AirBridgeManagerTest, APaidEventWithoutResponseInformationSendsNothing) {
    // The smallest ad that satisfies the interface. What matters is GetResponseInfo returning
    // nothing; the other answers are fillers.
    class Bare : public Engine::Ads::RewardedAd {
    public:
        const std::string& AdUnitId() const override { return _id; }
        bool CanShowAd() const override { return false; }
        std::optional<Engine::Ads::ResponseInfo> GetResponseInfo() const override { return {}; }
        void Destroy() override {}
        Engine::Ads::Reward GetRewardItem() const override { return {}; }
        void Show(std::function<void(const Engine::Ads::Reward&)>) override {}

    private:
        std::string _id = "unit";
    };
    // With no response information there is no adapter or network to name, so the payment is
    // dropped instead of being sent half filled. A null ad, in the next call, must end the same
    // way without being dereferenced.
    Forwarder().RewardAdValueRequestEvent(std::make_shared<Bare>(), Engine::Ads::AdValue{1});
    Forwarder().RewardAdValueRequestEvent(nullptr, Engine::Ads::AdValue{1});
    EXPECT_TRUE(Tracked().empty());
}

// Five calls give four events, because the completed purchase without a product sends nothing. The
// handlers are called directly, so Initialize is not needed.
TEST_F(AirBridgeManagerTest, ImpressionsAndPurchasesUseTheStandardEvents) {
    // Only the first argument reaches the event, as its RewardType; the second must leave no trace
    // in the attributes.
    Forwarder().RequestAdsImpressionEvent("Artifact", "ignored");
    // The product's fields come back in the completed order: the identifier as both action and
    // label, then price, currency and transaction.
    StoreProduct product{"gem_pack", 4.99, "EUR", "tx-9"};
    Forwarder().RequestPurchaseStartEvent(&product);
    Forwarder().RequestPurchaseCompletedEvent(&product);
    Forwarder().RequestPurchaseCanceledEvent(&product);
    Forwarder().RequestPurchaseCompletedEvent(nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ad_impression", "checkout_started",
                                                 "order_completed", "order_cancelled"}));
    EXPECT_EQ(Tracked()[0].CustomAttributes(), Engine::Json({{"RewardType", "Artifact"}}));
    const AttributionEvent& order = Tracked()[2];
    EXPECT_EQ(order.Action(), std::optional<std::string>("gem_pack"));
    EXPECT_EQ(order.Label(), std::optional<std::string>("gem_pack"));
    EXPECT_EQ(order.Value(), std::optional<double>(4.99));
    EXPECT_EQ(order.Currency(), std::optional<std::string>("EUR"));
    EXPECT_EQ(order.TransactionId(), std::optional<std::string>("tx-9"));
}

// Collects events from several sources, namely an ad, a play time save and a stage attempt, then
// searches each one's full JSON text. The identifier is thus caught in whatever field it might
// turn up, not just in the expected ones.
TEST_F(AirBridgeManagerTest, NoEventCarriesTheDeviceIdentifier) {
    InitializeAds();
    Forwarder().Initialize();
    Quarn::Ads::WatchRewardManager::Instance()->Watch([] {}, "Stamina");
    StepUntil([&] { return Tracked().size() >= 3; }, 60);
    Engine::Runtime::DeliverPause(true);
    Step();
    Forwarder().TryStage(1, 1);
    const std::string& id = Engine::Application::DeviceUniqueIdentifier();
    for (const auto& event : Tracked())
        EXPECT_EQ(event.ToJson().dump().find(id), std::string::npos) << event.Name();
}

// Watches the same tracked list as the other tests, so a call passed on to the attribution service
// would show up here. The null purchase must also be accepted without a crash.
TEST_F(AirBridgeManagerTest, TheSecondServiceIsNotSetUpAndGetsNothing) {
    auto* adjust = Quarn::Attribution::AdjustManager::Instance();
    adjust->Initialize();
    adjust->RequestAdsImpressionEvent();
    adjust->RequestPurchaseCompleteEvent(nullptr);
    EXPECT_TRUE(Tracked().empty());
}

}  // namespace
}  // namespace ZembrantTest
