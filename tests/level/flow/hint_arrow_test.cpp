/*
 * Checks when a hint arrow is visible: from its show event to its hide event, from the start if it
 * has no show event, and not at all outside its level. The hint's fields are set before the first
 * frame runs; then the picture child is checked after frames or events.
 */
#include "level/flow/hint_arrow.h"

#include "core/state/game_manager.h"
#include "flow_fixture.h"
#include "platform/objects/game_object.h"

namespace rumbler::test {
namespace {

class HintArrowTest : public FlowTest {
  protected:
    // MakeHint fills this in while `picture` is initialised; declared after it, the nullptr
    // initialiser would run last and wipe the pointer.
    HintArrow* hint = nullptr;
    GameObject& picture = MakeHint();  // after `hint`, which it sets

    GameObject& MakeHint() {
        GameObject& o = GameObject::Create("Hint");
        hint = &o.AddComponent<HintArrow>();
        return GameObject::Create("箭头", &o);
    }
    void Send(const std::string& name) { EventSystemManager::Main().Send(name); }
};

// The steps of level 1: shown from one event until another, then never again.
TEST_F(HintArrowTest, ShowsFromItsEventUntilTheNextStepAndNeverAgain) {
    GameManager::Main().selectLevel = 1;
    hint->onlyLevel = 1;
    hint->showOn = "玩家拿起物品";
    hint->hideOn = "添加燃料";
    Frames(2);
    EXPECT_FALSE(picture.activeSelf()) << "waits for its step";
    Send("添加燃料");
    Send("玩家拿起物品");
    Frames(1);
    EXPECT_TRUE(picture.activeSelf()) << "an early hide does not end a hint not yet shown";
    // The picture must go within the send itself, as no frame runs before the check.
    Send("添加燃料");
    EXPECT_FALSE(picture.activeSelf());
    Send("玩家拿起物品");
    EXPECT_FALSE(picture.activeSelf()) << "done for good";
}

TEST_F(HintArrowTest, AHintWithoutAShowEventShowsFromTheStartAndBobs) {
    GameManager::Main().selectLevel = 1;
    const float y = picture.transform().localPosition().y;
    Frames(20);
    EXPECT_TRUE(hint->shown());
    EXPECT_NE(picture.transform().localPosition().y, y);
}

TEST_F(HintArrowTest, AHintOfLevelOneStaysHiddenInOtherLevels) {
    GameManager::Main().selectLevel = 2;
    hint->onlyLevel = 1;
    Frames(2);
    EXPECT_FALSE(picture.activeSelf());
    EXPECT_FALSE(hint->shown());
}

}  // namespace
}  // namespace rumbler::test
