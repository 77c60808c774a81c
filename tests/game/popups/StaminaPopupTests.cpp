// The stamina popup: today's refills, the free refill paid by a rewarded
// advertisement of the local ads stand-in, the bought refill paid in
// diamonds, and the refusals shown as toasts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/LocalAdsService.h"
#include "engine/platform/Files.h"
#include "engine/scene/Transform.h"
#include "game/data/CurrencyData.h"
#include "game/data/CurrencyManager.h"
#include "game/popups/StaminaPopup.h"
#include "game/ui/CurrencyView.h"
#include "presentation/overlays/SimpleToastManager.h"
#include "presentation/overlays/SimpleToastMessageCanvas.h"
#include "presentation/overlays/SimpleToastMessageView.h"
#include "services/ads/AdsManager.h"
#include "tests/game/popups/PopupTestSupport.h"

namespace PopupTests {
namespace {

using Engine::Ads::LocalShowOutcome;
using Quarn::Popup::StaminaPopup;
using Vexil::Mendro::ECurrency;
namespace fs = std::filesystem;

// Plays refills from the button press to the save file, with the local ads service set to short
// times. A free press starts an advertisement and pays when its answer arrives, which the tests
// recognise by a log line; a bought press is finished when the call returns. Open hands the popup
// the save's daily counts before any press. The last suite forks a child that is killed at chosen
// moments of a purchase, and reads the file it leaves.
constexpr const char* WATCHED = "Reward Video 시청 완료";
constexpr const char* NOT_WATCHED = "Reward Video 시청 실패";
// The two refusals are compared with the whole toast text, so they depend on LoadEnglish in SetUp.
constexpr const char* DAILY_LIMIT = "No more today. Come back tomorrow!";
constexpr const char* NO_DIAMONDS = "Not enough diamonds.";

class StaminaPopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        Engine::Ads::LocalAdsSettings settings;
        // At four frames a second, 0.25 s is one frame and the one-second show is four. The
        // settings are in place before StartAds, so the first load already uses them.
        settings.initializationSeconds = 0.25;
        settings.rewarded.loadSeconds = 0.25;
        settings.rewarded.showSeconds = 1.0;
        Ads().Settings() = settings;
        _save = &StartSave();
        LoadConfig();
        LoadEnglish();
        InitializeCurrencyBar();
        InitializePopups();
        _popup = Get<StaminaPopup>(EPopup::StaminaPopup);
        ASSERT_NE(_popup, nullptr);
    }

    // The bar the refill's icons fly to.
    void InitializeCurrencyBar() {
        auto task = Quarn::Data::CurrencyManager::Instance().Initialize();
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
        task.GetResult();
    }

    static Engine::Ads::LocalAdsService& Ads() { return *Engine::Ads::LocalAdsService::Instance(); }

    void StartAds() {
        auto task = VexilFramework::Ads::AdsManager::Instance()->Initialize(false);
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
        Step(3);  // the first advertisement loads
    }

    // The popup as the stamina panel opens it.
    void Open() {
        // Takes the counts the save holds at this moment, so a test that needs used-up refills
        // uses them up before Open.
        _popup->InitDailyData(*_save);
        Manager().ShowPopup(EPopup::StaminaPopup);
    }

    void SetDiamonds(int amount) {
        auto& currency = _save->CurrencyData();
        // ChangeCurrency takes a difference, not a total: with 20 diamonds and a target of 50 it
        // is given 30, with 70 it is given -20.
        currency.ChangeCurrency(ECurrency::Diamond, amount - currency.Diamond());
    }

    int Stamina() const { return _save->CurrencyData().Stamina(); }
    int Diamonds() const { return _save->CurrencyData().Diamond(); }
    std::string FreeText() const { return _popup->FreeEnergyText()->GetText(); }
    std::string BuyText() const { return _popup->BuyEnergyText()->GetText(); }
    void PressFree() { _popup->FreeEnergyButton()->Press(); }
    void PressBuy() { _popup->BuyEnergyButton()->Press(); }

    // Steps until the advertisement has played out and been answered.
    bool PlayOut(const char* answer, size_t times = 1) {
        // Counts all matching lines in the log, not those since this call, so waiting for a second
        // answer takes times = 2.
        return StepUntil([&] { return Lines(answer) >= times; }, 20);
    }

    size_t Lines(const char* text) {
        auto texts = Log().Texts();
        return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
    }

    // The toasts on screen, once the toast canvas exists.
    std::vector<std::string> Toasts() {
        // The result is left unchecked: without a canvas the list comes back empty, and the
        // caller's comparison reports the missing toast.
        StepUntil([] { return Quarn::SimpleToastMessage::SimpleToastManager::Canvas() != nullptr; },
                  5);
        std::vector<std::string> shown;
        auto* canvas = Quarn::SimpleToastMessage::SimpleToastManager::Canvas();
        if (canvas == nullptr)
            return shown;
        for (Engine::Transform* child : canvas->GetTransform()->Children()) {
            // Children without a message view and views that are switched off are skipped, so the
            // list holds the visible texts in child order.
            auto* view = child->GetComponent<Quarn::SimpleToastMessage::SimpleToastMessageView>();
            if (view != nullptr && child->GetGameObject()->ActiveSelf())
                shown.push_back(view->Message()->GetText());
        }
        return shown;
    }

    // Counts the rewrites of the save file from now on.
    int& CountWrites() {
        _writes = 0;
        // The hook is told each stage of a file write. Counting "open" alone gives one for each
        // rewrite of the save, and returning false lets the write go on, so the count does not
        // disturb it.
        Engine::Files::SetFailureHookForTests([this](std::string_view stage, const fs::path& to) {
            if (stage == "open" && to.filename() == "userData.json")
                ++_writes;
            return false;
        });
        return _writes;
    }

    // Neither pointer is owned here: one refers to the save that StartSave returns, the other to
    // the popup the manager holds.
    Quarn::Data::SaveData_User* _save = nullptr;
    StaminaPopup* _popup = nullptr;
    int _writes = 0;
};

TEST_F(StaminaPopupTest, TheButtonsShowTodaysRefillsOutOfThree) {
    Open();
    EXPECT_EQ(_popup->Cost(), 50);
    EXPECT_EQ(FreeText(), "Free (3/3)");
    EXPECT_EQ(BuyText(), "50 (3/3)");
}

TEST_F(StaminaPopupTest, AFreeRefillPaysOutOnlyAfterTheAdvertisement) {
    StartAds();
    std::vector<std::string> impressions;
    // Collects the item of each impression, so the final check can prove that one was reported and
    // that it was "Stamina".
    VexilFramework::Ads::AdsManager::Instance()->ImpressionAction.Add(
        [&](const std::string& item, const std::string&) { impressions.push_back(item); });
    Open();
    const int before = Stamina();
    PressFree();
    // One frame is a quarter of the one-second show, so the advertisement is still running at the
    // next two checks.
    Step(1);
    EXPECT_EQ(Stamina(), before) << "nothing before the advertisement has closed";
    EXPECT_EQ(FreeText(), "Free (3/3)");
    ASSERT_TRUE(PlayOut(WATCHED));
    EXPECT_EQ(Stamina(), before + 10);
    EXPECT_EQ(_popup->FreeEnergyCount(), 2);
    EXPECT_EQ(FreeText(), "Free (2/3)");
    // The popup counts for itself, so the save is checked separately; both must have gone from 3
    // to 2.
    EXPECT_EQ(_save->TimeData().StaminaFreeCount(), 2);
    EXPECT_EQ(impressions, std::vector<std::string>{"Stamina"});
}

TEST_F(StaminaPopupTest, TheFreeAmountIsReadWhenTheAdvertisementPays) {
    StartAds();
    Open();
    const int before = Stamina();
    PressFree();
    // Raises the free amount from 10 to 15 while the advertisement is under way. An amount
    // remembered from the press would pay 10.
    LoadConfig(15);
    ASSERT_TRUE(PlayOut(WATCHED));
    EXPECT_EQ(Stamina(), before + 15);
}

TEST_F(StaminaPopupTest, AFourthFreeRefillShowsTheDailyLimitAndStartsNoAdvertisement) {
    StartAds();
    // Done before Open, so the popup is handed a count of 0 and refuses the very first press.
    for (int i = 0; i < 3; ++i)
        _save->TimeData().FreeEnergyCountDecrease();
    Open();
    EXPECT_EQ(FreeText(), "Free (0/3)");
    PressFree();
    EXPECT_EQ(Toasts(), std::vector<std::string>{DAILY_LIMIT});
    // Two seconds are longer than a load and a show together, 1.25 s, so an advertisement started
    // by mistake would have been answered by now.
    Step(8);
    EXPECT_EQ(Ads().Stats().rewardedShowCalls, 0);
    EXPECT_EQ(Lines(NOT_WATCHED) + Lines(WATCHED), 0u);
}

TEST_F(StaminaPopupTest, TwoQuickPressesStartOneAdvertisementAndGrantOneRefill) {
    StartAds();
    Open();
    const int before = Stamina();
    // Two presses fall in the same frame and a third comes one frame later, so a repeat is tried
    // both at once and while the advertisement is under way.
    PressFree();
    PressFree();
    Step(1);
    PressFree();
    ASSERT_TRUE(PlayOut(WATCHED));
    // One more second, the length of a show, in which a second advertisement or a second grant
    // would come to light.
    Step(4);
    EXPECT_EQ(Ads().Stats().rewardedShowCalls, 1);
    EXPECT_EQ(Lines(NOT_WATCHED), 0u) << "the later presses never reached the ads";
    EXPECT_EQ(Stamina(), before + 10);
    EXPECT_EQ(_popup->FreeEnergyCount(), 2);
    EXPECT_EQ(_save->TimeData().StaminaFreeCount(), 2);
}

struct NoRewardCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; its parameter
    // type also settles their auto.
    void (*arrange)(Engine::Ads::LocalAdsSettings&);
};

class NoReward : public StaminaPopupTest, public ::testing::WithParamInterface<NoRewardCase> {};

TEST_P(NoReward, AnAdvertisementWithoutRewardChangesNothingAndTheButtonWorksAgain) {
    // Comes before StartAds because the case that loads no advertisement has to be in force when
    // the first load is tried.
    GetParam().arrange(Ads().Settings());
    StartAds();
    Open();
    const int before = Stamina();
    PressFree();
    // All four cases end in the same answer, so the popup's behaviour is checked alike for each of
    // them.
    ASSERT_TRUE(PlayOut(NOT_WATCHED));
    Step(4);
    EXPECT_EQ(Stamina(), before);
    EXPECT_EQ(_popup->FreeEnergyCount(), 3);
    EXPECT_EQ(FreeText(), "Free (3/3)");
    EXPECT_EQ(_save->TimeData().StaminaFreeCount(), 3);
    // Presses are ignored while an advertisement is pending, and a failed one has to end that too.
    // The second answer proves that this press reached the ads.
    PressFree();
    EXPECT_TRUE(PlayOut(NOT_WATCHED, 2)) << "the answer ended the wait";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, NoReward,
    ::testing::Values(
        NoRewardCase{"ClosedEarly",
                     [](auto& s) { s.rewarded.show = LocalShowOutcome::ClosedEarly; }},
        NoRewardCase{"FailsToOpen",
                     [](auto& s) { s.rewarded.show = LocalShowOutcome::FailsToOpen; }},
        NoRewardCase{"NotReady", [](auto& s) { s.rewarded.ready = false; }},
        NoRewardCase{"NoAdLoaded", [](auto& s) { s.rewarded.loads = false; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StaminaPopupTest, ABoughtRefillWithTooFewDiamondsShowsTheShortageAndChangesNothing) {
    // One below the cost of 50, so this is the largest amount refused; the next test takes 50, the
    // smallest accepted.
    SetDiamonds(49);
    Open();
    const int before = Stamina();
    PressBuy();
    EXPECT_EQ(Toasts(), std::vector<std::string>{NO_DIAMONDS});
    EXPECT_EQ(Diamonds(), 49);
    EXPECT_EQ(Stamina(), before);
    EXPECT_EQ(_popup->BuyEnergyCount(), 3);
    EXPECT_EQ(BuyText(), "50 (3/3)");
    EXPECT_EQ(_save->TimeData().StaminaBuyCount(), 3);
}

TEST_F(StaminaPopupTest, ABoughtRefillWithExactlyTheCostSpendsEveryDiamond) {
    SetDiamonds(50);
    Open();
    const int before = Stamina();
    PressBuy();
    // No Step comes between the press and the checks: a purchase is complete when the press
    // returns.
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Stamina(), before + 30);
    EXPECT_EQ(_popup->BuyEnergyCount(), 2);
    EXPECT_EQ(BuyText(), "50 (2/3)");
    EXPECT_EQ(_save->TimeData().StaminaBuyCount(), 2);
}

// The bar counts up from the amount it shows when the effect starts, so
// the effect and the bar come before the amounts change.
TEST_F(StaminaPopupTest, ABoughtRefillStartsTheBarThenAddsStaminaThenTakesTheDiamonds) {
    SetDiamonds(100);
    Open();
    const int before = Stamina();
    std::vector<std::string> barWhenStaminaChanged;
    std::vector<int> staminaWhenPaid;
    // Notes the text of the stamina bar as the stamina changes. It must still be the old amount
    // over the maximum of 10, which shows that the bar was started first.
    Quarn::Data::CurrencyData::OnStaminaChangeEvent().Add([&] {
        auto* bar = Quarn::Data::CurrencyManager::Instance().View()->Panel(ECurrency::Stamina);
        barWhenStaminaChanged.push_back(bar->AmountText());
    });
    Quarn::Data::CurrencyData::OnDiamondChangeEvent().Add(
        [&] { staminaWhenPaid.push_back(Stamina()); });
    PressBuy();
    EXPECT_EQ(barWhenStaminaChanged, std::vector<std::string>{std::to_string(before) + " / 10"});
    // Stamina is already 30 higher when the diamonds change, so it was added first. The single
    // element also shows that the event fired once.
    EXPECT_EQ(staminaWhenPaid, std::vector<int>{before + 30});
}

TEST_F(StaminaPopupTest, ARefillGoesPastTheStaminaMaximum) {
    SetDiamonds(50);
    auto& currency = _save->CurrencyData();
    // Brings stamina to exactly the maximum of 10. The refill then gives 10 + 30 = 40, so it is
    // not cut off there.
    currency.ChangeCurrency(ECurrency::Stamina, 10 - currency.Stamina());
    Open();
    PressBuy();
    EXPECT_EQ(Stamina(), 40);
}

TEST_F(StaminaPopupTest, NoBoughtRefillIsLeftAfterThree) {
    // Plenty for a fourth refill, so the daily count and not the price stops it. Three purchases
    // leave 500 - 3 * 50 = 350, and the refused press takes nothing.
    SetDiamonds(500);
    Open();
    for (int i = 0; i < 3; ++i)
        PressBuy();
    EXPECT_EQ(BuyText(), "50 (0/3)");
    PressBuy();
    EXPECT_EQ(Toasts(), std::vector<std::string>{DAILY_LIMIT});
    EXPECT_EQ(Diamonds(), 350);
    EXPECT_EQ(_save->TimeData().StaminaBuyCount(), 0);
}

// One press, one save: the refill's changes reach the file together.
TEST_F(StaminaPopupTest, EachRefillRewritesTheSaveOnceWithAllItsChanges) {
    StartAds();
    SetDiamonds(100);
    Open();
    // Counting starts after the diamonds are set and the popup is open, so earlier writes are left
    // out. The reference stays tied to the member and shows later writes as well.
    int& writes = CountWrites();
    PressBuy();
    EXPECT_EQ(writes, 1) << "diamonds, stamina and the purchase count in one write";
    PressFree();
    ASSERT_TRUE(PlayOut(WATCHED));
    EXPECT_EQ(writes, 2) << "stamina and the free count in one write";

    // A second save object loaded from disk stands for the restarted game, so the values come from
    // the file and not from memory. Of 100 diamonds, one purchase leaves 50.
    Quarn::Data::SaveData_User restarted;
    restarted.Load();
    EXPECT_EQ(restarted.CurrencyData().Diamond(), 50);
    EXPECT_EQ(restarted.CurrencyData().Stamina(), Stamina());
    EXPECT_EQ(restarted.TimeData().StaminaBuyCount(), 2);
    EXPECT_EQ(restarted.TimeData().StaminaFreeCount(), 2);
}

// What a restarted game finds of a bought refill.
struct Refill {
    int diamonds = 0;
    int stamina = 0;
    int bought = 0;
    // Compares all three fields, so a refill that reached the file in part equals neither the
    // state before nor the one after.
    bool operator==(const Refill&) const = default;
};

// Lets GoogleTest print a Refill in a failed comparison as named amounts instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Refill& r) {
    return out << "{diamonds " << r.diamonds << ", stamina " << r.stamina << ", bought left "
               << r.bought << "}";
}

struct KillCase {
    const char* name;
    // Arranges, in the child, the kill at one moment of the press.
    std::function<void(Quarn::Data::SaveData_User&)> arrange;
    // False marks the control case, in which the kill never comes and the whole refill must be on
    // disk.
    bool killed;
};

// GoogleTest looks for this function when it prints a parameter, and so shows the case's name.
void PrintTo(const KillCase& c, std::ostream* out) {
    *out << c.name;
}

class KilledWhileRefilling : public StaminaPopupTest,
                             public ::testing::WithParamInterface<KillCase> {
protected:
    // Loads a fresh save object, so the parent sees what the child left in the file; changes in
    // the child's memory never reach it.
    Refill OnDisk() {
        Quarn::Data::SaveData_User restarted;
        restarted.Load();
        return {restarted.CurrencyData().Diamond(), restarted.CurrencyData().Stamina(),
                restarted.TimeData().StaminaBuyCount()};
    }
};

// SIGKILL cannot be caught and runs no destructors or exit handlers, so nothing is tidied up or
// flushed on the way out.
[[noreturn]] void DieNow() {
    ::kill(::getpid(), SIGKILL);
    // Keeps the noreturn promise, as kill is an ordinary call that can return. Code 3 also differs
    // from the 0 of a child that finished.
    _exit(3);
}

// The child dies as the save file's nth write reaches the stage.
void DieAtWrite(const char* stage, int nth) {
    // The hook outlives this function and its call operator is const, so the counter lives behind
    // a shared pointer instead of in a captured int.
    auto seen = std::make_shared<int>(0);
    Engine::Files::SetFailureHookForTests(
        [stage, nth, seen](std::string_view at, const fs::path& to) {
            // The increment comes last in the condition, so a write counts only if both file and
            // stage match. With "open" and 2, the first rewrite passes and the second would kill.
            if (to.filename() == "userData.json" && at == stage && ++*seen == nth)
                DieNow();
            return false;
        });
}

TEST_P(KilledWhileRefilling, TheRestartedGameHasTheWholeRefillOrNoneOfIt) {
    SetDiamonds(100);
    Open();
    const Refill before = OnDisk();
    // With 100 diamonds and three purchases left, this is 50 diamonds, 30 more stamina and two
    // purchases left.
    const Refill after{before.diamonds - 50, before.stamina + 30, before.bought - 1};
    // The child gets its own copy of the save, the popup and the listeners, so what it changes in
    // memory leaves the parent alone. The save file is what the two share.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Runs in the child, after the setup, so the kill can be triggered by the purchase and not
        // by SetDiamonds or Open.
        GetParam().arrange(*_save);
        PressBuy();
        // Leaves without static destructors or the rest of the test run; otherwise the child would
        // carry on as a second test runner.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WTERMSIG has a meaning only after WIFSIGNALED is true, hence the order. The check proves
    // that the kill happened exactly where the case expects it; without it, a kill that never
    // fired could go unnoticed.
    ASSERT_EQ(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, GetParam().killed) << status;
    Refill found = OnDisk();
    // States the rule for every case, whole or nothing. The comparison after it is stricter: each
    // kill, even the one just before the rename, must leave the old state.
    EXPECT_TRUE(found == before || found == after)
        << "found " << found << ", before " << before << ", after " << after;
    EXPECT_EQ(found, GetParam().killed ? before : after);
}

// The kills follow the course of a purchase: stamina, diamonds, count, then opening, writing and
// renaming the file. The last case waits for a second opening, which a purchase with a single
// write never reaches, so that child exits normally with the refill saved.
INSTANTIATE_TEST_SUITE_P(
    Moments, KilledWhileRefilling,
    ::testing::Values(
        KillCase{"AsTheStaminaIsGiven",
                 [](auto&) { Quarn::Data::CurrencyData::OnStaminaChangeEvent().Add(DieNow); },
                 true},
        KillCase{"AsTheDiamondsAreSpent",
                 [](auto&) { Quarn::Data::CurrencyData::OnDiamondChangeEvent().Add(DieNow); },
                 true},
        KillCase{"AsThePurchaseIsCounted", [](auto& save) { save.TimeData().OnSave().Add(DieNow); },
                 true},
        KillCase{"AsTheFileIsOpened", [](auto&) { DieAtWrite("open", 1); }, true},
        KillCase{"AsItsBytesAreWritten", [](auto&) { DieAtWrite("write", 1); }, true},
        KillCase{"BeforeTheNewFileReplacesTheOld", [](auto&) { DieAtWrite("rename", 1); }, true},
        KillCase{"AtASecondWrite", [](auto&) { DieAtWrite("open", 2); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PopupTests
