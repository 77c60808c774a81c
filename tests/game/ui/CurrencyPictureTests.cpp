// Currency icons flying into their counter, as the window shows them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Assets.h"
#include "game/data/IUserCurrency.h"
#include "game/ui/CurrencyItem.h"
#include "game/ui/CurrencyView.h"
#include "presentation/pool/PoolBase.h"
#include "tests/presentation/PictureTest.h"

namespace {

using Vexil::Mendro::ECurrency;

// Plays the coin effect once with real assets and captures it at the burst, in flight and after
// landing. The view asks for each icon through OnSpawnEvent, the test hands it one from a pool of
// 20, and the icon's OnDespawnEvent puts it back. In mid-flight the icons still active are checked
// by pixel colour and by height.
class Wallet : public Quarn::Data::IUserCurrency {
public:
    int Stamina() const override { return 5; }
    int Coin() const override { return 250; }
    int Diamond() const override { return 30; }
    // Changes are ignored, so the wallet stays at 250 coins and any other amount on the panel
    // comes from the view's own count-up.
    void ChangeCurrency(ECurrency, int) override {}
};

using CurrencyPictureTest = PictureTests::PictureTest;

TEST_F(CurrencyPictureTest, CurrencyIconsFlyIntoTheirCounter) {
    LoadGameTexts();
    MakeScene();
    Wallet wallet;
    auto* view = Engine::Assets::Instantiate<Quarn::Util::CurrencyView>("CurerncyView");
    view->Init(&wallet);
    view->ShowAllCurrencyPanel();
    Util::Pool::PoolBase<Quarn::Util::CurrencyItem> pool(view->Canvas()->GetTransform());
    auto* origin = Engine::Assets::Instantiate<Quarn::Util::CurrencyItem>("CurrencyItem");
    origin->GetGameObject()->SetActive(false);
    pool.Generate(origin, "CurrencyItem", 20);
    auto coin = Engine::Assets::Load<Engine::Sprite>("Currency_Coin").asset;
    std::vector<Quarn::Util::CurrencyItem*> icons;
    view->OnSpawnEvent.Add([&](ECurrency) {
        auto* item = pool.Spawn("CurrencyItem", {0, 0});
        item->GetTransform()->SetLocalPosition({0, 0, 0});
        item->SetCurrencyImage(coin);
        item->OnDespawnEvent.Add([&](ECurrency, Quarn::Util::CurrencyItem* icon) {
            pool.Despawn(icon, "CurrencyItem");
        });
        icons.push_back(item);
        return item;
    });
    bool done = false;
    view->Show(ECurrency::Coin, 12, [&] { done = true; });
    Step(20);
    Capture("currency_burst");
    Step(26);  // the first icons are nearly there, the last still rising
    Capture("currency_fly");
    Engine::Vector3 counter = view->Panel(ECurrency::Coin)->Rect()->Position();
    int seen = 0;
    int between = 0;
    for (auto* icon : icons) {
        // An icon that has landed is back in the pool and inactive, so it has no place in the
        // picture to check.
        if (!icon->GetGameObject()->ActiveSelf())
            continue;
        Engine::Vector3 at = icon->GetTransform()->Position();
        auto c = AtWorld(at);
        seen += c[0] > 200 && c[1] > 150 && c[2] < 120;  // the coin's yellow
        // Counts icons strictly between height zero and the counter, so one resting at either end
        // does not pass as flying.
        between += at.y > 0.0f && at.y < counter.y;
    }
    EXPECT_GT(seen, 3) << "icons are drawn";
    EXPECT_GT(between, 0) << "some are in flight to the counter";
    ASSERT_TRUE(StepUntil([&] { return done; }, 120));
    Step();
    Capture("currency_landed");
    // The wallet's 250 plus the 12 shown.
    EXPECT_EQ(view->Panel(ECurrency::Coin)->AmountText(), "262");
}

}  // namespace
