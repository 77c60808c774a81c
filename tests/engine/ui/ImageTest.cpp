// The shapes of filled and sliced images, and native sizes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/ui/ImageGeometry.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using namespace Engine;

TEST(ImageFill, LinearFillsGrowFromTheirOrigin) {
    const Rect bar(0, 0, 100, 20);
    EXPECT_EQ(ImageGeometry::LinearFill(bar, false, 0, 0.25f), Rect(0, 0, 25, 20));
    // From the far end a quarter of 100 is 25, so the fill starts at 100 - 25 = 75. In the
    // vertical case below, half of 20 leaves the upper 10.
    EXPECT_EQ(ImageGeometry::LinearFill(bar, false, 1, 0.25f), Rect(75, 0, 25, 20));
    EXPECT_EQ(ImageGeometry::LinearFill(bar, true, 1, 0.5f), Rect(0, 10, 100, 10));
    EXPECT_EQ(ImageGeometry::LinearFill(bar, false, 0, -0.4f).width, 0.0f)
        << "below empty is empty";
    // Amounts are held between 0 and 1: 1.7 gives the whole bar, as -0.4 gives none of it.
    EXPECT_EQ(ImageGeometry::LinearFill(bar, false, 0, 1.7f), bar);
}

TEST(ImageFill, ARadialFillSweepsClockwiseFromItsOrigin) {
    const Rect dial(0, 0, 100, 100);
    // The outline is the centre, the starting point on the edge, each corner passed and the end
    // point. A quarter from the bottom middle (50, 0) clockwise passes (0, 0) and ends at (0, 50),
    // four points in all.
    auto quarter = ImageGeometry::Radial360(dial, 0, true, 0.25f);
    ASSERT_EQ(quarter.size(), 4u);
    EXPECT_EQ(quarter[0], Vector2(50, 50));
    EXPECT_NEAR(quarter[1].x, 50, 1e-3f);
    EXPECT_NEAR(quarter[1].y, 0, 1e-3f);
    EXPECT_EQ(quarter[2], Vector2(0, 0)) << "the lower-left corner comes first clockwise";
    EXPECT_NEAR(quarter[3].x, 0, 1e-3f);
    EXPECT_NEAR(quarter[3].y, 50, 1e-3f);

    auto counter = ImageGeometry::Radial360(dial, 0, false, 0.25f);
    EXPECT_EQ(counter[2], Vector2(100, 0));
    // Nothing filled gives no outline at all, not a lone centre point.
    EXPECT_TRUE(ImageGeometry::Radial360(dial, 2, true, 0.0f).empty());
    EXPECT_EQ(ImageGeometry::Radial360(dial, 2, true, 1.0f).size(), 7u)
        << "centre, 4 corners, both ends";
}

TEST(ImageSlice, BordersKeepTheirSizeAndShrinkTogetherWhenTooBig) {
    const float border[4] = {10, 10, 10, 10};
    const float uvBorder[4] = {0.25f, 0.25f, 0.25f, 0.25f};
    auto patches =
        ImageGeometry::Sliced(Rect(0, 0, 100, 40), Rect(0, 0, 1, 1), border, uvBorder, true);
    ASSERT_EQ(patches.size(), 9u);
    EXPECT_EQ(patches[0].local, Rect(0, 0, 10, 10));
    // The centre patch is what the borders leave: 100 - 20 = 80 wide and 40 - 20 = 20 high, with 1
    // - 0.5 = 0.5 of the texture each way.
    EXPECT_EQ(patches[4].local, Rect(10, 10, 80, 20));
    EXPECT_EQ(patches[4].uv, Rect(0.25f, 0.25f, 0.5f, 0.5f));
    auto small =
        ImageGeometry::Sliced(Rect(0, 0, 10, 40), Rect(0, 0, 1, 1), border, uvBorder, false);
    EXPECT_EQ(small.size(), 6u) << "no middle column left, and no centre asked for";
    // Two borders of 10 do not fit into a width of 10, so both shrink by half to 5. The height of
    // 40 has room for them, so they stay 10 high there. Two columns by three rows give the six
    // patches.
    EXPECT_EQ(small[0].local, Rect(0, 0, 5, 10));
}

TEST(ImageSlice, AFillClipsTheSlicesAndTheirTextureCoordinates) {
    std::vector<ImagePatch> one{{Rect(0, 0, 100, 10), Rect(0, 0, 1, 1)}};
    auto clipped = ImageGeometry::Clip(one, Rect(0, 0, 30, 10));
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0].local, Rect(0, 0, 30, 10));
    // Cutting 100 down to 30 keeps 0.3 of the texture, so the picture is cut off rather than
    // squeezed.
    EXPECT_NEAR(clipped[0].uv.width, 0.3f, 1e-6f);
}

class ImageSizeTest : public ZembrantTest::UiScene {};

TEST_F(ImageSizeTest, NativeSizeFollowsTheSpritesPixelsPerUnit) {
    Canvas* canvas = MakeCanvas("Canvas", 0, nullptr);
    Image* image = MakeImage(canvas->GetGameObject(), "Icon", {0, 0}, {10, 10});
    auto sprite = std::make_shared<Sprite>();
    // The sprite has no texture; the native size comes from its rect and its pixels per unit
    // alone.
    sprite->rect = Rect(0, 0, 64, 32);
    image->sprite = sprite;
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->SizeDelta(), Vector2(64, 32));
    // The image shares this sprite, so the change reaches it. At 200 pixels per unit, 64 x 32
    // becomes 32 x 16.
    sprite->pixelsPerUnit = 200.0f;
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->SizeDelta(), Vector2(32, 16));
}

}  // namespace
