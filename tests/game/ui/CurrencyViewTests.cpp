// The currency bar and its reward effect: panels shown and hidden, icons
// that burst, pause and fly one per frame into their counter, the count-up,
// and Release giving back only the icons the view still holds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/platform/Crypto.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/DataContainer.h"
#include "framework/data/DataContainerLoad.h"
#include "framework/data/rows/ConfigData.h"
#include "framework/data/rows/TierData.h"
#include "game/data/CurrencyData.h"
#include "game/data/IUserCurrency.h"
#include "game/ui/CurrencyItem.h"
#include "game/ui/CurrencyView.h"
#include "game/ui/StaminaPanel.h"
#include "presentation/pool/PoolBase.h"
#include "presentation/util/CameraUtil.h"
#include "support/EngineTest.h"
#include "tests/game/GameViewTest.h"

namespace {

using Quarn::Lobby::CurrencyPanelBase;
using Quarn::Util::CurrencyItem;
using Quarn::Util::CurrencyView;
using Vexil::Mendro::ECurrency;

// Tests the currency bar against a fake wallet and a pool of 20 icons, then its stamina counter
// against a started save. In the first part the view asks for icons through OnSpawnEvent, and the
// fixture records each one handed out, how often it was despawned and in which frame. The tests
// call Show, step frames until the callback comes, and compare those records with the panel's
// text. The second part sets stamina and recovery seconds in the save and reads the timer and the
// red dot.
template <typename TData, typename Key = int32_t>
void LoadRows(const std::string& rows) {
    Vexil::Util::DataControl::DataContainer<Key, TData>::LoadData(Engine::Crypto::ToBytes(rows));
}

class Wallet : public Quarn::Data::IUserCurrency {
public:
    int Stamina() const override { return stamina; }
    int Coin() const override { return coin; }
    int Diamond() const override { return diamond; }
    // Only coins change here; stamina and diamonds keep the values a test gives them.
    void ChangeCurrency(ECurrency currency, int value) override {
        if (currency == ECurrency::Coin)
            coin += value;
    }
    int stamina = 3;
    int coin = 100;
    int diamond = 7;
};

class CurrencyViewTest : public ZembrantTest::EngineTest {
protected:
    void SetUp() override {
        ZembrantTest::EngineTest::SetUp();
        LoadRows<Vexil::Mendro::ConfigData, std::string>(
            R"([{"ID": "STAMINA_MAX", "value": "30"}])");
        // Has to follow the row above, whose 30 is the maximum seen later in "3 / 30".
        Vexil::Mendro::ConfigValues::LoadConfigData();
        LoadRows<Vexil::Mendro::TierData>(
            R"([{"ID": 1, "ETier": "Civilian1", "name": "티어_시민1", "addressable_path": "x"}])");
        view = Engine::Assets::Instantiate<CurrencyView>("CurerncyView");
        view->Init(&wallet);
        pool = std::make_unique<Util::Pool::PoolBase<CurrencyItem>>(view->GetTransform());
        auto* origin = Engine::Assets::Instantiate<CurrencyItem>("CurrencyItem");
        origin->GetGameObject()->SetActive(false);
        // As many icons as one effect uses at most, so the largest burst can be served in full.
        pool->Generate(origin, "CurrencyItem", 20);
        // The icon returned here is the one the view flies. Clearing this event leaves the view
        // without icons, which one test below relies on.
        view->OnSpawnEvent.Add([this](ECurrency) { return Take(); });
    }

    // One icon from the pool, given back to it when it is despawned.
    CurrencyItem* Take() {
        CurrencyItem* item = pool->Spawn("CurrencyItem", {0, 0});
        handedOut.insert(item);
        item->OnDespawnEvent.Add([this](ECurrency, CurrencyItem* icon) {
            // Counted per icon over the whole test, not per take, so an icon given back twice
            // shows as 2.
            ++despawns[icon];
            landedAt[icon] = Engine::Time::FrameCount();
            pool->Despawn(icon, "CurrencyItem");
        });
        return item;
    }

    CurrencyPanelBase* Panel(ECurrency currency) { return view->Panel(currency); }
    // Reads the panel's first child, while RootShown reads the parent of the Coin panel, so a
    // panel can be hidden with the root still active.
    bool PanelShown(ECurrency currency) {
        return Panel(currency)->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf();
    }
    bool RootShown() {
        return Panel(ECurrency::Coin)->GetTransform()->Parent()->GetGameObject()->ActiveSelf();
    }
    // Counts the icons now active among all ever taken, including those a test takes itself. The
    // set holds each icon once, however often it is reused.
    size_t Flying() {
        size_t n = 0;
        for (CurrencyItem* item : handedOut)
            n += item->GetGameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }

    // The view is given the address of this wallet, so a test can change the fields directly and
    // the view sees the new amounts.
    Wallet wallet;
    CurrencyView* view = nullptr;
    std::unique_ptr<Util::Pool::PoolBase<CurrencyItem>> pool;
    std::set<CurrencyItem*> handedOut;
    std::map<CurrencyItem*, int> despawns;
    std::map<CurrencyItem*, int64_t> landedAt;
};

TEST_F(CurrencyViewTest, InitSortsTheBarBelowPopupsAndHidesEverything) {
    Engine::Canvas* canvas = view->Canvas();
    EXPECT_EQ(canvas->sortingOrder, 600);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    EXPECT_EQ(canvas->worldCamera.Get(), Quarn::Util::CameraUtil::MainCamera());
    EXPECT_FALSE(RootShown());
    for (ECurrency c : {ECurrency::Coin, ECurrency::Diamond, ECurrency::Stamina, ECurrency::Level})
        EXPECT_FALSE(PanelShown(c));
}

TEST_F(CurrencyViewTest, PanelsShowTheirAmountsAndHidingOneLeavesTheRootActive) {
    view->ShowAllCurrencyPanel();
    EXPECT_TRUE(RootShown());
    EXPECT_EQ(Panel(ECurrency::Coin)->AmountText(), "100");
    EXPECT_EQ(Panel(ECurrency::Diamond)->AmountText(), "7");
    EXPECT_EQ(Panel(ECurrency::Stamina)->AmountText(), "3 / 30");
    // Starts from everything hidden, so Diamond is the only panel on when it is hidden again. The
    // root stays active even then; it takes HideAllCurrencyPanel to switch it off.
    view->HideAllCurrencyPanel();
    view->ShowCurrencyPanel(ECurrency::Diamond);
    view->HideCurrencyPanel(ECurrency::Diamond);
    EXPECT_FALSE(PanelShown(ECurrency::Diamond));
    EXPECT_TRUE(RootShown());
    view->HideAllCurrencyPanel();
    EXPECT_FALSE(RootShown());
    view->UpdateCurrencyTMP(ECurrency::Coin, 1234);
    // From a thousand up the text is shortened to one decimal: 1234 becomes 1.2K. The text is
    // written although the panel is hidden.
    EXPECT_EQ(Panel(ECurrency::Coin)->AmountText(), "1.2K");
    EXPECT_THROW(view->Panel(static_cast<ECurrency>(9)), std::out_of_range);
}

TEST_F(CurrencyViewTest, ACoinSpentAnywhereShowsTheCoinPanelWithTheNewAmount) {
    wallet.coin = 40;
    // The event carries no amount, so the 40 on the panel has to be read from the wallet.
    Quarn::Data::CurrencyData::OnCoinDecreased().Invoke();
    EXPECT_TRUE(PanelShown(ECurrency::Coin));
    EXPECT_EQ(Panel(ECurrency::Coin)->AmountText(), "40");
}

TEST_F(CurrencyViewTest, ThirtyFiveUnitsFlyAsTwentyIconsAndCountUpByThirtyFive) {
    int calls = 0;
    view->Show(ECurrency::Coin, 35, [&] { ++calls; });
    EXPECT_TRUE(PanelShown(ECurrency::Coin));
    // One icon a unit up to 20, so 35 units still fly as 20.
    EXPECT_EQ(view->HandedOutCount(), 20u);
    EXPECT_EQ(Flying(), 20u);
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }, 300));
    // The wallet's 100 plus all 35 units, not just the 20 that had icons.
    EXPECT_EQ(Panel(ECurrency::Coin)->AmountText(), "135");
    EXPECT_EQ(Flying(), 0u);
    for (CurrencyItem* item : handedOut)
        EXPECT_EQ(despawns[item], 1);
    // Gives a second callback time to show itself, since the wait above ends at the first.
    Step(60);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Log().Texts(Engine::LogLevel::Warning).empty())
        << Log().Texts(Engine::LogLevel::Warning).front();
}

TEST_F(CurrencyViewTest, NothingToShowCallsBackAtOnceWithoutThePanel) {
    bool called = false;
    view->Show(ECurrency::Coin, 0, [&] { called = true; });
    // No frame has been stepped, so the callback ran inside Show itself.
    EXPECT_TRUE(called);
    EXPECT_FALSE(RootShown());
    EXPECT_EQ(view->HandedOutCount(), 0u);
}

TEST_F(CurrencyViewTest, IconsLaunchOnePerFrameAndTheCallbackComesHalfASecondAfterTheLast) {
    int64_t calledAt = -1;
    view->Show(ECurrency::Diamond, 3, [&] { calledAt = Engine::Time::FrameCount(); });
    ASSERT_TRUE(StepUntil([&] { return calledAt >= 0; }, 300));
    ASSERT_EQ(landedAt.size(), 3u);
    std::vector<int64_t> frames;
    for (auto& [item, frame] : landedAt)
        frames.push_back(frame);
    // The map is ordered by icon address, which says nothing about the order of landing.
    std::sort(frames.begin(), frames.end());
    // Three icons launched in successive frames land in frames n, n + 1 and n + 2.
    EXPECT_EQ(frames[2] - frames[0], 2) << "same flight time, launched a frame apart";
    // Half a second is 30 frames at 1/60 s, plus one, with a frame of leeway either way.
    EXPECT_NEAR(static_cast<double>(calledAt - frames[2]), 31.0, 1.0);
    EXPECT_EQ(Panel(ECurrency::Diamond)->AmountText(), "10");
}

TEST_F(CurrencyViewTest, WithoutIconsTheCountUpAndTheCallbackStillHappen) {
    view->OnSpawnEvent.Clear();
    bool called = false;
    view->Show(ECurrency::Coin, 50, [&] { called = true; });
    ASSERT_TRUE(StepUntil([&] { return called; }, 120));
    EXPECT_EQ(Panel(ECurrency::Coin)->AmountText(), "150");
}

TEST_F(CurrencyViewTest, ANegativeCountFliesNothingAndCountsDown) {
    bool called = false;
    view->Show(ECurrency::Coin, -30, [&] { called = true; });
    // Unlike a count of zero, a negative one still runs the count, from 100 down to 70, and calls
    // back after it.
    EXPECT_EQ(view->HandedOutCount(), 0u);
    ASSERT_TRUE(StepUntil([&] { return called; }, 120));
    EXPECT_EQ(Panel(ECurrency::Coin)->AmountText(), "70");
}

TEST_F(CurrencyViewTest, ReleaseAfterTheEffectGivesNothingBackTwiceNorTakesAReusedIcon) {
    bool called = false;
    view->Show(ECurrency::Coin, 3, [&] { called = true; });
    ASSERT_TRUE(StepUntil([&] { return called; }, 300));
    // The landed icons are back in the pool; a stage drop takes them again.
    std::vector<CurrencyItem*> reused;
    // Takes as many icons as the pool was filled with, so that the three that landed are among
    // them.
    for (int i = 0; i < 20; ++i)
        reused.push_back(Take());
    view->Release();
    EXPECT_EQ(view->HandedOutCount(), 0u);
    for (CurrencyItem* item : reused) {
        EXPECT_TRUE(item->GetGameObject()->ActiveSelf());
        // An icon that landed has one despawn from its flight and the others have none. A Release
        // that still held the landed icons would bring them to 2.
        EXPECT_LE(despawns[item], 1);
    }
}

TEST_F(CurrencyViewTest, ReleaseInFlightGivesTheIconsBackAtOnceAndTheEffectStillEnds) {
    bool called = false;
    view->Show(ECurrency::Coin, 5, [&] { called = true; });
    Step(33);  // the icons are launched and in the air
    EXPECT_GT(Flying(), 0u);
    view->Release();
    // Checked without a step in between, so the icons come back within Release and not in a later
    // frame.
    EXPECT_EQ(Flying(), 0u);
    std::vector<CurrencyItem*> reused;
    for (int i = 0; i < 5; ++i)
        reused.push_back(Take());
    // The effect goes on without its icons: the callback still comes while the same pool is
    // lending icons out again.
    ASSERT_TRUE(StepUntil([&] { return called; }, 120));
    for (CurrencyItem* item : reused)
        EXPECT_TRUE(item->GetGameObject()->ActiveSelf()) << "not despawned by the old flight";
    // The one despawn is the one made by Release; a flight that still ended on its own would add a
    // second.
    for (auto& [item, count] : despawns)
        EXPECT_EQ(count, 1);
}

TEST_F(CurrencyViewTest, TheCountUpStartsAtPreAndEndsExactlyAtNext) {
    view->ShowCurrencyPanel(ECurrency::Coin);
    Step();  // frames of 1/60 s from here on
    CurrencyPanelBase* coin = Panel(ECurrency::Coin);
    coin->UpdateCurrencyText(100, 1100);
    // The starting amount is written by the call itself, before any frame passes.
    EXPECT_EQ(coin->AmountText(), "100");
    Step(9);
    // Nine frames are half of the 0.3 s, and half of the way from 100 to 1100 is 600, so the count
    // is linear.
    EXPECT_EQ(coin->AmountText(), "600");  // 0.15 s of 0.3
    ASSERT_TRUE(StepUntil([&] { return !coin->IsCounting(); }, 40));
    EXPECT_EQ(coin->AmountText(), "1.1K");
    coin->UpdateCurrencyText(5, 9);
    Step(3);
    // Called while the count from 5 to 9 is still running, which must not write over the new one.
    coin->UpdateCurrencyText(0, 1);
    EXPECT_EQ(coin->AmountText(), "0") << "a new count-up restarts from its own pre";
}

}  // namespace

namespace {

// The stamina counter over the real save: its timer and red dot.
class StaminaCounterTest : public GameViewTests::GameViewTest {
protected:
    void SetUp() override {
        GameViewTests::GameViewTest::SetUp();
        // Makes the 61 steps used below just over one second.
        UseFrameRate(60);
        save = &StartSave();
        view = Engine::Assets::Instantiate<CurrencyView>("CurerncyView");
        // The view reads the save's own currency data here, so changes made through the save reach
        // the panel.
        view->Init(&save->CurrencyData());
    }

    Engine::Text* Timer() {
        return Engine::World::Find("CurerncyView/CurrencyPanel/StaminaPanel/Panel/Timer")
            ->GetComponent<Engine::Text>();
    }

    Quarn::Data::SaveData_User* save = nullptr;
    CurrencyView* view = nullptr;
};

TEST_F(StaminaCounterTest, BelowTheMaximumTheTimerShowsTheWaitUntilStaminaIsFull) {
    // ChangeCurrency adds to the amount, so the difference brings stamina to 4 whatever the save
    // began with.
    save->CurrencyData().ChangeCurrency(ECurrency::Stamina, 4 - save->CurrencyData().Stamina());
    // 125 seconds are 2 minutes and 5 seconds, shown as 02:05.
    save->TimeData().UpdateStaminaRecoveryTime(125);
    view->ShowCurrencyPanel(ECurrency::Stamina);
    EXPECT_EQ(view->Panel(ECurrency::Stamina)->AmountText(), "4 / 10");
    EXPECT_TRUE(Timer()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Timer()->GetText(), "02:05");
    save->TimeData().UpdateStaminaRecoveryTime(124);
    Step(61);
    EXPECT_EQ(Timer()->GetText(), "02:04") << "rewritten once a second";
    // 4 + 6 reaches the maximum of 10. The panel is not told to refresh; its timer finds this at
    // the next one-second update.
    save->CurrencyData().ChangeCurrency(ECurrency::Stamina, 6);
    Step(61);
    EXPECT_FALSE(Timer()->GetGameObject()->ActiveSelf());
    // IsTimerRunning is asked of the StaminaPanel, while Panel returns the base type.
    auto* panel = dynamic_cast<Quarn::Lobby::StaminaPanel*>(view->Panel(ECurrency::Stamina));
    ASSERT_NE(panel, nullptr);
    // The timer is stopped as well, not merely hidden.
    EXPECT_FALSE(panel->IsTimerRunning());
}

TEST_F(StaminaCounterTest, AtTheMaximumTheTimerIsHiddenWhateverTheSavedSeconds) {
    // Seconds left over in the save must not bring the timer up when stamina is full.
    save->TimeData().UpdateStaminaRecoveryTime(300);
    view->ShowCurrencyPanel(ECurrency::Stamina);
    EXPECT_FALSE(Timer()->GetGameObject()->ActiveSelf());
    bool dot =
        Engine::World::Find("CurerncyView/CurrencyPanel/StaminaPanel/Panel/RedDot")->ActiveSelf();
    // Compared with the save's own count, so the check holds whether or not free stamina is left.
    EXPECT_EQ(dot, save->TimeData().StaminaFreeCount() > 0);
}

}  // namespace
