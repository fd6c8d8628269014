/*
 * Exercises EventSystemManager, which keeps actions under an event name and a host object and runs
 * them when that name is sent. The stress is on what happens when a listener adds, removes, sends
 * or throws while a send is walking the list. Listeners write into a shared `log`, so the order of
 * its strings is the result compared. Hosts belong to the Engine's world, and their destruction
 * takes effect when a frame ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/event_system_manager.h"
#include "platform/app/engine.h"

namespace rumbler {
namespace {

// Every case runs against both clean-up strategies: the lazy one the game uses and the full
// walk on every call, which must behave identically.
class EventBus : public ::testing::TestWithParam<bool> {
  protected:
    Engine engine;
    EventSystemManager bus;
    std::vector<std::string> log;
    // Declared after `engine` because members are initialised in this order, and the objects need
    // an engine to live in.
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    void SetUp() override { bus.SetFullCleanupOnEveryCall(GetParam()); }
    // The text is captured by value, so the returned action stays valid after this call has ended.
    std::function<void()> Note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
    void EndFrame() { engine.RunFrame(1.0 / 60); }
};

TEST_P(EventBus, SendRunsListenersInRegistrationOrderAndAnswersWhetherAnyListened) {
    EXPECT_FALSE(bus.Send("游戏暂停"));
    bus.AddEvent(&a, "游戏暂停", Note("a1"));
    bus.AddEvent(&b, "游戏暂停", Note("b"));
    auto twice = Note("a2");
    bus.AddEvent(&a, "游戏暂停", twice);
    // The same action registered twice is not merged: it runs twice, hence two "a2" entries.
    bus.AddEvent(&a, "游戏暂停", twice);
    EXPECT_TRUE(bus.Send("游戏暂停"));
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b", "a2", "a2"}));
    bus.AddEvent(&a, "", Note("empty"));
    EXPECT_TRUE(bus.Send("")) << "the empty string is a name like any other";
}

TEST_P(EventBus, DestroyedHostsNeverRunAndTheirNamesDisappearWhileInactiveOnesStillListen) {
    bus.AddEvent(&a, "x", Note("a"));
    bus.AddEvent(&b, "y", Note("b"));
    b.SetActive(false);
    Destroy(&a);
    EXPECT_TRUE(bus.Send("x")) << "destruction waits for the end of the frame";
    // The frame's end carries out the destruction. "x" had no other host, so its name goes too,
    // while the inactive b still answers to "y".
    EndFrame();
    EXPECT_FALSE(bus.Send("x"));
    EXPECT_EQ(bus.EventNames(), std::vector<std::string>{"y"});
    EXPECT_TRUE(bus.Send("y"));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    bus.AddEvent(nullptr, "z", Note("never"));
    EXPECT_FALSE(bus.Send("z")) << "a registration without a host is dropped";
}

TEST_P(EventBus, AListenerAddedDuringASendEndsThatWalkAfterTheActionThatAddedIt) {
    bus.AddEvent(&a, "e", Note("first"));
    bool added = false;
    bus.AddEvent(&a, "e", [&] {
        log.push_back("adder");
        // Adding changes the list under the running walk, which stops after this action: neither
        // "skipped" nor "late" runs. The `added` flag keeps the second send from adding again, so
        // that one reaches all four.
        if (!added) bus.AddEvent(&b, "e", Note("late"));
        added = true;
    });
    bus.AddEvent(&a, "e", Note("skipped"));
    EXPECT_TRUE(bus.Send("e"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "adder"}));
    log.clear();
    bus.Send("e");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "adder", "skipped", "late"}));
}

TEST_P(EventBus, AThrowingListenerIsSwallowedAndEndsOnlyThatSend) {
    bool fail = true;
    bus.AddEvent(&a, "e", Note("1"));
    bus.AddEvent(&a, "e", [&] {
        // The exception does not leave Send, which still answers true; "3" is not reached. The
        // registrations stay, so the next send logs 1, 2 and 3 behind the earlier 1.
        if (fail) throw std::runtime_error("boom");
        log.push_back("2");
    });
    bus.AddEvent(&a, "e", Note("3"));
    EXPECT_TRUE(bus.Send("e"));
    EXPECT_EQ(log, std::vector<std::string>{"1"});
    fail = false;
    bus.Send("e");
    EXPECT_EQ(log, (std::vector<std::string>{"1", "1", "2", "3"}));
}

TEST_P(EventBus, NestedSendsRunCompletelyAndRemovalEndsTheOuterWalk) {
    bus.AddEvent(&a, "outer", [this] {
        log.push_back("o1");
        // The inner send finishes before the outer walk goes on, which is why "i" stands between
        // "o1" and "o2".
        bus.Send("inner");
    });
    bus.AddEvent(&a, "outer", Note("o2"));
    bus.AddEvent(&b, "inner", Note("i"));
    bus.Send("outer");
    EXPECT_EQ(log, (std::vector<std::string>{"o1", "i", "o2"}));
    log.clear();
    bus.AddEvent(&b, "r", [this] {
        log.push_back("remover");
        // Only b's entry is removed. "after" belongs to a and stays registered, yet this send no
        // longer reaches it.
        bus.RemoveEvent(&b, "r");
    });
    bus.AddEvent(&a, "r", Note("after"));
    bus.Send("r");
    EXPECT_EQ(log, std::vector<std::string>{"remover"});
}

TEST_P(EventBus, OwedSendsGoToTheFirstFutureListenerOnly) {
    bus.WaitSend("w");
    bus.WaitSend("w");
    bus.WaitSend("w");
    EXPECT_EQ(bus.OwedSends("w"), 3);
    // With nobody listening, each WaitSend above added one to the debt. This registration pays all
    // three at once, before AddEvent returns, so the next host finds nothing owed.
    bus.AddEvent(&a, "w", Note("first"));
    bus.AddEvent(&b, "w", Note("second"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "first"}));
    log.clear();
    bus.Send("w");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    bus.WaitSend("w");
    EXPECT_EQ(bus.OwedSends("w"), 0) << "a send that found listeners owes nothing";
}

TEST_P(EventBus, RemoveEventDropsOneHostUnderEveryNameAndKeepsOthersInOrder) {
    // The hosts alternate b, a, b, so taking out a must close the gap without swapping b1 and b2.
    bus.AddEvent(&b, "x", Note("b1"));
    bus.AddEvent(&a, "x", Note("a"));
    bus.AddEvent(&b, "x", Note("b2"));
    bus.AddEvent(&a, "y", Note("ay"));
    EXPECT_TRUE(bus.ContainsEvent(&a, "y"));
    bus.RemoveEvent(&a);
    EXPECT_FALSE(bus.ContainsEvent(&a, "x"));
    EXPECT_FALSE(bus.Send("y"));
    bus.Send("x");
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "b2"}));
}

// SetUp passes the value to SetFullCleanupOnEveryCall: false is the lazy run, true the full walk.
INSTANTIATE_TEST_SUITE_P(CleanUp, EventBus, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "FullWalk" : "Lazy"; });

}  // namespace
}  // namespace rumbler
