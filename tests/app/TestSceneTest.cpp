// The whole presentation layer at once: a scene built from a template
// (camera, canvas, sliced button, texts in both languages, an animated
// sprite) drawn offscreen by the SDL back end, and a script pressing the
// button by name and taking a screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/ScriptRunner.h"
#include "engine/assets/Assets.h"
#include "engine/backend/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using namespace Engine;

class TestSceneTest : public ZembrantTest::UiScene {
protected:
    void Configure(RuntimeConfig& config) override {
        ZembrantTest::UseOffscreenWindow(config);
        config.contentRoots = {ZembrantTest::BinaryDir() / "content",
                               ZembrantTest::FixturesDir() / "ui"};
    }

    void Capture() {
        std::string error;
        ASSERT_TRUE(Runtime::GetBackend().GetGraphics()->ReadPixels(pixels, width, height, error))
            << error;
    }

    // Channels of a pixel (x, y from the bottom-left).
    std::array<int, 3> At(int x, int y) const {
        size_t at = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
                     static_cast<size_t>(x)) *
                    4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }

    int LitPixels(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += At(x, y)[0] > 200 && At(x, y)[1] > 200 ? 1 : 0;
        return n;
    }

    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
};

bool Near(std::array<int, 3> c, int r, int g, int b) {
    return std::abs(c[0] - r) <= 6 && std::abs(c[1] - g) <= 6 && std::abs(c[2] - b) <= 6;
}

TEST_F(TestSceneTest, ATemplateSceneRendersAndAScriptPressesItsButton) {
    ASSERT_NE(Assets::Instantiate("Scene.Test"), nullptr);
    auto* play = World::Find("TestScene/Canvas/Play")->GetComponent<Button>();
    ASSERT_NE(play, nullptr);
    int clicks = 0;
    play->onClick.AddListener([&] { ++clicks; });
    World::Find("TestScene/Hero")->GetTransform()->SetPosition({0, -2, 0});
    Step(30);  // half the blink: the hero is tinted red
    Capture();

    EXPECT_TRUE(Near(At(5, 5), 0x20, 0x30, 0x40)) << "the camera's background";
    // The button (560 x 180 units, 280 x 90 pixels) 640 units below the centre.
    EXPECT_TRUE(Near(At(150, 160), 0xF5, 0xB3, 0x31)) << "the sliced button's face";
    EXPECT_GT(LitPixels(70, 790, 470, 870), 500) << "the English title";
    EXPECT_GT(LitPixels(70, 700, 470, 780), 300) << "the Chinese subtitle";
    Color tint = World::Find("TestScene/Hero")->GetComponent<SpriteRenderer>()->color;
    EXPECT_LT(tint.g, 0.5f) << "the animator drives the sprite's colour";
    auto hero = At(270, 350);
    EXPECT_FALSE(Near(hero, 0x20, 0x30, 0x40)) << "the hero is drawn";
    auto* subtitle = World::Find("TestScene/Canvas/Subtitle")->GetComponent<Text>();
    ASSERT_FALSE(subtitle->CurrentLayout().runs.empty());
    EXPECT_NE(subtitle->CurrentLayout().runs[0].face.file.find("NotoSansCJK"), std::string::npos);

    ZembrantTest::TempDir shots;
    std::string shot = (shots.Path() / "scene.png").string();
    auto script = Zembrant::ParseScript(
        "tap-object TestScene/Canvas/Play\nwait 1\nscreenshot " + shot + "\nquit", "scene.txt",
        true);
    ASSERT_TRUE(script.error.empty()) << script.error;
    Zembrant::ScriptRunner runner(script.commands, "scene.txt");
    Zembrant::ScriptRunner::State state;
    int frames = 0;
    while ((state = runner.BeforeFrame()) == Zembrant::ScriptRunner::State::Running &&
           frames++ < 20)
        Step();
    EXPECT_EQ(state, Zembrant::ScriptRunner::State::Quit) << runner.Error();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
