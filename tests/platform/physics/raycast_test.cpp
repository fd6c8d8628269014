/*
 * Checks rays, point and box searches and the single-collider test against three boxes in a row
 * along x. The fixture builds the row, and each test queries it, mostly by comparing the objects
 * behind the hits. Apart from the test that moves a box, no physics step runs, so colliders must
 * be found, under the layers set in SetUp, as soon as they exist.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics_test_rig.h"

namespace rumbler::test {
namespace {

class PhysicsQueries : public ::testing::Test {
  protected:
    // Declared before the boxes because members are initialised in order and the boxes need a
    // living engine. Near covers x 1.5 to 2.5, the trigger Middle 3.5 to 4.5 and the dynamic Far
    // 5.5 to 6.5.
    Engine engine;
    GameObject* near_ = &MakeBox("Near", {2, 0}, {1, 1});
    GameObject* middle_ = &MakeBox("Middle", {4, 0}, {1, 1}, std::nullopt, true);
    GameObject* far_ = &MakeBox("Far", {6, 0}, {1, 1}, BodyType::Dynamic);
    void SetUp() override {
        far_->GetComponent<Rigidbody>()->gravityScale = 0;
        near_->SetLayer(1);
        middle_->SetLayer(14);
        far_->SetLayer(2);
    }
    std::vector<GameObject*> HitObjects(const std::vector<RaycastHit>& hits) {
        std::vector<GameObject*> out;
        for (auto& h : hits) out.push_back(&h.collider->gameObject());
        return out;
    }
};

TEST_F(PhysicsQueries, RaycastReturnsEveryHitNearestFirstWithPointNormalAndDistance) {
    auto hits = PhysicsSystem::Get().Raycast({0, 0}, {1, 0}, 10);
    ASSERT_EQ(HitObjects(hits), (std::vector<GameObject*>{near_, middle_, far_}));
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4);
    EXPECT_NEAR(hits[1].distance, 3.5f, 1e-4);
    EXPECT_NEAR(hits[2].point.x, 5.5f, 1e-4);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4);
}

TEST_F(PhysicsQueries, RaycastHonoursLayerMaskDistanceAndTriggerChoice) {
    auto& physics = PhysicsSystem::Get();
    EXPECT_EQ(HitObjects(physics.Raycast({0, 0}, {1, 0}, 10, 1u << 14)), (std::vector<GameObject*>{middle_}));
    EXPECT_EQ(HitObjects(physics.Raycast({0, 0}, {1, 0}, 10, ~(1u << 1))), (std::vector<GameObject*>{middle_, far_}));
    EXPECT_EQ(HitObjects(physics.Raycast({0, 0}, {1, 0}, 10, kAllLayers, false)),
              (std::vector<GameObject*>{near_, far_}));
    // The ray ends at 3, short of Middle's face at 3.5.
    EXPECT_EQ(HitObjects(physics.Raycast({0, 0}, {1, 0}, 3)), (std::vector<GameObject*>{near_}));
    EXPECT_TRUE(physics.Raycast({0, 0}, {-1, 0}, 10).empty());
    // A direction of zero length gives no hits.
    EXPECT_TRUE(physics.Raycast({0, 0}, {0, 0}, 10).empty());
    // Coming from the right the ray passes Far, whose layer 2 is not in the mask, and stops at
    // Middle before it can reach Near.
    auto first = physics.RaycastFirst({10, 0}, {-1, 0}, 20, 1u << 1 | 1u << 14);
    ASSERT_TRUE(first);
    EXPECT_EQ(&first->collider->gameObject(), middle_);
}

// Queries see the poses of the last physics step.
TEST_F(PhysicsQueries, RaycastSeesAStaticColliderWhereItsObjectWasMovedAfterTheNextStep) {
    near_->transform().SetPosition({2, 5});
    PhysicsSteps(1);
    auto hits = PhysicsSystem::Get().Raycast({0, 0}, {1, 0}, 10);
    EXPECT_EQ(HitObjects(hits), (std::vector<GameObject*>{middle_, far_}));
}

TEST_F(PhysicsQueries, OverlapPointAndBoxFindCollidersUnderTheMask) {
    auto& physics = PhysicsSystem::Get();
    EXPECT_EQ(physics.OverlapPoint({4.2f, 0.3f}), (std::vector<Collider*>{middle_->GetComponent<BoxCollider>()}));
    EXPECT_TRUE(physics.OverlapPoint({3, 0}).empty());
    // The box reaches at least from x 1.9 to 6.1, into Near's right part and Far's left part.
    EXPECT_EQ(physics.OverlapBox({4, 0}, {4.2f, 0.5f}, 0).size(), 3u);
    EXPECT_EQ(physics.OverlapBox({4, 0}, {4.2f, 0.5f}, 0, 1u << 2).size(), 1u);
    EXPECT_EQ(physics.OverlapBox({4, 0}, {4.2f, 0.5f}, 90).size(), 1u);  // turned upright: the middle only
}

// A collider's own test answers what a search of the world would for it: at its edges, outside
// it, and not at all once its object is inactive.
TEST_F(PhysicsQueries, ColliderContainsAgreesWithOverlapPoint) {
    auto& physics = PhysicsSystem::Get();
    const Vec2 points[] = {{2, 0}, {2.5f, 0.5f}, {2.5f, 0.51f}, {1.49f, 0}, {4.2f, 0.3f}, {6, -0.5f}, {3, 0}};
    // The second pass repeats all points with Near inactive. The points include a corner, an edge
    // and spots 0.01 outside; the two queries need only agree there, whichever answer they give.
    for (int inactive = 0; inactive < 2; ++inactive) {
        for (GameObject* o : {near_, middle_, far_}) {
            const Collider& collider = *o->GetComponent<Collider>();
            for (const Vec2 p : points) {
                const auto found = physics.OverlapPoint(p);
                const bool listed = std::find(found.begin(), found.end(), &collider) != found.end();
                EXPECT_EQ(physics.ColliderContains(collider, p), listed) << o->name << " " << p.x << "," << p.y;
            }
        }
        near_->SetActive(false);
    }
    // Agreement alone would also hold if both queries still found the inactive box, so its centre
    // is checked outright.
    EXPECT_FALSE(physics.ColliderContains(*near_->GetComponent<Collider>(), {2, 0}));
}

}  // namespace
}  // namespace rumbler::test
