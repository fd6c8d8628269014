/*
 * Changes the screen size and checks which side the canvas scaler matches: height on screens wider
 * than the reference aspect, width otherwise. The adapter notices a new size in the next frame.
 */
#include "shared/ui/screen_audo_change.h"

#include "controls_fixture.h"

namespace rumbler::test {
namespace {

class ScreenAudoChangeTest : public ControlsFixture {
  protected:
    CanvasScaler& scaler = *canvas->GetComponent<CanvasScaler>();
    ScreenAudoChange& adapter = canvas->AddComponent<ScreenAudoChange>();

    void ScreenOf(Vec2 size) {
        engine.input.SetScreenSize(size);
        Frame();
    }
};

TEST_F(ScreenAudoChangeTest, MatchesByWidthAtTheReferenceAspectAndFollowsSizeChanges) {
    // Starts from a value that is neither answer, so the 0 below must come from the adapter.
    scaler.matchWidthOrHeight = 0.5f;
    Frame();
    EXPECT_FALSE(scaler.matchByAspect);
    EXPECT_FLOAT_EQ(adapter.screen, 1920.f / 1080.f);
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 0) << "exactly the reference aspect matches width";

    ScreenOf({2400, 1080});
    // 2400 / 1080 is about 2.22, above the reference 1.78, so height decides and the scale is 1080
    // / 1080 = 1.
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 1);
    EXPECT_EQ(adapter.oldscreen, (Vec2{2400, 1080}));
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 1);

    ScreenOf({1080, 2400});  // rotated
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 0);
    EXPECT_FLOAT_EQ(adapter.rescreen, 1080.f / 2400.f);
}

}  // namespace
}  // namespace rumbler::test
