// The material effects as triangles reach a back end: the wrapped texture
// offset cuts a quad where the texture repeats, the glow adds one lit pass,
// and the shine band lights only the strip it covers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/backend/Graphics.h"
#include "engine/backend/null/NullGraphics.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shading.h"

namespace {

using namespace Engine;

// Keeps every call the context makes.
class RecordingGraphics : public Graphics {
public:
    struct Call {
        const Texture* texture;
        BlendMode blend;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    // The calls in the order they arrived, which is also the order of the passes.
    std::vector<Call> calls;

    void Clear(Color) override {}
    void FillRect(const Rect&, Color) override {}
    Vector2 Size() const override { return {100, 100}; }
    // Copies the vertices and indices, because the caller's arrays need not outlive the call. The
    // texture is kept as a bare pointer, enough to compare identities.
    void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, BlendMode blend) override {
        calls.push_back({texture, blend, std::vector<Vertex>(vertices, vertices + vertexCount),
                         std::vector<int>(indices, indices + indexCount)});
    }
    void SetClipRect(const Rect*) override {}
    std::shared_ptr<Texture> CreateTexture(int, int, std::vector<uint8_t>,
                                           const std::string&) override {
        return nullptr;
    }
    // Throws so that a test which reaches text drawing by mistake fails loudly.
    TextRasterizer& Text() override { throw std::logic_error("no text here"); }
    // Hands out the one grey stand-in it was given.
    const Texture* Greyscale(const Texture&) override { return grey; }
    // Not owned. Left null, it plays a back end that has no grey copy to offer.
    const Texture* grey = nullptr;
    bool ReadPixels(std::vector<uint8_t>&, int&, int&, std::string&) override { return false; }
    bool Draws() const override { return false; }
};

// A 100 x 100 pixel quad over the whole texture.
const Vector2 CORNERS[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
// Both arrays run in the same order: corners 0 and 1 share the left edge, 2 and 3 the right.
// Comparing corner 0 with corner 3 therefore gives the horizontal extent of a piece.
const Vector2 UVS[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// Draws one white quad without a texture and returns the calls it caused. The inner scope destroys
// the context before the calls are read, so a batch sent out only at that point is counted too.
std::vector<RecordingGraphics::Call> Draw(const Shade& shade) {
    RecordingGraphics graphics;
    {
        RenderContext context(graphics);
        context.ShadedQuad(nullptr, CORNERS, UVS, Color::White(), shade);
    }
    return graphics.calls;
}

TEST(MaterialEffectsTest, AnOffsetCutsTheQuadWhereTheTextureRepeats) {
    // The shifted u runs from 0.25 to 1.25 and passes 1 after three quarters of the width, which
    // puts the cut at x 75.
    auto pieces = MaterialEffects::WrapPieces(CORNERS, UVS, {0.25f, 0.0f});
    ASSERT_EQ(pieces.size(), 2u);
    // Left three quarters read 0.25..1, the rest 0..0.25 again.
    EXPECT_FLOAT_EQ(pieces[0].corners[3].x, 75.0f);
    EXPECT_FLOAT_EQ(pieces[0].uvs[0].x, 0.25f);
    EXPECT_FLOAT_EQ(pieces[0].uvs[3].x, 1.0f);
    EXPECT_FLOAT_EQ(pieces[1].corners[0].x, 75.0f);
    EXPECT_FLOAT_EQ(pieces[1].uvs[0].x, 0.0f);
    EXPECT_FLOAT_EQ(pieces[1].uvs[3].x, 0.25f);
    // The offset is horizontal only, so v still spans the full 0..1.
    EXPECT_FLOAT_EQ(pieces[1].uvs[1].y, 1.0f);

    auto whole = MaterialEffects::WrapPieces(CORNERS, UVS, {3.0f, 0.0f});
    ASSERT_EQ(whole.size(), 1u) << "a whole number of turns reads as no offset";
    EXPECT_FLOAT_EQ(whole[0].uvs[3].x, 1.0f);
}

TEST(MaterialEffectsTest, ATextureOffsetSetOnAMaterialCopyLeavesTheOriginalAlone) {
    auto shared = std::make_shared<Material>();
    auto copy = std::make_shared<Material>(*shared);
    Shading::SetTextureOffset(*copy, Shading::MAIN_TEX, {0.5f, 0.0f});

    // Resolve turns a material, and optionally a property block, into the Shade that drawing uses.
    // The copy must show the offset while the material it was copied from shows none.
    EXPECT_FLOAT_EQ(Shading::Resolve(copy.get(), nullptr).uvOffset.x, 0.5f);
    EXPECT_FALSE(Shading::Resolve(shared.get(), nullptr).HasOffset());
    auto calls = Draw(Shading::Resolve(copy.get(), nullptr));
    ASSERT_EQ(calls.size(), 1u) << "both pieces go out in one batch";
    // Two pieces of two triangles with three indices each make 12.
    EXPECT_EQ(calls[0].indices.size(), 12u);
}

TEST(MaterialEffectsTest, AGlowAddsOneLitPassOverTheSprite) {
    Material material;
    material.SetFloat(Shading::GLOW, 0.5f);
    auto calls = Draw(Shading::Resolve(&material, nullptr));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].blend, BlendMode::Alpha);
    // The second pass repeats the sprite with the Flash blend and carries the glow strength, 0.5,
    // in its vertex colour.
    EXPECT_EQ(calls[1].blend, BlendMode::Flash);
    EXPECT_FLOAT_EQ(calls[1].vertices[0].color.r, 0.5f);

    material.SetFloat(Shading::GLOW, 0.0f);
    EXPECT_EQ(Draw(Shading::Resolve(&material, nullptr)).size(), 1u) << "no glow, no pass";
}

TEST(MaterialEffectsTest, AGlowOnARenderersBlockWinsOverItsMaterial) {
    Material material;
    material.SetFloat(Shading::GLOW, 1.0f);
    MaterialPropertyBlock block;
    block.SetFloat(Shading::GLOW, 0.25f);
    // The block holds values for a single renderer, so its 0.25 is taken instead of the material's
    // 1.0; the two are neither added nor multiplied.
    EXPECT_FLOAT_EQ(Shading::Resolve(&material, &block).glow, 0.25f);
}

struct ShineCase {
    float location;
    bool lit;  // whether any part of the band lies on the quad
};

class ShineTest : public ::testing::TestWithParam<ShineCase> {};

// Runs once for each location in the list below. At 0 and at 1 the band lies wholly outside the
// quad, so a sweep starts and ends unseen; at 0.5 it is inside.
TEST_P(ShineTest, TheBandSweepsFromJustLeftOfTheTextureToJustRightOfIt) {
    Shade shade;
    shade.shineLocation = GetParam().location;
    shade.shineWidth = 0.2f;
    shade.shineGlow = 1.0f;
    auto halves = MaterialEffects::ShineBand(CORNERS, UVS, shade, 1.0f);
    EXPECT_EQ(!halves.empty(), GetParam().lit);
    for (const auto& half : halves) {
        for (const Vertex& v : half) {
            // The band must be cut to the quad's 0..100 with a little room for rounding. Colours
            // are checked as well, since a cut has to interpolate them and must not push them out
            // of 0..1.
            EXPECT_GE(v.position.x, -0.01f);
            EXPECT_LE(v.position.x, 100.01f);
            EXPECT_GE(v.color.r, 0.0f);
            EXPECT_LE(v.color.r, 1.0f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, ShineTest,
                         ::testing::Values(ShineCase{0.0f, false}, ShineCase{0.5f, true},
                                           ShineCase{0.1f, true}, ShineCase{1.0f, false}));

TEST(MaterialEffectsTest, TheShineIsBrightestAtTheMiddleOfTheBand) {
    Shade shade;
    shade.shineLocation = 0.5f;
    shade.shineWidth = 0.2f;
    shade.shineGlow = 0.8f;
    auto halves = MaterialEffects::ShineBand(CORNERS, UVS, shade, shade.shineGlow);
    // The light rises from one edge to the middle and falls to the other. Vertex colours blend
    // linearly across a triangle, so the peak needs vertices of its own and the band comes as two
    // halves.
    ASSERT_EQ(halves.size(), 2u);
    // Each starts at the opposite extreme, so the first vertices replace them.
    float brightest = 0.0f;
    float darkest = 1.0f;
    for (const auto& half : halves) {
        for (const Vertex& v : half) {
            brightest = std::max(brightest, v.color.r);
            darkest = std::min(darkest, v.color.r);
        }
    }
    EXPECT_FLOAT_EQ(brightest, 0.8f);
    EXPECT_FLOAT_EQ(darkest, 0.0f);

    // Zero width must give no geometry at all, even though the location is still in the middle of
    // the quad.
    shade.shineWidth = 0.0f;
    EXPECT_TRUE(MaterialEffects::ShineBand(CORNERS, UVS, shade, 1.0f).empty())
        << "the end of a sweep writes a zero width";
}

TEST(MaterialEffectsTest, TheGreyHueDrawsTheGreyCopyInTheGreyOfItsColour) {
    Material material;
    material.shader = Shading::GREY_HUE_SHADER;
    material.SetColor(Shading::COLOR, Color(0.5f, 0.5f, 0.5f, 1.0f));
    Shade shade = Shading::Resolve(&material, nullptr);
    ASSERT_TRUE(shade.grey);
    // Only the addresses of these two matter: they tell which texture the context handed to the
    // back end.
    Texture original;
    Texture grey;
    RecordingGraphics graphics;
    graphics.grey = &grey;
    {
        RenderContext context(graphics);
        // The two quads use different textures, so they arrive as two separate calls.
        context.ShadedQuad(&original, CORNERS, UVS, Color(1, 0, 0, 1), shade);
        context.ShadedQuad(nullptr, CORNERS, UVS, Color(0, 1, 0, 0.5f), shade);
    }
    ASSERT_EQ(graphics.calls.size(), 2u);
    EXPECT_EQ(graphics.calls[0].texture, &grey);
    Color red = graphics.calls[0].vertices[0].color;
    // Pure red has a grey of 0.299, and the tint of 0.5 halves it to about 0.15.
    EXPECT_NEAR(red.r, 0.299f * 0.5f, 1e-4f) << "the grey of red, then the material's tint";
    EXPECT_FLOAT_EQ(red.r, red.g);
    EXPECT_FLOAT_EQ(red.g, red.b);
    Color green = graphics.calls[1].vertices[0].color;
    // Without a texture there is nothing to swap, so the grey comes from the vertex colour alone:
    // 0.587 * 0.5 is about 0.29. Alpha stays out of the grey sum and keeps its 0.5.
    EXPECT_NEAR(green.g, 0.587f * 0.5f, 1e-4f) << "plain colour turns grey too";
    EXPECT_FLOAT_EQ(green.a, 0.5f);

    graphics.calls.clear();
    // From here Greyscale returns null, and the context has to fall back to the texture it was
    // given.
    graphics.grey = nullptr;
    {
        RenderContext context(graphics);
        context.ShadedQuad(&original, CORNERS, UVS, Color::White(), shade);
    }
    ASSERT_EQ(graphics.calls.size(), 1u);
    EXPECT_EQ(graphics.calls[0].texture, &original) << "a texture without grey copy still draws";
}

TEST(MaterialEffectsTest, TheHeadlessGreyCopyHoldsTheLuminanceOfEachPixelAndItsAlpha) {
    NullGraphics graphics({100, 100});
    auto texture = graphics.CreateTexture(2, 1, {255, 0, 0, 255, 10, 200, 30, 128}, "two pixels");
    const Texture* grey = graphics.Greyscale(*texture);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->Width(), 2);
    // The second pixel gives 0.299 * 10 + 0.587 * 200 + 0.114 * 30 = 123.8, stored as 124, with
    // its alpha of 128 carried over. The bytes are compared exactly, so a change in the weights or
    // the rounding shows up here.
    EXPECT_EQ(grey->pixels, (std::vector<uint8_t>{77, 77, 77, 255, 124, 124, 124, 128}));
    EXPECT_EQ(graphics.Greyscale(*texture), grey) << "made once per texture";
    EXPECT_EQ(texture->pixels[0], 255) << "the original keeps its colours";

    // A texture freed and another made in its place gets a copy of its own.
    texture.reset();
    // The new texture may land at the address just freed, where a cache matching on the address
    // alone would return the old two-pixel copy.
    auto next = graphics.CreateTexture(1, 1, {0, 0, 255, 255}, "blue");
    const Texture* blue = graphics.Greyscale(*next);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->pixels, (std::vector<uint8_t>{29, 29, 29, 255}));
}

}  // namespace
