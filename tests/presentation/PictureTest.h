/*
 * Builds a small scene in front of a camera, reads the drawn frame back into memory and lets a
 * test ask for the colour at a point. SetUp makes the camera that MakeCanvas hangs each canvas on,
 * and MakeBlock adds coloured images to such a canvas. Capture fills the shared pixel buffer and
 * its size, and the At functions read from that buffer, so a picture has to be captured before it
 * is probed and captured again after the scene changes. LoadGameTexts is a separate step for
 * pictures that need real tables and sprites.
 */
#pragma once
// Pictures of what the window shows, drawn offscreen by the SDL back end: a
// camera over blocks of colour, canvases as the overlays use them, and the
// pixels read back. With ZEMBRANT_SCREENSHOT_DIR set each picture is also
// written there as a PNG.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
#include "presentation/assets/ResourceUtil.h"
#include "presentation/util/CameraUtil.h"
#include "support/EngineTest.h"

namespace PictureTests {

class PictureTest : public ZembrantTest::EngineTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        // The last argument 0 keeps a value already in the environment, so a run can choose other
        // drivers from outside.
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
        // In units from the centre of a 1080 by 1920 view, the ground spans y -960 to -360 over
        // the full width. The hut spans x -330 to -70 and y -360 to -140, so it stands exactly on
        // the ground's upper edge; moving one block means moving the other.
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

    // A failed assertion here only leaves this function; a test that must not go on with an old or
    // empty buffer has to check for fatal failures itself.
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
        // Rows are stored from the top, so y is flipped, and a pixel takes four bytes, of which
        // the first three are returned. In a 1080 by 1920 picture, (10, 0) gives (1919 * 1080 +
        // 10) * 4 = 8290120. Nothing is clamped: x must lie in 0 to width - 1 and y in 0 to height
        // - 1.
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
        // With a 540 by 960 picture, (-200, -250) becomes 270 - 100 = 170 and 480 - 125 = 355.
        // Points must stay below x 540 and y 960, since those edges map to width and height, one
        // past the last pixel.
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
        // The tier rows are loaded above because this call takes its sprite paths from them.
        auto tiers = Quarn::Util::ResourceUtil::InitTierResources();
        ASSERT_TRUE(StepUntil([&] { return tiers.IsCompleted(); }, 30));
        // A failed task counts as completed too, so fetching the result is what brings a load
        // error out.
        tiers.GetResult();
    }

    // A sum from 0 to 765 for comparing shades: the sky colour gives 92 + 168 + 224 = 484, the
    // ground 309.
    static int Brightness(std::array<int, 3> c) { return c[0] + c[1] + c[2]; }

    Engine::Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
};

// The tolerance is per channel and inclusive: for a wanted 158, 170 passes and 171 does not.
inline bool Near(std::array<int, 3> c, int r, int g, int b, int tolerance = 12) {
    return std::abs(c[0] - r) <= tolerance && std::abs(c[1] - g) <= tolerance &&
           std::abs(c[2] - b) <= tolerance;
}

}  // namespace PictureTests
