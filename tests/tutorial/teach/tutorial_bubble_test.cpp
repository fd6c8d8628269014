// Where the mentor's greeting stands in the tutorial drive: in the top-left corner beside the
// vehicle, clear of the hint cards and of the HUD, in both languages and at a wide and a small window.
#include <gtest/gtest.h>

#include <string>

#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/scene/scene_files.h"
#include "platform/storage/prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/video/offscreen_display.h"

namespace rumbler::test {
namespace {

bool Overlap(ScreenRect a, ScreenRect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

ScreenRect BoxOf(World& world, const std::string& path) {
    GameObject* part = world.Find(path);
    EXPECT_NE(part, nullptr) << path;
    return part ? part->GetComponent<RectTransform>()->GetScreenRect() : ScreenRect{};
}

// The tutorial's vehicle stands right of the middle, its back ladder at 41 % of the screen's width
// and its upper floor from 43.4 % (the screenshots of the drive at 1920 x 1080 and 1280 x 720).
constexpr float kVehicleFrom = 0.43f;

TEST(TutorialGreeting, StandsBesideTheVehicleClearOfTheHintCardsAndTheHud) {
    for (const char* lang : {"zh", "en"})
        for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1280, 720}}) {
            SCOPED_TRACE(std::string(lang) + " at " + std::to_string(int(screen.x)));
            Options options;
            options.headless = true;
            options.lang = lang;
            Engine engine(options);
            engine.prefs = Prefs::InMemory();
            OffscreenDisplay display(engine, int(screen.x), int(screen.y));
            engine.input.SetScreenSize(display.size());
            GameManager::ResetMainForTests();
            BuildSceneFromFile(engine.world, "TeachDriveCar");
            for (int i = 0; i < 60; ++i) engine.RunFrame(1.0 / 60);
            World& world = engine.world;
            ASSERT_TRUE(world.Find("TalkTip/Tip")->activeSelf()) << "the greeting shows";
            for (const char* part : {"TalkTip/Tip/头像", "TalkTip/Tip/talkTip"}) {
                const ScreenRect bubble = BoxOf(world, part);
                EXPECT_GE(bubble.x, 0) << part << " stays on the screen";
                EXPECT_LE(bubble.y + bubble.height, screen.y) << part << " stays on the screen";
                EXPECT_LT(bubble.x + bubble.width, kVehicleFrom * screen.x) << part << " over the vehicle";
                EXPECT_GT(bubble.y, screen.y / 2) << part << " keeps to the top";
                for (const char* hud :
                     {"GameCanvas/BackBtn", "GameCanvas/helpBtn", "GameCanvas/燃料", "GameCanvas/路程",
                      "GameCanvas/操作按键/方向盘", "GameCanvas/新手指引/移动/keyboard"})
                    EXPECT_FALSE(Overlap(bubble, BoxOf(world, hud))) << part << " over " << hud;
            }
            world.Clear();
            GameManager::ResetMainForTests();
        }
}

}  // namespace
}  // namespace rumbler::test
