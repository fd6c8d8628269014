#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mechanisms/mesh/mesh_script.h"
#include "mechanisms/rope/new_rope_end.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/mesh_renderer.h"

namespace rumbler::test {
namespace {

constexpr float kPi = 3.14159265f;

// A rope from a start point to an end the test moves, among round columns on layer 14.
class RopeTest : public ::testing::Test {
  protected:
    Engine engine;
    GameObject& start = GameObject::Create("起点");
    GameObject& end = GameObject::Create("绳头");
    GameObject& strip = GameObject::Create("绳子");
    NewRopeEnd* rope = nullptr;

    void Build(Vec2 startAt, Vec2 endAt, float width = 0.4f) {
        start.transform().SetPosition(startAt);
        end.transform().SetPosition(endAt);
        strip.AddComponent<MeshRenderer>();
        rope = &end.AddComponent<NewRopeEnd>();
        rope->ms = Ref<meshScript>(&strip.AddComponent<meshScript>());
        rope->ropeStart = Ref<GameObject>(&start);
        rope->lineWidth = width;
        engine.RunFrame(1.0 / 60);
    }
    GameObject& Column(const std::string& name, Vec2 at, float radius) {
        GameObject& c = GameObject::Create(name);
        c.SetLayer(NewRopeEnd::kColumnLayer);
        c.transform().SetPosition(at);
        c.transform().SetLocalScale({radius, radius, 1});
        c.AddComponent<CircleCollider>().radius = 1;
        return c;
    }
    // Moves the end and runs the rope's frame work (contacts, then the strip).
    void EndAt(Vec2 p) {
        end.transform().SetPosition(p);
        rope->UpdateContacts();
        rope->Draw();
    }
    std::vector<std::string> Wrapped() const {
        std::vector<std::string> names;
        for (size_t i = 1; i < rope->columns.size(); ++i) names.push_back(rope->columns[i].column->name);
        return names;
    }
    bool StripIsFinite() const {
        for (const Vec3& v : rope->ms->meshVert)
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
        for (const myColumn& c : rope->columns)
            if (!std::isfinite(c.preTangentWorldPos.x) || !std::isfinite(c.rad)) return false;
        return true;
    }
};

TEST_F(RopeTest, WithNothingInTheWayItIsOneStraightStripFromTheEndToTheStart) {
    Column("A", {5, 5}, 1);
    Build({0, 0}, {10, 0});
    EndAt({10, 0});
    ASSERT_EQ(rope->columns.size(), 1u);
    EXPECT_EQ(rope->columns[0].column.get(), &start);
    ASSERT_EQ(rope->ms->meshVert.size(), 4u);
    EXPECT_NEAR(rope->ms->meshVert[0].x, 10, 1e-5);
    EXPECT_NEAR(rope->ms->meshVert[2].x, 0, 1e-5);
    EXPECT_NEAR(rope->ms->meshVert[0].y, 0.2f, 1e-5) << "width 0.4";
}

TEST_F(RopeTest, SwingingTheEndPastAColumnWrapsItAndSwingingBackUnwrapsIt) {
    Column("A", {5, 0}, 1);
    Build({0, 0}, {10, 4});
    EndAt({10, 4});
    EXPECT_TRUE(Wrapped().empty());
    float lastRad = 0;
    for (float y = 4; y >= -4; y -= 0.1f) EndAt({10, y});  // down past the column
    ASSERT_EQ(Wrapped(), (std::vector<std::string>{"A"}));
    const myColumn& contact = rope->columns[1];
    lastRad = contact.rad;
    EXPECT_GT(std::abs(lastRad), 0.3f);
    // Over the top of the column, the leaving point on its right-hand side.
    EXPECT_NEAR((contact.startWorldPos.xy() - Vec2{5, 0}).Length(), 1, 1e-3);
    EXPECT_NEAR((contact.preTangentWorldPos.xy() - Vec2{5, 0}).Length(), 1, 1e-3);
    EXPECT_GT(contact.startWorldPos.y, 0.5f);
    EXPECT_GT(contact.preTangentWorldPos.x, 5.2f);
    for (float y = -4; y >= -8; y -= 0.1f) EndAt({10, y});  // on round: the wrap grows
    EXPECT_GT(std::abs(rope->columns[1].rad), std::abs(lastRad));
    // The strip goes end → leaving point, round the arc, then from the first touch to the start.
    EXPECT_GT(rope->ms->meshVert.size(), 8u);
    EXPECT_NEAR(rope->ms->meshVert.back().x, 0, 0.3f);

    for (float y = -8; y <= 4; y += 0.1f) EndAt({10, y});  // all the way back
    EXPECT_TRUE(Wrapped().empty());
    EXPECT_EQ(rope->columns[0].column.get(), &start);
    EXPECT_TRUE(StripIsFinite());
}

TEST_F(RopeTest, MoreThanAFullTurnIsDrawnAsARingAndStaysWrapped) {
    Column("A", {0, 0}, 1);
    Build({-10, 0.5f}, {-5, 3});
    // Round the column counter-clockwise one and a half times, at radius 4.
    const int steps = 360;
    for (int i = 0; i <= steps; ++i) {
        const float a = kPi * 0.75f - 3 * kPi * float(i) / float(steps);
        EndAt({4 * std::cos(a), 4 * std::sin(a)});
    }
    ASSERT_EQ(Wrapped(), (std::vector<std::string>{"A"}));
    EXPECT_GE(std::abs(rope->columns[1].rad), 2 * kPi);
    // The ring: about 2π·(1 + 0.2) units of arc at a pair per unit.
    EXPECT_GE(rope->ms->meshVert.size(), size_t(2 * 2 * kPi * 1.2f));
    EXPECT_TRUE(StripIsFinite());
}

TEST_F(RopeTest, AColumnTakenAwayLetsGoOfTheRope) {
    GameObject& a = Column("A", {5, 0}, 1);
    Build({0, 0}, {10, 4});
    for (float y = 4; y >= -4; y -= 0.1f) EndAt({10, y});
    ASSERT_EQ(Wrapped().size(), 1u);
    Destroy(&a);
    engine.RunFrame(1.0 / 60);
    EndAt({10, -4});
    EXPECT_TRUE(Wrapped().empty());
}

// A pendulum of rope over three pegs, swung from side to side a thousand times: every swing
// wraps and unwraps the same pegs, and nothing ever becomes NaN or piles up.
TEST_F(RopeTest, AThousandSwingsAroundThreeColumnsEndWithTheRightList) {
    Column("左", {-4, -6}, 0.6f);
    Column("中", {0, -9}, 0.6f);
    Column("右", {4, -6}, 0.6f);
    const float radius = 14;
    auto at = [&](float degrees) {
        const float a = degrees * kPi / 180;
        return Vec2{radius * std::cos(a), radius * std::sin(a)};
    };
    const float left = -165, right = -15;
    Build({0, 0}, at(left));
    EndAt(at(left));
    ASSERT_TRUE(Wrapped().empty());
    const int stepsPerHalf = 90;
    std::vector<std::string> firstRight;
    size_t largest = 0;
    for (int swing = 0; swing < 1000; ++swing) {
        for (int i = 1; i <= stepsPerHalf; ++i) {
            EndAt(at(left + (right - left) * float(i) / float(stepsPerHalf)));
            largest = std::max(largest, rope->columns.size());
        }
        if (swing == 0) {
            firstRight = Wrapped();
            ASSERT_FALSE(firstRight.empty()) << "the swing catches on the pegs";
        }
        ASSERT_EQ(Wrapped(), firstRight) << "swing " << swing;
        for (int i = 1; i <= stepsPerHalf; ++i) {
            EndAt(at(right + (left - right) * float(i) / float(stepsPerHalf)));
            largest = std::max(largest, rope->columns.size());
        }
        ASSERT_TRUE(Wrapped().empty()) << "swing " << swing;
        ASSERT_TRUE(StripIsFinite()) << "swing " << swing;
    }
    EXPECT_LE(largest, 4u);
}

}  // namespace
}  // namespace rumbler::test
