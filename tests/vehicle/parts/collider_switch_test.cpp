/*
 * Checks two components that switch an object's colliders as the driver gets in and out: one
 * enables them inside the vehicle, the other outside. Both react to the same two events and leave
 * the colliders alone until the first one arrives.
 */
#include <gtest/gtest.h>

#include "parts_fixture.h"
#include "vehicle/parts/close_collider_in_car.h"
#include "vehicle/parts/open_collider_in_car.h"

namespace rumbler::test {
namespace {

template <class Switch>
std::vector<Collider*> MakeSwitched() {
    GameObject& object = GameObject::Create("Wall");
    // Two colliders on one object, so a switch that handled just the first would fail.
    std::vector<Collider*> out{&object.AddComponent<BoxCollider>(), &object.AddComponent<BoxCollider>()};
    object.AddComponent<Switch>();
    return out;
}

bool AllEnabled(const std::vector<Collider*>& colliders, bool on) {
    // One collider in the wrong state is enough to fail the check.
    for (Collider* c : colliders)
        if (c->enabled() != on) return false;
    return true;
}

TEST(ColliderInCar, OpenAndCloseFollowTheDriverInOppositeWaysAndWaitForTheFirstEvent) {
    PartsEngine e;
    auto open = MakeSwitched<OpenColliderInCar>();
    auto close = MakeSwitched<CloseColliderInCar>();
    e.Frames(1);
    EXPECT_TRUE(AllEnabled(open, true) && AllEnabled(close, true));

    EventSystemManager::Main().Send("PlayerOutTheCar");
    EXPECT_TRUE(AllEnabled(open, false));
    EXPECT_TRUE(AllEnabled(close, true));
    EventSystemManager::Main().Send("PlayerInTheCar");
    EXPECT_TRUE(AllEnabled(open, true));
    EXPECT_TRUE(AllEnabled(close, false));
}

}  // namespace
}  // namespace rumbler::test
