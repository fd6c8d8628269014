// The level HUD built from its template: the parts the controller looks for, the starting state
// of the panels and a scripted press travelling through the UI event system to the driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "level/hud/game_canvas_controller.h"
#include "level/hud/touch_tablet.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/scene/content_library.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shared/ui/canvas_button.h"
#include "shared/ui/change_cn_or_en.h"
#include "shared/ui/main_button.h"
#include "shared/ui/screen_audo_change.h"
#include "vehicle/driver/driver_fixture.h"
#include "vehicle/driver/driver_input.h"

namespace rumbler::test {
namespace {

// Both the size given to the input system and the size the placement checks measure against; the
// two have to agree.
constexpr Vec2 kScreen{1920, 1080};

// Notes the driver's jump and grab after the HUD has written them, before the frame ends.
struct DriverInputProbe : Component {
    // One entry is added per frame, so back() is the frame that has just run.
    std::vector<bool> jumps, grabs;
    void LateUpdate() override {
        auto& input = Engine::Current().System<TouchDriverInput>();
        jumps.push_back(input.jump);
        grabs.push_back(input.grab);
    }
};

// Visits a parent before its children and doesn't look at whether an object is active, so the
// contents of hidden panels are reached too.
void ForEachObject(GameObject& root, const std::function<void(GameObject&)>& visit) {
    visit(root);
    for (const auto& child : root.transform().children()) ForEachObject(*child, visit);
}

// Instantiates the real template in a fresh engine. Nothing exists until Build, because the screen
// size and the dev option have to be set before the HUD's first frame; Part and hud() therefore
// need Build first.
class GameCanvasTemplate : public ::testing::Test {
  protected:
    Engine engine;
    FreshGameState fresh{engine};
    GameObject* canvas = nullptr;

    void Build(bool dev) {
        engine.input.SetScreenSize(kScreen);
        engine.options.dev = dev;
        canvas = Templates::Instantiate("Prefab/Level/GameCanvas");
        ASSERT_NE(canvas, nullptr);
        Frame();
    }
    void Frame() { engine.RunFrame(1.0 / 60); }
    // A missing path is recorded as a failure and the canvas is returned in its place, so the
    // caller can go on to the remaining paths without touching null.
    GameObject& Part(const std::string& path) const {
        GameObject* part = canvas->Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part ? *part : *canvas;
    }
    GameCanvasController& hud() const { return *canvas->GetComponent<GameCanvasController>(); }
};

TEST_F(GameCanvasTemplate, HoldsEveryPartTheControllerLooksFor) {
    Build(false);
    // The unary plus turns each captureless lambda into a plain function pointer; without it the
    // lambdas have different types and can't share one list.
    for (auto* has : {+[](GameObject& o) { return o.GetComponent<Canvas>() != nullptr; },
                      +[](GameObject& o) { return o.GetComponent<CanvasScaler>() != nullptr; },
                      +[](GameObject& o) { return o.GetComponent<ScreenAudoChange>() != nullptr; },
                      +[](GameObject& o) { return o.GetComponent<GraphicRaycaster>() != nullptr; },
                      +[](GameObject& o) { return o.GetComponent<GameCanvasController>() != nullptr; }})
        EXPECT_TRUE(has(*canvas));
    // Instantiating the template alone must make its controller the current one.
    EXPECT_EQ(GameCanvasController::Main, &hud());

    for (const char* path : {"BackBtn", "helpBtn", "winBtn", "BackMenuPlane/Tip/Yes", "BackMenuPlane/Tip/No",
                             "LosePlane/Tip/Yes", "LosePlane/Tip/No", "IsLosePlane/Reset", "GameWinPlane/BackBtn"})
        EXPECT_NE(Part(path).GetComponent<CanvasButton>(), nullptr) << path;
    for (const char* path : {"操作按键/跳", "操作按键/抓", "操作按键/放大", "操作按键/缩小"})
        EXPECT_NE(Part(path).GetComponent<MainButton>(), nullptr) << path;
    EXPECT_NE(Part("GameWinPlane/Light").GetComponent<Image>(), nullptr);

    GameCanvasController& c = hud();
    // Comparing addresses proves that the controller found this very pad and not merely some
    // tablet.
    EXPECT_EQ(c.touchTablet.get(), Part("操作按键/方向盘").GetComponent<TouchTablet>());
    // Fatal, because the next line reads through the pointer.
    ASSERT_TRUE(c.touchTablet);
    EXPECT_TRUE(c.touchTablet->arrows) << "the pad's arrow 方向指引";
    EXPECT_EQ(c.getKeys.size(), 2u);
    EXPECT_TRUE(c.backMenuBtn && c.backMenuPlane && c.losePlane && c.isLosePlane && c.gameWinPlane);
    EXPECT_EQ(c.progressShowChildCount, 10);
    for (const auto& cell : c.progressShow->transform().children())
        EXPECT_NE(cell->GetComponent<Image>(), nullptr) << cell->Path();
    ASSERT_TRUE(c.progressText);
    // No car has been created here, and after the first frame the gauge reads full.
    EXPECT_EQ(c.progressText->text, "100%");
}

// A misspelt art name or a missing language variant shows nothing wrong until a player sees it.
TEST_F(GameCanvasTemplate, EveryPictureHasArtAndEveryWordingBothLanguages) {
    Build(false);
    const std::filesystem::path art = ContentLibrary::Shared().assetsDir() / "art";
    int wordings = 0;
    ForEachObject(*canvas, [&](GameObject& o) {
        // An image without a sprite name has no art file to look for and is skipped.
        if (auto* image = o.GetComponent<Image>(); image && !image->sprite.empty()) {
            // The name is a path below the art directory without its extension, so a sprite "a/b"
            // needs art/a/b.svg.
            EXPECT_TRUE(std::filesystem::exists(art / (image->sprite + ".svg"))) << o.Path() << ": " << image->sprite;
        }
        if (!o.GetComponent<ChangeCnOrEn>()) return;
        ++wordings;
        for (const char* variant : {"cn", "en"}) {
            GameObject* text = o.Find(variant);
            // A fatal check inside the lambda ends only this object's visit; the walk goes on, so
            // one run reports every broken wording.
            ASSERT_NE(text, nullptr) << o.Path() << "/" << variant;
            ASSERT_NE(text->GetComponent<Text>(), nullptr) << text->Path();
            EXPECT_FALSE(text->GetComponent<Text>()->text.empty()) << text->Path();
        }
    });
    // A lower bound, so the language check can't pass merely because the walk met no wordings.
    EXPECT_GE(wordings, 4) << "the pause menu, revive offer, final loss and win panel each say something";
}

TEST_F(GameCanvasTemplate, ControlsSitInTheirCornersAndFitAFinger) {
    // Built for developers because winBtn, one of the controls measured below, is shown only then.
    Build(true);
    struct Placed {
        const char* path;
        bool left, bottom;  // the screen half the control's centre lies in
    };
    for (const Placed& p :
         {Placed{"操作按键/方向盘", true, true}, Placed{"操作按键/跳", false, true}, Placed{"操作按键/抓", false, true},
          Placed{"操作按键/放大", false, false}, Placed{"操作按键/缩小", false, false}, Placed{"BackBtn", true, false},
          Placed{"helpBtn", true, false}, Placed{"winBtn", true, false}}) {
        auto* rt = Part(p.path).GetComponent<RectTransform>();
        ASSERT_NE(rt, nullptr) << p.path;
        const ScreenRect box = rt->GetScreenRect();
        // The shorter side counts: a long but thin control would still be hard to hit.
        EXPECT_GE(std::min(box.width, box.height), 160) << p.path;
        const Vec2 centre = rt->ScreenCenter();
        EXPECT_EQ(centre.x < kScreen.x / 2, p.left) << p.path;
        // Screen y grows upwards, so the bottom half is below 540; the pad, for example, must have
        // its centre under 960 across and under 540 up.
        EXPECT_EQ(centre.y < kScreen.y / 2, p.bottom) << p.path;
        EXPECT_GE(box.x, 0) << p.path << " stays on the screen";
        EXPECT_LE(box.x + box.width, kScreen.x) << p.path;
    }
    const Vec2 gauge = Part("路程/历程板").GetComponent<RectTransform>()->ScreenCenter();
    EXPECT_NEAR(gauge.x, kScreen.x / 2, 1);
    // The gauge sits centred at the top: within a pixel of 960 across and above 864 of the 1080
    // pixels.
    EXPECT_GT(gauge.y, kScreen.y * 0.8f);
}

// Carries the dev option as its parameter, so the same checks run for both kinds of build.
class GameCanvasTemplateDev : public GameCanvasTemplate, public ::testing::WithParamInterface<bool> {};

TEST_P(GameCanvasTemplateDev, PanelsStartHiddenAndTheWinButtonShowsOnlyForDevelopers) {
    Build(GetParam());
    for (const char* path : {"BackMenuPlane", "LosePlane", "IsLosePlane", "GameWinPlane", "操作按键/方向盘/方向指引"})
        EXPECT_FALSE(Part(path).activeSelf()) << path;
    EXPECT_EQ(Part("winBtn").activeSelf(), GetParam());
    // Asks about the parents too, unlike activeSelf above: the controls must really be visible
    // when the level starts.
    EXPECT_TRUE(Part("操作按键").activeInHierarchy());
}

// Bool() yields false and true, so the test runs once without and once with the dev option.
INSTANTIATE_TEST_SUITE_P(DevOrNot, GameCanvasTemplateDev, ::testing::Bool());

TEST_F(GameCanvasTemplate, AScriptedPressOnJumpRaisesTheDriversJumpForThatFrameOnly) {
    Build(false);
    auto& probe = GameObject::Create("probe").AddComponent<DriverInputProbe>();
    // Takes a control's path and whether it goes down or up, and answers with an empty string on
    // success. The press reaches the driver only when the next frame runs, hence a Frame after
    // each.
    auto& press = engine.scriptTargets.pressElement;
    ASSERT_TRUE(press);
    ASSERT_EQ(press("操作按键/跳", true), "");
    Frame();
    EXPECT_EQ(probe.jumps.back(), true);
    EXPECT_EQ(probe.grabs.back(), false);
    Frame();  // still held: the press counts once
    EXPECT_EQ(probe.jumps.back(), false);
    ASSERT_EQ(press("操作按键/跳", false), "");
    Frame();
    // Letting go must not count as another jump.
    EXPECT_EQ(probe.jumps.back(), false);
}

TEST_F(GameCanvasTemplate, HoldingThePadShowsItsArrowAndReleasingHidesIt) {
    Build(false);
    GameObject& arrow = Part("操作按键/方向盘/方向指引");
    auto& press = engine.scriptTargets.pressElement;
    // The control's own name is enough here; the jump test gives the full path.
    ASSERT_EQ(press("方向盘", true), "");
    Frame();
    EXPECT_TRUE(arrow.activeSelf());
    EXPECT_TRUE(hud().touchTablet->isTouchIn);
    ASSERT_EQ(press("方向盘", false), "");
    Frame();
    EXPECT_FALSE(arrow.activeSelf());
    // With the touch gone, the controller reports no direction as well, not just the pad.
    EXPECT_EQ(hud().touchPos(), TouchDirection::None);
}

}  // namespace
}  // namespace rumbler::test
