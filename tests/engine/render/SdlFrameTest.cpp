// A frame drawn by the SDL back end (offscreen video, software renderer):
// the colours at a few pixels show that sprites, materials, canvases and
// texts really reach the picture, in the right order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/backend/Graphics.h"
#include "engine/render/Camera.h"
#include "engine/render/Shading.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using namespace Engine;

// The channels are int rather than uint8_t, which a stream would print as a character instead of a
// number in a failure message.
struct Rgb {
    int r, g, b;
};

class SdlFrameTest : public ZembrantTest::UiScene {
protected:
    void Configure(RuntimeConfig& config) override { ZembrantTest::UseOffscreenWindow(config); }

    // Builds 16 pixels of four bytes each, 64 bytes for a 4 x 4 texture. The cast cuts fractions
    // off, so 0.5 would become 127; the colours used with it here are 0 or 1 in every channel and
    // come out exactly as 0 or 255.
    std::shared_ptr<Engine::Sprite> SolidSprite(Color c) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < 16; ++i) {
            for (float v : {c.r, c.g, c.b, c.a})
                rgba.push_back(static_cast<uint8_t>(v * 255.0f));
        }
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->texture = Runtime::GetBackend().GetGraphics()->CreateTexture(4, 4, rgba, "solid");
        sprite->rect = Rect(0, 0, 4, 4);
        // Four pixels at four pixels per unit make the sprite one unit wide and high, which is 96
        // pixels in the picture these tests read.
        sprite->pixelsPerUnit = 4.0f;  // one world unit
        return sprite;
    }

    SpriteRenderer* Place(const char* name, Color c, Vector2 at, int order) {
        auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        r->sprite = SolidSprite(c);
        r->sortingOrder = order;
        r->GetTransform()->SetPosition({at.x, at.y, 0});
        return r;
    }

    // Runs one frame, then copies the picture into pixels, width and height. It must come before
    // At or BrightPixels, which only read what it left there.
    void Capture() {
        Step();
        std::string error;
        ASSERT_TRUE(Runtime::GetBackend().GetGraphics()->ReadPixels(pixels, width, height, error))
            << error;
    }

    // x, y in game-view pixels from the bottom-left.
    Rgb At(int x, int y) const {
        // Rows are stored from the top, so y is flipped. In a 540 x 960 picture At(10, 10) reads
        // row 949: (949 * 540 + 10) * 4 = 2049880 is the offset of its red byte. x and y must lie
        // inside the picture, since no bounds are checked here.
        size_t at = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
                     static_cast<size_t>(x)) *
                    4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }

    // Counts pixels with all three channels above 160. The box is half open: x1 and y1 are left
    // out, so 70 to 470 is exactly 400 columns. Dim pixels, such as the soft edges of letters, do
    // not count.
    int BrightPixels(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Rgb p = At(x, y);
                n += (p.r > 160 && p.g > 160 && p.b > 160) ? 1 : 0;
            }
        }
        return n;
    }

    // Four bytes a pixel in the order red, green, blue, alpha, row after row from the top of the
    // picture.
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
};

// Lets each channel differ by up to 3, so that rounding in the renderer does not matter: an
// expected 51 accepts 48 to 54.
MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Rgb; without it a failure would show raw bytes.
void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

TEST_F(SdlFrameTest, SpritesCanvasesAndMaterialsDrawInOrder) {
    Camera* camera = MakeCamera();
    camera->backgroundColor = Color(0, 0, 1, 1);
    // 5 units of half height: 96 pixels a unit, the world's origin at (270, 480).
    Place("red", Color(1, 0, 0, 1), {0, 0}, 0);
    // Red spans x 222 to 318 and green, half a unit to the right, 270 to 366. So x = 250 sees red
    // alone, 300 lies in the overlap where the order decides, and 360 sees green alone.
    Place("green", Color(0, 1, 0, 1), {0.5f, 0}, 1);
    SpriteRenderer* hit = Place("hit", Color(1, 0, 0, 1), {0, 3}, 0);
    auto flash = std::make_shared<Material>();
    flash->shader = Shading::HIT_EFFECT_SHADER;
    hit->sharedMaterial = flash;
    MaterialPropertyBlock block;
    // The blend is set in this renderer's property block, while the shared material names only the
    // shader. At full blend the red sprite is expected to turn white.
    block.SetFloat(Shading::HIT_EFFECT_BLEND, 1.0f);
    hit->SetPropertyBlock(block);

    Canvas* canvas = MakeCanvas("Canvas", 0, camera);
    // Over the red sprite's left part, in reference units from the canvas centre.
    MakeImage(canvas->GetGameObject(), "Badge", {-160, 0}, {80, 80}, Color(1, 1, 0, 1));
    Capture();

    EXPECT_THAT(At(10, 10), IsRgb(0, 0, 255)) << "background";
    EXPECT_THAT(At(250, 470), IsRgb(255, 0, 0)) << "red sprite";
    EXPECT_THAT(At(300, 470), IsRgb(0, 255, 0)) << "green over red: higher order";
    EXPECT_THAT(At(360, 470), IsRgb(0, 255, 0)) << "green alone";
    // Three units up at 96 pixels a unit is 288, so this reads the middle of the flashing sprite
    // at y = 768.
    EXPECT_THAT(At(270, 480 + 3 * 96), IsRgb(255, 255, 255)) << "hit flash at full blend";
    EXPECT_THAT(At(190, 480), IsRgb(255, 255, 0)) << "the canvas draws over the world";
    // The badge is 40 pixels wide around x = 190, from 170 to 210, so x = 140 lies to its left and
    // shows the background again.
    EXPECT_THAT(At(140, 480), IsRgb(0, 0, 255));
}

// Left half red, right half blue, four pixels square.
std::shared_ptr<Engine::Sprite> TwoColourSprite() {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Columns 0 and 1 are red, 2 and 3 blue. Stretched over an image 200 pixels wide, the
            // seam falls in its middle, and the tests sample 70 pixels away from it on either
            // side.
            bool left = x < 2;
            for (int v : {left ? 255 : 0, 0, left ? 0 : 255, 255})
                rgba.push_back(static_cast<uint8_t>(v));
        }
    }
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->texture = Runtime::GetBackend().GetGraphics()->CreateTexture(4, 4, rgba, "halves");
    sprite->rect = Rect(0, 0, 4, 4);
    return sprite;
}

TEST_F(SdlFrameTest, GlowShineAndAScrolledTextureReachThePicture) {
    Camera* camera = MakeCamera();
    camera->backgroundColor = Color(0, 0, 0, 1);
    Canvas* canvas = MakeCanvas("Canvas", 0, camera);
    GameObject* root = canvas->GetGameObject();
    // Each image 400 x 200 reference units: 200 x 100 pixels.
    Image* glowing = MakeImage(root, "Glow", {0, 600}, {400, 200}, Color(0.2f, 0.2f, 0.2f, 1));
    // This material names no shader; only the glow value is set on it. The image's grey is 0.2 *
    // 255 = 51, so a white pixel at its centre, y = 480 + 300, comes from the glow.
    glowing->material = std::make_shared<Material>();
    glowing->material->SetFloat(Shading::GLOW, 1.0f);
    Image* shining = MakeImage(root, "Shine", {0, 0}, {400, 200}, Color(0.2f, 0.2f, 0.2f, 1));
    shining->material = std::make_shared<Material>();
    // The image spans x 170 to 370. The samples at 180 and 360 are 0.05 and 0.95 of the way
    // across, far from a band of width 0.2 at 0.5, and keep the plain grey of 51.
    shining->material->SetFloat(Shading::SHINE_LOCATION, 0.5f);
    shining->material->SetFloat(Shading::SHINE_WIDTH, 0.2f);
    shining->material->SetFloat(Shading::SHINE_GLOW, 1.0f);
    Image* scrolled = MakeImage(root, "Scrolled", {0, -600}, {400, 200});
    scrolled->sprite = TwoColourSprite();
    scrolled->material = std::make_shared<Material>();
    // Half a texture is added to u. At x = 200 u is 0.15 and becomes 0.65, in the blue half; at x
    // = 340 it is 0.85 and becomes 1.35, which has to wrap round to 0.35 to give red.
    Shading::SetTextureOffset(*scrolled->material, Shading::MAIN_TEX, {0.5f, 0.0f});
    Capture();

    EXPECT_THAT(At(270, 780), IsRgb(255, 255, 255)) << "full glow lights the grey image";
    // The band's middle crosses the image's middle row at the image's centre.
    EXPECT_GT(At(270 + 7, 480).r, 200) << "inside the band";
    EXPECT_THAT(At(180, 480), IsRgb(51, 51, 51)) << "left of the band";
    EXPECT_THAT(At(360, 480), IsRgb(51, 51, 51)) << "right of the band";
    EXPECT_THAT(At(200, 180), IsRgb(0, 0, 255)) << "half a turn brings the blue half left";
    EXPECT_THAT(At(340, 180), IsRgb(255, 0, 0));
}

TEST_F(SdlFrameTest, TheGreyHueTurnsMadeAndLoadedTexturesGrey) {
    Camera* camera = MakeCamera();
    camera->backgroundColor = Color(0, 0, 0, 1);
    Canvas* canvas = MakeCanvas("Canvas", 0, camera);
    GameObject* root = canvas->GetGameObject();
    // One material serves three images with different contents: a texture with its pixels at hand,
    // one without them, and a plain colour.
    auto grey = std::make_shared<Material>();
    grey->shader = Shading::GREY_HUE_SHADER;
    Image* made = MakeImage(root, "Made", {0, 400}, {400, 200});
    made->sprite = TwoColourSprite();
    made->material = grey;
    // A texture that lives only on the renderer, as one loaded from a file.
    Image* loaded = MakeImage(root, "Loaded", {0, 0}, {400, 200});
    loaded->sprite = TwoColourSprite();
    // Cleared after CreateTexture was given the bytes and before the frame is drawn, so the grey
    // picture cannot be made from this copy.
    loaded->sprite->texture->pixels.clear();
    loaded->material = grey;
    Image* plain = MakeImage(root, "Plain", {0, -400}, {400, 200}, Color(0, 1, 0, 1));
    plain->material = grey;
    Image* untouched = MakeImage(root, "Untouched", {0, -800}, {400, 200});
    untouched->sprite = TwoColourSprite();
    Capture();

    // The expected greys match the usual luma weights: 0.299 * 255 is about 76 for red, 0.587 *
    // 255 about 150 for green and 0.114 * 255 about 29 for blue. A plain average would give 85 for
    // all three.
    EXPECT_THAT(At(200, 680), IsRgb(76, 76, 76)) << "red as grey";
    EXPECT_THAT(At(340, 680), IsRgb(29, 29, 29)) << "blue as grey";
    EXPECT_THAT(At(200, 480), IsRgb(76, 76, 76)) << "read back from the renderer";
    EXPECT_THAT(At(340, 480), IsRgb(29, 29, 29));
    EXPECT_THAT(At(270, 280), IsRgb(150, 150, 150)) << "a plain colour as grey";
    EXPECT_THAT(At(200, 80), IsRgb(255, 0, 0)) << "without the material nothing changes";
}

TEST_F(SdlFrameTest, TextsInBothLanguagesAreDrawnWithTheirFonts) {
    Canvas* canvas = MakeCanvas("Canvas", 0, nullptr);
    // Black over the whole canvas, so that the bright pixels counted later can only come from the
    // texts.
    MakeImage(canvas->GetGameObject(), "Back", {0, 0}, {1080, 1920}, Color(0, 0, 0, 1));
    // The canvas is drawn at half scale, so a box at y = 300 is centred 150 pixels above the
    // middle, at 630, and reaches from 590 to 670.
    auto makeText = [&](const char* name, const char* content, float y) {
        GameObject* go = MakeRect(canvas->GetGameObject(), name, {0, y}, {800, 160});
        auto* text = go->AddComponent<Text>();
        text->text = content;
        text->fontSize = 100;
        text->alignment = TextAlignment::Center;
        return text;
    };
    Text* english = makeText("English", "Victory", 300);
    Text* chinese = makeText("Chinese", "<b>勝利</b>", -300);
    Capture();

    // Each text's box (400 x 80 pixels) holds lit pixels; the space between them none.
    EXPECT_GT(BrightPixels(70, 590, 470, 670), 400);
    EXPECT_GT(BrightPixels(70, 290, 470, 370), 400);
    EXPECT_EQ(BrightPixels(70, 440, 470, 520), 0);
    // The layout is read after Capture, when the frame has drawn the text. One run is expected
    // because the tags enclose the whole content and both ideographs use the same font.
    const auto& runs = chinese->CurrentLayout().runs;
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].face.file, Fonts::NOTO_SANS_CJK) << "ideographs come from the CJK font";
    ASSERT_FALSE(english->CurrentLayout().runs.empty());
    EXPECT_EQ(english->CurrentLayout().runs[0].face.file, Fonts::DEJAVU_SANS);
}

}  // namespace
