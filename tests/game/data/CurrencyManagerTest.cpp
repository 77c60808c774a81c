// The currency manager over the game's own content: the bar and its icon
// pool made at start-up, and a stage drop that credits the run at once,
// falls, rests a second of game time and flies into the HUD's counter.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/data/rows/SFXData.h"
#include "framework/data/rows/TierData.h"
#include "game/audio/SoundManager.h"
#include "game/data/CurrencyManager.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageController.h"
#include "game/ui/CurrencyItem.h"
#include "game/ui/CurrencyView.h"
#include "presentation/assets/ResourceUtil.h"
#include "support/EngineTest.h"
#include "tests/game/GameViewTest.h"

namespace {

using Quarn::Data::CurrencyManager;
using Quarn::Stage::InGameManager;
using Quarn::Util::CurrencyItem;
using Vexil::Mendro::ECurrency;

// One text update the HUD was asked to show.
struct CounterText {
    ECurrency currency;
    // The run's total after the credit, not the amount of one drop.
    int total;
    double at;  // game time
};

// SetUp readies the save, sound and sprites but leaves the manager alone, so a test can also look
// at it before start-up. Tests of the pool call Initialize, and those that follow a drop to its
// counter call MakeHud as well.
class CurrencyManagerTest : public GameViewTests::GameViewTest {
protected:
    void SetUp() override {
        GameViewTests::GameViewTest::SetUp();
        // Step counts below rest on this rate: Step(30) is half a second and Step(120) two
        // seconds.
        UseFrameRate(60);
        save = &StartSave();
        PresentationTests::LoadRows<Vexil::Mendro::SFXData>(
            R"([{"ID": 5, "ESFX": "GetCoin", "addressable_path": "SFX_GetCoin"}])");
        auto sound = Quarn::SFX::SoundManager::Instance()->Initialize();
        Run(sound);
        PresentationTests::LoadRows<Vexil::Mendro::TierData>(
            R"([{"ID": 1, "ETier": "Civilian1", "addressable_path": "Tier_Civilian1"}])");
        auto sprites = Quarn::Util::ResourceUtil::Initialize();
        Run(sprites);
        // Drops what the preparation logged, so a test that expects an empty log sees only its own
        // lines.
        Log().Clear();
    }

    template <class T>
    void Run(T& task) {
        // On a timeout the assertion leaves this helper before GetResult is reached, but the
        // calling test goes on. A task that failed throws from GetResult instead.
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 100));
        task.GetResult();
    }

    void Initialize() {
        auto task = Manager().Initialize();
        Run(task);
    }

    static CurrencyManager& Manager() { return CurrencyManager::Instance(); }
    static InGameManager& Stage() { return InGameManager::Instance(); }

    // Two counters of different sizes and places, and a record of the texts
    // the stage asks them to show.
    void MakeHud() {
        // The counters lie on opposite sides and differ in width and height, so an icon sent to
        // the wrong one shows in both its place and its size.
        coinCounter = Counter("CoinCounter", {-3, 8, 0}, {70, 70});
        diamondCounter = Counter("DiamondCounter", {3, 8, 0}, {90, 60});
        auto* stage =
            Engine::GameObject::Create("Stage")->AddComponent<Quarn::Stage::StageController>();
        Stage().AttachStage(stage, nullptr);
        Stage().SetHUDCounters(coinCounter, diamondCounter);
        // The game time is noted as each text arrives, which lets a test measure a drop from its
        // start to its arrival even if it looks some frames later.
        Stage().OnCounterText.Add([this](ECurrency currency, int total) {
            texts.push_back({currency, total, Engine::Time::TimeAsDouble()});
        });
    }

    static Engine::RectTransform* Counter(const char* name, Engine::Vector3 at,
                                          Engine::Vector2 size) {
        Engine::RectTransform* rect = Engine::GameObject::Create(name, true)->GetRectTransform();
        rect->SetPosition(at);
        rect->SetSizeDelta(size);
        return rect;
    }

    // Made on first use and shared by later drops. A test that counts the world's objects must
    // call this before counting.
    Engine::Transform* Enemy() {
        if (enemy == nullptr) {
            enemy = Engine::GameObject::Create("Enemy")->GetTransform();
            enemy->SetPosition({1, -2, 0});
        }
        return enemy;
    }

    void Drop(ECurrency currency, int amount) {
        Manager().CurrencyItemDrop(currency, Enemy(), Enemy(), amount, 1.0f);
    }

    // Every icon the pool made, idle or not.
    std::vector<CurrencyItem*> Icons() const {
        // Idle icons are inactive, so the search has to include inactive children. It goes through
        // the view, which is null before Initialize, so this and the two helpers below may be
        // called only after it.
        return Manager().View()->Canvas()->GetComponentsInChildren<CurrencyItem>(true);
    }
    size_t ActiveIcons() const {
        size_t n = 0;
        for (CurrencyItem* icon : Icons())
            n += icon->GetGameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    // Gives the first active icon, so it is only clear which drop it belongs to while a single one
    // is out. Null when all are idle.
    CurrencyItem* TheActiveIcon() const {
        for (CurrencyItem* icon : Icons()) {
            if (icon->GetGameObject()->ActiveSelf())
                return icon;
        }
        return nullptr;
    }

    // Looks at the clip as well as the playing state, and tests the clip for null before reading
    // its name.
    static bool GetCoinSounding() {
        for (const auto& player :
             Quarn::SFX::SoundManager::Instance()->GetSFXController()->Players())
            if (player->IsPlaying() && player->Clip() && player->Clip()->Name() == "SFX_GetCoin")
                return true;
        return false;
    }

    Quarn::Data::SaveData_User* save = nullptr;
    Engine::Transform* enemy = nullptr;
    Engine::RectTransform* coinCounter = nullptr;
    Engine::RectTransform* diamondCounter = nullptr;
    std::vector<CounterText> texts;
};

TEST_F(CurrencyManagerTest, BeforeInitializeEveryCallButTheEffectDoesNothing) {
    MakeHud();
    // Drop would otherwise create the enemy after the count below and raise it by one.
    Enemy();
    size_t objects = Engine::World::ObjectCount();
    Manager().UpdateCurrencyText(ECurrency::Stamina, 7);
    Manager().ShowCurrencyView(ECurrency::Coin);
    Manager().HideCurrencyView(ECurrency::Coin);
    Manager().AllShowCurrencyView();
    Manager().AllHideCurrencyView();
    Manager().Release();
    Drop(ECurrency::Coin, 5);
    EXPECT_EQ(Manager().CurrencyItemSpawn(ECurrency::Coin), nullptr);
    // Over three seconds, well past the 1.9 s a drop needs to reach its counter, so a late credit
    // or text would show up.
    Step(200);
    EXPECT_EQ(Manager().View(), nullptr);
    EXPECT_EQ(Engine::World::ObjectCount(), objects);
    EXPECT_EQ(Stage().GetCoin(), 0);
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(Log().Lines().empty());
    // Its caller waits for the callback, so it cannot be dropped quietly.
    EXPECT_THROW(Manager().ShowCurrencyEffect(ECurrency::Coin, 3, [] {}), std::logic_error);
}

TEST_F(CurrencyManagerTest, InitializeBuildsTheBarOverTheSaveAndTwentyIdleIconsThatOutliveScenes) {
    // ChangeCurrency takes a difference, not a new balance. Subtracting the present balance gives
    // exactly 250 whatever a new save holds.
    save->CurrencyData().ChangeCurrency(ECurrency::Coin, 250 - save->CurrencyData().Coin());
    save->CurrencyData().ChangeCurrency(ECurrency::Diamond, 12 - save->CurrencyData().Diamond());
    Initialize();
    Quarn::Util::CurrencyView* view = Manager().View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetGameObject()->KeptAcrossScenes());
    EXPECT_EQ(Icons().size(), 20u);
    EXPECT_EQ(ActiveIcons(), 0u);
    for (CurrencyItem* icon : Icons())
        EXPECT_EQ(icon->GetTransform()->Parent(), view->Canvas()->GetTransform());

    Manager().AllShowCurrencyView();
    EXPECT_EQ(view->Panel(ECurrency::Coin)->AmountText(), "250");
    EXPECT_EQ(view->Panel(ECurrency::Diamond)->AmountText(), "12");
    // Changed after Initialize: 12 + 3 must show as 15, which a balance copied at start-up would
    // not give.
    save->CurrencyData().ChangeCurrency(ECurrency::Diamond, 3);
    Manager().ShowCurrencyView(ECurrency::Diamond);
    EXPECT_EQ(view->Panel(ECurrency::Diamond)->AmountText(), "15") << "the live record, no copy";
    // The 7 is the amount passed in, while the 10 is STAMINA_MAX from the rows that StartSave
    // loads.
    Manager().UpdateCurrencyText(ECurrency::Stamina, 7);
    EXPECT_EQ(view->Panel(ECurrency::Stamina)->AmountText(), "7 / 10");

    // The same view and the same number of icons must be there after the scene change, so neither
    // may belong to the scene that is left.
    Engine::World::LoadScene("Stage");
    EXPECT_EQ(Manager().View(), view);
    EXPECT_EQ(Icons().size(), 20u);
}

TEST_F(CurrencyManagerTest, TheRewardEffectTakesPooledIconsWithTheCurrencySpriteAndReturnsThem) {
    Initialize();
    bool called = false;
    Manager().ShowCurrencyEffect(ECurrency::Diamond, 3, [&] { called = true; });
    // Checked with no step in between: the icons leave the pool within the call itself.
    ASSERT_EQ(ActiveIcons(), 3u);
    auto diamond = Quarn::Util::ResourceUtil::GetCurrencySprite(ECurrency::Diamond);
    for (CurrencyItem* icon : Icons()) {
        if (icon->GetGameObject()->ActiveSelf()) {
            EXPECT_EQ(icon->GetComponent<Engine::Image>()->sprite, diamond);
        }
    }
    ASSERT_TRUE(StepUntil([&] { return called; }, 600));
    EXPECT_EQ(ActiveIcons(), 0u);
    // Still twenty, so the icons were handed back, neither destroyed nor added to.
    EXPECT_EQ(Icons().size(), 20u);
    EXPECT_TRUE(Log().Texts(Engine::LogLevel::Warning).empty());
}

struct DropCase {
    ECurrency currency;
    // False stands for the diamond counter, and also picks which of the run's totals is checked.
    bool toCoinCounter;
};

TEST_F(CurrencyManagerTest, ADropCreditsTheRunAtOnceAndItsCounterShowsTheTotalOnArrival) {
    Initialize();
    MakeHud();
    int savedCoins = save->CurrencyData().Coin();
    for (DropCase c : {DropCase{ECurrency::Coin, true}, DropCase{ECurrency::Diamond, false}}) {
        SCOPED_TRACE(static_cast<int>(c.currency));
        // Both cases share one stage and one list, so the list is emptied to make texts[0] the
        // text of this drop.
        texts.clear();
        int before = c.toCoinCounter ? Stage().GetCoin() : Stage().GetDiamond();
        double start = Engine::Time::TimeAsDouble();
        Drop(c.currency, 5);
        // No frame has passed since the drop, so the credit cannot be waiting for the icon to
        // arrive.
        EXPECT_EQ(c.toCoinCounter ? Stage().GetCoin() : Stage().GetDiamond(), before + 5);
        CurrencyItem* icon = TheActiveIcon();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetComponent<Engine::Image>()->sprite,
                  Quarn::Util::ResourceUtil::GetCurrencySprite(c.currency));

        // The sound marks the start of the flight: 0.4 s of fall and 1 s of rest make 1.4 s. The
        // first case's clip must have ended before the second case gets here, or this wait would
        // end at once and the time would be wrong.
        ASSERT_TRUE(StepUntil([] { return GetCoinSounding(); }, 200));
        EXPECT_NEAR(Engine::Time::TimeAsDouble() - start, 1.4, 0.05) << "fall, then a second";
        EXPECT_TRUE(texts.empty());
        ASSERT_TRUE(StepUntil([&] { return !texts.empty(); }, 200));
        // Half a second of flight after the 1.4 s. The tolerance of 0.05 s is three frames at this
        // rate.
        EXPECT_NEAR(texts[0].at - start, 1.9, 0.05);
        EXPECT_EQ(texts[0].currency, c.currency);
        EXPECT_EQ(texts[0].total, before + 5);

        Engine::RectTransform* counter = c.toCoinCounter ? coinCounter : diamondCounter;
        // The text may come just before the icon is put away, so the pool is looked at two frames
        // later.
        Step(2);
        EXPECT_FALSE(icon->GetGameObject()->ActiveSelf()) << "back in the pool";
        // An icon back in the pool keeps its last place and size, which is how the end of the
        // flight can still be read here.
        EXPECT_NEAR(icon->GetTransform()->Position().x, counter->Position().x, 1e-4);
        EXPECT_NEAR(icon->GetTransform()->Position().y, counter->Position().y, 1e-4);
        EXPECT_EQ(icon->Rect()->SizeDelta().x, counter->SizeDelta().x);
        EXPECT_EQ(icon->Rect()->SizeDelta().y, counter->SizeDelta().y);
    }
    EXPECT_EQ(Stage().GetCoin(), 5);
    EXPECT_EQ(Stage().GetDiamond(), 5);
    EXPECT_EQ(save->CurrencyData().Coin(), savedCoins)
        << "the save is credited when the stage is left";
    EXPECT_TRUE(Log().Texts(Engine::LogLevel::Warning).empty());
}

TEST_F(CurrencyManagerTest, TwentyOneDropsGrowThePoolByFiveAndAllComeBack) {
    Initialize();
    MakeHud();
    for (int i = 0; i < 21; ++i)
        Drop(ECurrency::Coin, 1);
    // The twentieth drop takes the last idle icon. The next one adds five, giving 25 icons with 21
    // out and four idle.
    EXPECT_EQ(Icons().size(), 25u);
    EXPECT_EQ(ActiveIcons(), 21u);
    EXPECT_EQ(Stage().GetCoin(), 21);
    ASSERT_TRUE(StepUntil([&] { return texts.size() == 21; }, 300));
    Step(2);
    EXPECT_EQ(ActiveIcons(), 0u);
    EXPECT_EQ(texts.back().total, 21);
    EXPECT_TRUE(Log().Texts(Engine::LogLevel::Warning).empty());
}

TEST_F(CurrencyManagerTest, AtTimeScaleZeroRestingIconsStayUntilTheGameResumes) {
    Initialize();
    MakeHud();
    Drop(ECurrency::Coin, 2);
    Step(30);  // on the ground
    CurrencyItem* icon = TheActiveIcon();
    ASSERT_NE(icon, nullptr);
    Engine::Vector3 rest = icon->GetTransform()->Position();
    Engine::Time::SetTimeScale(0.0f);
    // Ten seconds of frames with no game time. A rest counted in real time would have ended after
    // 0.9 s, and the icon would have flown.
    Step(600);
    EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
    EXPECT_EQ(icon->GetTransform()->Position().x, rest.x);
    EXPECT_EQ(icon->GetTransform()->Position().y, rest.y);
    EXPECT_FALSE(GetCoinSounding());
    EXPECT_TRUE(texts.empty());
    Engine::Time::SetTimeScale(1.0f);
    double resumed = Engine::Time::TimeAsDouble();
    ASSERT_TRUE(StepUntil([&] { return !texts.empty(); }, 200));
    // Landed 0.4 s in and paused at 0.5 s: 0.9 s more rest, 0.5 s of flight.
    EXPECT_NEAR(texts[0].at - resumed, 1.4, 0.05);
}

TEST_F(CurrencyManagerTest, AHudGoneWhileTheIconRestsTakesItBackSilently) {
    Initialize();
    MakeHud();
    Drop(ECurrency::Coin, 4);
    Drop(ECurrency::Diamond, 1);
    Step(30);
    // One icon for each drop, whatever its amount: four coins and one diamond make two icons.
    ASSERT_EQ(ActiveIcons(), 2u);
    // At 0.5 s both icons have landed and rest until 1.4 s, so the counters vanish before either
    // flight begins.
    Engine::Destroy(coinCounter->GetGameObject());
    Engine::Destroy(diamondCounter->GetGameObject());
    bool sounded = false;
    // Runs on to 2.5 s, past the 1.9 s of a normal arrival. The sound is sampled every frame
    // because a short clip could start and end between two looks.
    for (int i = 0; i < 120; ++i) {
        Step();
        sounded = sounded || GetCoinSounding();
    }
    EXPECT_FALSE(sounded);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(ActiveIcons(), 0u);
    EXPECT_EQ(Stage().GetCoin(), 4) << "credited at the drop all the same";
    EXPECT_TRUE(Log().Lines().empty()) << Log().Lines().front().text;
}

}  // namespace

namespace {

// The game's catalogue with one entry taken out, read before the checked-in
// content so every other asset still loads.
class CurrencyManagerMissingAssetTest : public GameViewTests::GameViewTest,
                                        public ::testing::WithParamInterface<const char*> {
protected:
    // Copies every catalogue entry but the one whose key is the test's parameter. A key that
    // matched no entry would remove nothing, and Initialize would then succeed and fail the test.
    void Configure(Engine::RuntimeConfig& config) override {
        std::ifstream in(ZembrantTest::SourceDir() / "content" / "catalogue.json");
        Engine::Json catalogue = Engine::Json::parse(in);
        Engine::Json kept = Engine::Json::array();
        for (const auto& entry : catalogue["assets"]) {
            if (entry["key"] != GetParam())
                kept.push_back(entry);
        }
        catalogue["assets"] = kept;
        // The stream is a temporary, so the file is written out and closed by the end of this
        // statement.
        std::ofstream(catalogueDir.Path() / "catalogue.json") << catalogue.dump();
        config.contentRoots = {ZembrantTest::BinaryDir() / "content", catalogueDir.Path(),
                               ZembrantTest::SourceDir() / "content"};
    }

    ZembrantTest::TempDir catalogueDir;
};

// Start-up must end with an error that names the missing key, and must leave the manager as if it
// had never been started.
TEST_P(CurrencyManagerMissingAssetTest, InitializeFailsWithTheLoadersMessage) {
    StartSave();
    auto task = CurrencyManager::Instance().Initialize();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 100));
    try {
        task.GetResult();
        FAIL() << "Initialize succeeded";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  std::string("'") + GetParam() + "' 어드레서블 로드를 실패하였습니다");
    }
    // The search comes a frame later, so an object that goes only at the end of a frame is not
    // counted as left behind.
    Step();
    EXPECT_EQ(CurrencyManager::Instance().View(), nullptr);
    EXPECT_EQ(Engine::World::Find("CurerncyView"), nullptr) << "no half-made bar is left behind";
}

// With only the icon's entry missing, the bar's own is still in the catalogue, so that case checks
// that no bar is kept when the icon alone fails.
INSTANTIATE_TEST_SUITE_P(CurrencyManagerTemplates, CurrencyManagerMissingAssetTest,
                         ::testing::Values("CurerncyView", "CurrencyItem"));

}  // namespace
