/*
 * Draws small scenes into an offscreen display and compares single pixels with the colours
 * expected there. Most tests add squares or sprites to the engine's world, run one frame and read
 * the result with Pixel. The expected places follow from a view 10 units high: on the 108-pixel
 * frame a unit is 10.8 pixels and the middle is (96, 54). Other tests read the render statistics,
 * the device's copied bytes or the art library's counters, which show how much work a frame took.
 */
#include "platform/render/render_system.h"

#include "offscreen_fixture.h"
#include "platform/render/art_library.h"
#include "platform/render/render_device.h"
#include "platform/render/sorting_offset.h"
#include "platform/render/sprite_mask.h"

namespace rumbler {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST_F(OffscreenScene, SpritesDrawBySortingOrderThenFartherZFirstThenCreation) {
    struct Case {
        int orderA;
        float zA;
        int orderB;
        float zB;
        Color top;
    };
    // The first two cases differ in order alone, and the higher order ends on top. The next two
    // differ in z: with 5 against 1 the square at 5 is drawn first and the one at 1 covers it. In
    // the last case all is equal, so green, created second, wins.
    for (const Case& c : {Case{1, 0, 0, 0, kRed}, Case{0, 0, 1, 0, kGreen}, Case{0, 5, 0, 1, kGreen},
                          Case{0, 1, 0, 5, kRed}, Case{0, 0, 0, 0, kGreen}}) {
        auto& a = AddSquare(kRed, {0, 0, c.zA}, c.orderA);
        auto& b = AddSquare(kGreen, {0, 0, c.zB}, c.orderB);
        engine.RunFrame(1.0 / 60);
        ExpectColorNear(Pixel(96, 54), c.top);
        // Both squares must be gone before the next case, or they would take part in its sorting
        // at the same pixel.
        Destroy(&a.gameObject());
        Destroy(&b.gameObject());
        engine.RunFrame(1.0 / 60);
    }
}

TEST_F(OffscreenScene, OneUnitAtOrthographicSizeFiveIsATenthOfTheHeight) {
    // The height of 1080 pixels shows 10 units, so one unit is 108 pixels, a whole number that is
    // easy to count.
    display = std::make_unique<OffscreenDisplay>(engine, 1920, 1080);
    AddSquare(kBlue, {0, 0, 0});
    engine.RunFrame(1.0 / 60);
    int covered = 0;
    for (int x = 0; x < 1920; ++x) covered += Pixel(x, 540).b > 0.5f;
    EXPECT_NEAR(covered, 108, 1);
    EXPECT_EQ(camera.WorldToScreenPoint({1, 0, 0}).x, 960 + 108);
}

TEST_F(OffscreenScene, MaskedSpriteShowsOnlyInsideTheMask) {
    auto& masked = AddSquare(kRed, {0, 0, 0});
    // The sprite spans -2 to 2 units and the mask, centred at 1, spans 0 to 2. The two pixels read
    // below lie 11 pixels, about one unit, to either side of the middle, so only the right one is
    // inside both.
    masked.gameObject().transform().SetLocalScale({4, 4, 1});
    masked.maskInteraction = MaskInteraction::VisibleInsideMask;
    auto& mask = engine.world.CreateObject("Mask");
    mask.transform().SetLocalPosition({1, 0, 0});
    mask.AddComponent<SpriteMask>().sprite = "engine/window";  // 2 x 2 units
    engine.RunFrame(1.0 / 60);
    ExpectColorNear(Pixel(96 + 11, 54), kRed);            // inside both
    ExpectColorNear(Pixel(96 - 11, 54), Color::Black());  // in the sprite, outside the mask
}

TEST_F(OffscreenScene, CameraRendersIntoItsTargetTextureAndReadsItBack) {
    AddSquare(kGreen, {0, 0, 0});
    auto target = std::make_shared<RenderTexture>(64, 64);
    camera.targetTexture = target;
    camera.backgroundColor = kBlue;
    // Draws at once, without a frame of the engine. ReadPixels has to follow before GetPixel can
    // see the result. At 64 pixels for 10 units the square is about 6 pixels wide, so the corner
    // shows the background.
    camera.Render();
    target->ReadPixels();
    ExpectColorNear(target->GetPixel(32, 32), kGreen);
    ExpectColorNear(target->GetPixel(1, 1), kBlue);
}

TEST_F(OffscreenScene, TurnedSpriteCoversItsDiamondAndNotTheCornersAround) {
    auto& square = AddSquare(kRed, {0, 0, 0});
    square.transform().SetLocalScale({4, 4, 1});  // 43 pixels a side
    square.transform().SetLocalRotation(45);
    engine.RunFrame(1.0 / 60);
    ExpectColorNear(Pixel(96, 54), kRed);
    // An unturned square reaches only 21.6 pixels from the middle, so red at 26 shows that the
    // rotation took effect.
    ExpectColorNear(Pixel(96 + 26, 54), kRed);                 // the corner of the diamond reaches 30 pixels out
    ExpectColorNear(Pixel(96 + 19, 54 + 19), Color::Black());  // the unturned square's corner
}

TEST_F(OffscreenScene, APictureFarLargerThanTheScreenShowsItsVisiblePartInPlace) {
    // 200 × 100 texels, red on the left half and blue on the right, scaled to 2,160 × 1,080
    // pixels, with the halves meeting 2 units right of the middle (22 pixels): too large for a
    // copy of the whole, so only what shows is copied.
    auto picture = std::make_shared<Texture>(200, 100, kBlue);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) picture->SetPixel(x, y, kRed);
    // Flipping swaps the colours, and moving the sheet to -2 puts the seam at 96 - 22 = 74 instead
    // of 118.
    for (const bool flip : {false, true}) {
        auto& sheet = engine.world.CreateObject("Sheet").AddComponent<SpriteRenderer>();
        sheet.SetSprite(Sprite::FromTexture(picture));
        sheet.flipX = flip;
        sheet.transform().SetLocalPosition({flip ? -2.f : 2.f, 0, 0});
        sheet.transform().SetLocalScale({100, 100, 1});
        engine.RunFrame(1.0 / 60);
        const Color left = flip ? kBlue : kRed, right = flip ? kRed : kBlue;
        const int edge = flip ? 96 - 22 : 96 + 22;
        // The bottom, middle and top rows of the frame. A texel is 10.8 pixels wide at this scale,
        // so 12 pixels from the seam is clear of any blending between the two colours.
        for (const int y : {0, 54, 107}) {
            ExpectColorNear(Pixel(0, y), left);
            ExpectColorNear(Pixel(edge - 12, y), left);
            ExpectColorNear(Pixel(edge + 12, y), right);
            ExpectColorNear(Pixel(191, y), right);
        }
        const RenderDevice* device = display->device();
        ASSERT_NE(device, nullptr);
        EXPECT_GT(device->copyBytes(), 0u);
        // At 4 bytes a pixel the whole scaled picture would take 2,160 × 1,080 × 4, about 9.3
        // million bytes, well over this limit of 4 MiB, while a full 192 × 108 frame takes only
        // 82,944.
        EXPECT_LT(device->copyBytes(), size_t(4) << 20) << "only the part on screen is copied";
        // The first sheet must not lie under or over the flipped one in the second round.
        sheet.gameObject().SetActive(false);
    }
}

TEST_F(OffscreenScene, ASortingOffsetRaisesEverySpriteBelowItsObject) {
    AddSquare(kRed, {0, 0, 0}, 5);
    auto& figure = engine.world.CreateObject("Figure");
    auto& offset = figure.AddComponent<SortingOffset>();
    AddSquare(kGreen, {0, 0, 0}, 0).transform().SetParent(&figure.transform());
    // The green square has order 0 of its own, so an offset of 0 leaves it below red's 5 and an
    // offset of 10 lifts it above.
    for (int raise : {0, 10}) {
        offset.offset = raise;
        engine.RunFrame(1.0 / 60);
        ExpectColorNear(Pixel(96, 54), raise > 5 ? kGreen : kRed);
    }
}

// A window drawing in memory swaps its frame and device when its size changes.
TEST_F(OffscreenScene, ANewDeviceDrawsTheSameSceneAfterTheOldOneWent) {
    AddSquare(kRed, {0, 0, 0});
    engine.RunFrame(1.0 / 60);
    // The new display is built before the assignment destroys the old one, so for a moment both
    // exist on the same engine.
    display = std::make_unique<OffscreenDisplay>(engine, 384, 216);
    engine.RunFrame(1.0 / 60);
    ExpectColorNear(Pixel(192, 108), kRed);
    ExpectColorNear(Pixel(192 + 30, 108), Color::Black());
}

TEST_F(OffscreenScene, OffScreenSpritesAreCulled) {
    AddSquare(kRed, {0, 0, 0});
    // The view reaches about 8.9 units to either side, so a square at 50 is far outside it.
    AddSquare(kRed, {50, 0, 0});
    engine.RunFrame(1.0 / 60);
    auto& stats = engine.System<RenderSystem>().lastFrame();
    EXPECT_EQ(stats.drawn, 1);
    EXPECT_EQ(stats.culled, 1);
}

TEST_F(OffscreenScene, ArtIsRasterisedOnceAtTheSizeItIsFirstShownAndUnseenArtStaysSmall) {
    ArtLibrary& art = ArtLibrary::Get();
    // The library is shared, so art loaded earlier could otherwise be found here and hide the work
    // this test counts.
    art.Clear();
    auto add = [&](const char* name, float alpha) -> SpriteRenderer& {
        auto& o = engine.world.CreateObject(name);
        o.transform().SetLocalScale({30, 30, 1});  // 2-unit art, 648 pixels wide at 10.8 pixels a unit
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = name;
        r.color.a = alpha;
        return r;
    };
    SpriteRenderer& shown = add("engine/sun", 1);
    SpriteRenderer& unseen = add("engine/car", 0);
    engine.RunFrame(1.0 / 60);
    // A raster may be made or read from a disk cache, depending on earlier runs, so the test
    // counts both together.
    EXPECT_EQ(art.rasterisations() + art.diskReads(), 2);  // no authored-size sun first
    EXPECT_GE(shown.currentSprite().texture->width(), 648);
    EXPECT_LT(unseen.currentSprite().texture->width(), 648);
    art.Clear();
}

}  // namespace
}  // namespace rumbler
