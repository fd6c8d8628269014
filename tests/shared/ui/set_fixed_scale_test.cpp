/*
 * Checks that a child under a changing parent keeps its starting size: each step sets the parent's
 * scale, runs one engine frame and reads the child's local scale.
 */
#include "shared/ui/set_fixed_scale.h"

#include <cmath>

#include "controls_fixture.h"

namespace rumbler::test {
namespace {

TEST(SetFixedScale, CancelsTheParentsScaleAxisByAxis) {
    Engine engine;
    GameObject& parent = GameObject::Create("panel");
    GameObject& child = GameObject::Create("label", &parent);
    child.transform().SetLocalScale({2, 1, 1});
    child.AddComponent<SetFixedScale>();
    auto frame = [&](Vec3 parentScale) {
        parent.transform().SetLocalScale(parentScale);
        engine.RunFrame(1.0 / 60);
        return child.transform().localScale();
    };
    ExpectScale(frame({1, 1, 1}), {2, 1, 1});
    ExpectScale(frame({4, 0.5f, 1}), {0.5f, 2, 1});
    ExpectScale(frame({2, 2, 2}), {1, 0.5f, 0.5f});

    // Dividing by this zero x would give infinity; x stays 1 as in the frame before, and y is 1 /
    // 2.
    Vec3 flat = frame({0, 2, 1});  // a parent growing in from nothing
    EXPECT_TRUE(std::isfinite(flat.x));
    ExpectScale(flat, {1, 0.5f, 1});
}

}  // namespace
}  // namespace rumbler::test
