// The overlays as the window shows them, drawn offscreen by the SDL back
// end: the loading cover over a scene, a toast above an open popup, and
// currency icons flying into their counter. With ZEMBRANT_SCREENSHOT_DIR set
// each picture is also written there as a PNG.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Graphics.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/DataContainer.h"
#include "framework/data/DataContainerLoad.h"
#include "framework/data/rows/ConfigData.h"
#include "framework/data/rows/TierData.h"
#include "framework/data/rows/TranslationsData.h"
#include "framework/localization/LanguageAssets.h"
#include "framework/localization/Translations.h"
#include "game/data/IUserCurrency.h"
#include "presentation/assets/ResourceUtil.h"
#include "presentation/overlays/CurrencyItem.h"
#include "presentation/overlays/CurrencyView.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "presentation/overlays/SimpleLoadingView.h"
#include "presentation/overlays/SimpleToastManager.h"
#include "presentation/pool/PoolBase.h"
#include "presentation/util/CameraUtil.h"
#include "support/EngineTest.h"

namespace {

using Vexil::Mendro::ECurrency;

class Wallet : public Quarn::Data::IUserCurrency {
public:
    int Stamina() const override { return 5; }
    int Coin() const override { return 250; }
    int Diamond() const override { return 30; }
    void ChangeCurrency(ECurrency, int) override {}
};

class OverlayPictureTest : public ZembrantTest::EngineTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        config.headless = false;
    }

    void SetUp() override {
        ZembrantTest::EngineTest::SetUp();
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->backgroundColor = Engine::Color::FromBytes(0x5C, 0xA8, 0xE0);
        Quarn::Util::CameraUtil::SetMainCameraInfo(camera);
    }

    // A stage of plain blocks: sky (the camera), ground and a hut.
    void MakeScene() {
        Engine::Canvas* canvas = MakeCanvas("Scene", 0);
        MakeBlock(canvas, "Ground", {0, -660}, {1080, 600},
                  Engine::Color::FromBytes(0x5D, 0x9E, 0x3A));
        MakeBlock(canvas, "Hut", {-200, -250}, {260, 220},
                  Engine::Color::FromBytes(0x8D, 0x5A, 0x2B));
    }

    Engine::Canvas* MakeCanvas(const std::string& name, int order) {
        auto* go = Engine::GameObject::Create(name, true);
        auto* canvas = go->AddComponent<Engine::Canvas>();
        canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = order;
        go->AddComponent<Engine::CanvasScaler>();
        return canvas;
    }

    Engine::Image* MakeBlock(Engine::Canvas* canvas, const std::string& name, Engine::Vector2 at,
                             Engine::Vector2 size, Engine::Color color) {
        auto* go = Engine::GameObject::Create(name, true);
        go->GetTransform()->SetParent(canvas->GetTransform(), false);
        go->GetRectTransform()->SetAnchoredPosition(at);
        go->GetRectTransform()->SetSizeDelta(size);
        auto* image = go->AddComponent<Engine::Image>();
        image->color = color;
        return image;
    }

    void Capture(const std::string& name) {
        std::string error;
        ASSERT_TRUE(
            Engine::Runtime::GetBackend().GetGraphics()->ReadPixels(pixels, width, height, error))
            << error;
        if (const char* dir = std::getenv("ZEMBRANT_SCREENSHOT_DIR")) {
            std::filesystem::create_directories(dir);
            ASSERT_TRUE(Engine::Runtime::GetBackend().SaveScreenshot(
                std::filesystem::path(dir) / (name + ".png"), error))
                << error;
        }
    }

    // Channels of a pixel of the game view, from the bottom-left.
    std::array<int, 3> At(int x, int y) const {
        size_t at = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
                     static_cast<size_t>(x)) *
                    4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }
    // The pixel under a point of the world, as the camera shows it.
    std::array<int, 3> AtWorld(Engine::Vector3 world) const {
        Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // Game-view pixel of a point in reference units from the centre.
    std::array<int, 3> AtReference(float x, float y) const {
        return At(static_cast<int>(width / 2 + x * width / 1080.0f),
                  static_cast<int>(height / 2 + y * height / 1920.0f));
    }
    // The tables, translations and tier sprites the counters read.
    void LoadGameTexts() {
        auto table = [](const char* name) {
            auto text = Engine::Files::ReadText(ZembrantTest::SourceDir() / "content" / "tables" /
                                                (std::string(name) + ".json"));
            return Engine::Json::parse(text.value()).at(name);
        };
        namespace DataControl = Vexil::Util::DataControl;
        DataControl::DataContainer<std::string, Vexil::Mendro::ConfigData>::LoadData(
            Engine::Crypto::ToBytes(table("Config").dump()));
        Vexil::Mendro::ConfigValues::LoadConfigData();
        DataControl::DataContainer<int32_t, Vexil::Mendro::TierData>::LoadData(
            Engine::Crypto::ToBytes(table("Tier").dump()));
        auto rows = Vexil::Mendro::TranslationsData::Fields().ReadRows(table("Translations")).Rows;
        Translations::Instance()->TryInit(
            rows, VexilFramework::Util::LanguageAssets::Load("Language_US"));
        auto tiers = Quarn::Util::ResourceUtil::InitTierResources();
        ASSERT_TRUE(StepUntil([&] { return tiers.IsCompleted(); }, 30));
        tiers.GetResult();
    }

    static int Brightness(std::array<int, 3> c) { return c[0] + c[1] + c[2]; }

    Engine::Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
};

bool Near(std::array<int, 3> c, int r, int g, int b, int tolerance = 12) {
    return std::abs(c[0] - r) <= tolerance && std::abs(c[1] - g) <= tolerance &&
           std::abs(c[2] - b) <= tolerance;
}

TEST_F(OverlayPictureTest, TheLoadingCoverDarkensTheSceneAndThenHidesItWhole) {
    using Quarn::SimpleLoading::SimpleLoadingManager;
    MakeScene();
    auto init = SimpleLoadingManager::Instance().Initialize();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 5));
    init.GetResult();
    Step();
    Capture("scene");
    std::array<int, 3> ground = AtReference(300, -700);
    std::array<int, 3> sky = AtReference(300, 600);
    ASSERT_TRUE(Near(ground, 0x5D, 0x9E, 0x3A)) << "the scene shows";

    bool covered = false;
    SimpleLoadingManager::Instance().FadeIn(Quarn::Util::Color32(0, 0, 0, 0),
                                            [&] { covered = true; });
    Step(12);  // half way
    Capture("loading_fade");
    EXPECT_LT(Brightness(AtReference(300, -700)), Brightness(ground) * 3 / 4);
    EXPECT_GT(Brightness(AtReference(300, -700)), 20) << "still seen through the cover";
    EXPECT_LT(Brightness(AtReference(300, 600)), Brightness(sky) * 3 / 4);

    ASSERT_TRUE(StepUntil([&] { return covered; }, 30));
    Step();
    Capture("loading_covered");
    EXPECT_TRUE(Near(AtReference(300, -700), 0, 0, 0, 2));
    EXPECT_TRUE(Near(AtReference(0, 0), 0, 0, 0, 2));
}

TEST_F(OverlayPictureTest, AToastIsSeenAboveAnOpenPopup) {
    MakeScene();
    Engine::Canvas* popup = MakeCanvas("PopupCanvas", 999);
    MakeBlock(popup, "Dim", {0, 0}, {1080, 1920}, Engine::Color(0, 0, 0, 0.6f));
    MakeBlock(popup, "Popup", {0, 0}, {900, 1100}, Engine::Color::FromBytes(0xF2, 0xEB, 0xDD));
    Step();
    Capture("popup");
    ASSERT_TRUE(Near(AtReference(0, -100), 0xF2, 0xEB, 0xDD));

    Quarn::SimpleToastMessage::SimpleToastManager::Show("Not enough coins", {0, -150});
    Step(30);  // risen half way, popped back
    Capture("toast");
    std::array<int, 3> behind = AtReference(-360, -120);
    EXPECT_FALSE(Near(behind, 0xF2, 0xEB, 0xDD)) << "the toast covers the popup";
    EXPECT_LT(Brightness(behind), 200) << "the toast's dark plate";
    int lit = 0;
    for (int x = -300; x <= 300; x += 4) {
        for (int y = -160; y <= -80; y += 4)
            lit += Brightness(AtReference(static_cast<float>(x), static_cast<float>(y))) > 600;
    }
    EXPECT_GT(lit, 40) << "its text";
}

TEST_F(OverlayPictureTest, CurrencyIconsFlyIntoTheirCounter) {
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
        if (!icon->GetGameObject()->ActiveSelf())
            continue;
        Engine::Vector3 at = icon->GetTransform()->Position();
        auto c = AtWorld(at);
        seen += c[0] > 200 && c[1] > 150 && c[2] < 120;  // the coin's yellow
        between += at.y > 0.0f && at.y < counter.y;
    }
    EXPECT_GT(seen, 3) << "icons are drawn";
    EXPECT_GT(between, 0) << "some are in flight to the counter";
    ASSERT_TRUE(StepUntil([&] { return done; }, 120));
    Step();
    Capture("currency_landed");
    EXPECT_EQ(view->Panel(ECurrency::Coin)->AmountText(), "262");
}

}  // namespace
