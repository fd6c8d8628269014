// The collectibles tab: dragging items from the palette onto the vehicle's hooks, taking them off,
// and the key item that opens the way to the map.
#include "garage/matter/drag_matter_plane.h"

#include <string>
#include <vector>

#include "core/events/event_system_manager.h"
#include "garage/garage_fixture.h"
#include "garage/house/house_plane.h"
#include "garage/house/select_tools.h"
#include "garage/matter/drag_matter.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rumbler::test {
namespace {

const std::string kItems = "House/SelectPlane/Tools/1/Viewport/Content/";

class DragMatterPlaneTest : public GarageFixture {
  protected:
    std::vector<std::string> sent;

    void Open(std::initializer_list<std::pair<int, int>> owned = {}) {
        for (auto [n, count] : owned) game().getMatters().SetMatter(n, count);
        game().SaveMatters();
        OpenGarage();
        EventSystemManager::Main().onSend = [this](const std::string& name, int) { sent.push_back(name); };
    }
    ~DragMatterPlaneTest() override { EventSystemManager::Main().onSend = nullptr; }

    DragMatterPlane& plane() { return *Find("House/DragMatter").GetComponent<DragMatterPlane>(); }
    SelectTools& item(int n) { return *Find(kItems + std::to_string(n)).GetComponent<SelectTools>(); }
    Vec2 hookAt(int k) {
        return Find("House/DragMatter/" + std::to_string(k)).GetComponent<RectTransform>()->anchoredPosition;
    }
    int hookHolds(int k) { return DragMatterPlane::GetMatterNumber(Find("House/DragMatter/" + std::to_string(k))); }
    std::string countShown(int n) { return Find(kItems + std::to_string(n) + "/Text").GetComponent<Text>()->text; }

    // Presses palette item n and lets go at `pos` (the plane's coordinates).
    void Drop(int n, Vec2 pos) {
        item(n).button->onHandDown();
        plane().OnDragEnd(*plane().dragMatter, pos);
    }
    int Sent(const std::string& name) { return static_cast<int>(std::count(sent.begin(), sent.end(), name)); }
};

TEST_F(DragMatterPlaneTest, HangingTheKeyOpensTheWayToTheMap) {
    Open();
    EXPECT_FALSE(Shown("House/BackMap")) << "no way to the map before the key hangs";
    Seconds(5.1);
    EXPECT_TRUE(Shown("House/HandAnim")) << "after 5 s the hand points at the key";
    Drop(0, hookAt(1));
    EXPECT_EQ(hookHolds(1), 0);
    EXPECT_EQ(Sent("挂上了收集品"), 1);
    EXPECT_TRUE(Shown("House/BackMap"));
    EXPECT_FALSE(Shown("House/HandAnim"));
    EXPECT_EQ(game().setMatter, (std::map<int, int>{{1, 0}}));
    EXPECT_EQ(game().getMatters().GetMatterNumber(0), 0);
    EXPECT_FALSE(Find(kItems + "0").activeSelf()) << "the last key left the palette";
    EXPECT_FALSE(Find("House/DragMatter/TakeMatter/0").activeSelf()) << "the dragged picture is put away";
    // A tap on the hook takes the key off again, and the way to the map closes.
    Click("House/DragMatter/1");
    EXPECT_EQ(hookHolds(1), -1);
    EXPECT_FALSE(Shown("House/BackMap"));
    EXPECT_TRUE(Shown("House/HandAnim"));
    EXPECT_EQ(game().setMatter[1], -1);
    EXPECT_TRUE(Shown(kItems + "0"));
    EXPECT_EQ(countShown(0), "1");
}

// A drop hits a hook closer than 50 units; of two such hooks the first one takes it.
TEST_F(DragMatterPlaneTest, ADropHitsTheFirstHookCloserThanFifty) {
    struct Case {
        Vec2 offset;
        int hook;  // -1: missed
    };
    for (const Case& c : {Case{{49.9f, 0}, 0}, Case{{50, 0}, -1}, Case{{0, -49.9f}, 0}, Case{{100, 0}, 1}}) {
        Open({{3, 2}});
        SCOPED_TRACE(c.offset.x);
        Drop(3, hookAt(0) + c.offset);
        if (c.hook < 0) {
            EXPECT_EQ(hookHolds(0), -1);
            EXPECT_EQ(hookHolds(1), -1);
            EXPECT_EQ(countShown(3), "2") << "a miss brings the count back";
            EXPECT_EQ(game().getMatters().GetMatterNumber(3), 2);
        } else {
            EXPECT_EQ(hookHolds(c.hook), 3);
            EXPECT_EQ(countShown(3), "1");
            EXPECT_EQ(Sent("挂上了收集品"), 0) << "only the key item tells the tutorial";
        }
    }
    // Hooks 55 apart both lie within 50 of the point between them: the first one wins.
    Open({{3, 1}});
    Find("House/DragMatter/1").GetComponent<RectTransform>()->anchoredPosition = hookAt(0) + Vec2{55, 0};
    Drop(3, hookAt(0) + Vec2{27.5f, 0});
    EXPECT_EQ(hookHolds(0), 3);
    EXPECT_EQ(hookHolds(1), -1);
}

TEST_F(DragMatterPlaneTest, DroppingOnAFilledHookSwapsTheItems) {
    Open({{3, 1}});
    Drop(3, hookAt(0));
    Drop(0, hookAt(0));  // the key onto the flower pot
    EXPECT_EQ(hookHolds(0), 0);
    EXPECT_TRUE(Shown("House/BackMap"));
    EXPECT_EQ(game().getMatters().GetMatterNumber(3), 1) << "the pot is back in the palette";
    EXPECT_TRUE(Shown(kItems + "3"));
    Drop(3, hookAt(0));  // the pot onto the key
    EXPECT_EQ(hookHolds(0), 3);
    EXPECT_FALSE(Shown("House/BackMap"));
    EXPECT_TRUE(Shown("House/HandAnim"));
    EXPECT_EQ(game().getMatters().GetMatterNumber(0), 1);
    EXPECT_EQ(game().setMatter, (std::map<int, int>{{0, 3}}));
}

TEST_F(DragMatterPlaneTest, PressingTheLastOfAnItemHidesItUntilAMissedDrop) {
    Open({{5, 1}});
    item(5).button->onHandDown();
    EXPECT_FALSE(Find(kItems + "5").activeSelf());
    EXPECT_TRUE(Find("House/DragMatter/TakeMatter/5").activeSelf());
    plane().OnDragEnd(*plane().dragMatter, {-2000, 0});
    EXPECT_TRUE(Shown(kItems + "5"));
    EXPECT_EQ(countShown(5), "1");
    Click("House/DragMatter/2");  // an empty hook
    EXPECT_EQ(game().getMatters().GetMatterNumber(5), 1);
    EXPECT_TRUE(game().setMatter.empty());
}

// The whole drag with the mouse: press on the key in the palette, move onto a hook, let go.
// A drag still running when the tab changes ends as a miss.
TEST_F(DragMatterPlaneTest, TheMouseDragsTheKeyOntoAHook) {
    Open();
    auto mouse = [&](Vec2 at, int button) {  // button: 1 down, -1 up, 0 move
        engine.input.SetMousePosition(at);
        if (button) engine.input.SetMouseButton(button > 0);
        engine.RunFrame(1.0 / 60);
        engine.input.BeginFrame();
    };
    const Vec2 from = Find(kItems + "0").GetComponent<RectTransform>()->ScreenCenter();
    const Vec2 to = Find("House/DragMatter/2").GetComponent<RectTransform>()->ScreenCenter();
    mouse(from, 1);
    EXPECT_TRUE(plane().dragging());
    for (int i = 1; i <= 10; ++i) mouse(from + (to - from) * (i / 10.f), 0);
    EXPECT_LT(
        (Find("House/DragMatter/TakeMatter").GetComponent<RectTransform>()->anchoredPosition - hookAt(2)).Length(), 1)
        << "the picture follows the pointer";
    mouse(to, -1);
    EXPECT_EQ(hookHolds(2), 0);
    EXPECT_TRUE(Shown("House/BackMap"));

    Click("House/DragMatter/2");
    mouse(from, 1);
    Click("House/SelectPlane/Tips/0");
    EXPECT_FALSE(plane().dragging());
    EXPECT_EQ(countShown(0), "1");
    Click("House/SelectPlane/Tips/1");
    mouse(to, -1);
    EXPECT_EQ(hookHolds(2), -1) << "the release after the tab change hangs nothing";
}

}  // namespace
}  // namespace rumbler::test
