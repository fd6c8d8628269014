/*
 * Checks which contact callbacks colliders get, and how many, as bodies cross, land, change shape
 * or layer, or leave the simulation. A test builds its scene with the rig, attaches recorders and
 * then advances time: by bare physics steps where counts per step matter, by whole engine frames
 * where objects are disabled, deactivated or destroyed on the way. Gravity is off, by the world
 * settings or the body's own scale, wherever a body has to stay put or keep a constant speed.
 * Recorders go on before the first step, because they cannot count an enter that came before them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/physics_test_rig.h"

namespace rumbler::test {
namespace {

// In every case listed below at least one of the two colliders is a trigger, which is why the test
// can expect no collision callbacks. Four of the six have no dynamic body, a pairing for which
// Box2D by itself makes no contact.
struct PassCase {
    const char* name;
    BodyType moverType;
    bool moverTrigger;
    std::optional<BodyType> stillType;  // nullopt: a collider without a Rigidbody
    bool stillTrigger;
};

class ContactPass : public ::testing::TestWithParam<PassCase> {};

// A 0.5 box crosses a 1 × 1 box at 5 units per second; every step the pair overlaps must give
// one callback on each side: enter on the first, stay on the others, exit on the first apart.
TEST_P(ContactPass, CrossingGivesOneEnterAStayPerLaterStepAndOneExit) {
    const PassCase& c = GetParam();
    Engine engine;
    PhysicsSystem::Get().settings.gravity = {0, 0};
    GameObject& still = MakeBox("Still", {0, 0}, {1, 1}, c.stillType, c.stillTrigger);
    // A step is 0.02 s, so the mover advances 0.1 in each. The outlines overlap while the centres
    // are closer than 0.75, half of 1 plus half of 0.5. From -3.005 the mover is at -0.805 after
    // step 22, -0.705 after step 23, 0.695 after step 37 and 0.795 after step 38: 15 overlapping
    // steps, so 14 stays. The extra 0.005 keeps these positions off exactly 0.75, where rounding
    // could shift a count.
    GameObject& mover = MakeBox("Mover", {-3.005f, 0}, {0.5f, 0.5f}, c.moverType, c.moverTrigger);
    auto& stillLog = still.AddComponent<ContactRecorder>();
    auto& moverLog = mover.AddComponent<ContactRecorder>();
    auto* rb = mover.GetComponent<Rigidbody>();
    rb->SetVelocity({5, 0});

    int overlappingSteps = 0;
    for (int step = 0; step < 120; ++step) {
        PhysicsSteps(1);
        if (std::abs(rb->position().x) < 0.75f) ++overlappingSteps;
    }
    // Rules out a mover that never arrived or barely touched, for which the counts below would
    // prove little.
    ASSERT_GT(overlappingSteps, 10);
    for (ContactRecorder* log : {&stillLog, &moverLog}) {
        EXPECT_EQ(log->triggerEnter, 1);
        EXPECT_EQ(log->triggerStay, overlappingSteps - 1);
        EXPECT_EQ(log->triggerExit, 1);
        EXPECT_EQ(log->collisionEnter, 0);
    }
}

// The last argument names the cases after their name field; GoogleTest needs those names unique
// and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactPass,
    ::testing::Values(PassCase{"TriggerZoneVsDynamic", BodyType::Dynamic, false, std::nullopt, true},
                      PassCase{"TriggerZoneVsKinematic", BodyType::Kinematic, false, std::nullopt, true},
                      PassCase{"KinematicTriggerVsStatic", BodyType::Kinematic, true, std::nullopt, false},
                      PassCase{"KinematicTriggerVsStaticBody", BodyType::Kinematic, true, BodyType::Static, false},
                      PassCase{"KinematicVsKinematicTrigger", BodyType::Kinematic, false, BodyType::Kinematic, true},
                      PassCase{"TriggerVsTrigger", BodyType::Dynamic, true, std::nullopt, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PhysicsContacts, ALandingBoxGetsCollisionEnterWithAnUpwardNormalThenStays) {
    Engine engine;
    GameObject& ground = MakeBox("Ground", {0, -0.5f}, {10, 1});
    GameObject& box = MakeBox("Box", {0, 1}, {1, 1}, BodyType::Dynamic);
    auto& boxLog = box.AddComponent<ContactRecorder>();
    auto& groundLog = ground.AddComponent<ContactRecorder>();
    // The box's underside starts 0.5 above the ground's top, so it lands after about 0.32 s, or 16
    // steps, which leaves some 84 of the 100 for stays. No exit also means that it may not bounce
    // clear.
    PhysicsSteps(100);

    EXPECT_EQ(boxLog.collisionEnter, 1);
    EXPECT_EQ(groundLog.collisionEnter, 1);
    EXPECT_GT(boxLog.collisionStay, 50);
    EXPECT_EQ(boxLog.collisionExit, 0);
    EXPECT_EQ(boxLog.triggerEnter, 0);
    const auto& hit = boxLog.collisions.at(0);
    EXPECT_EQ(hit.other, &ground);
    // The ground was made without a body type, so there is no Rigidbody to report.
    EXPECT_EQ(hit.otherBody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3);  // pushes the box up, away from the ground
    EXPECT_NEAR(groundLog.collisions.at(0).contacts.at(0).normal.y, -1, 1e-3);
}

TEST(PhysicsContacts, ContactsReachTheRigidbodyObjectOfAChildCollider) {
    Engine engine;
    MakeBox("Zone", {0, 0}, {2, 2}, std::nullopt, true);
    GameObject& car = GameObject::Create("Car");
    car.transform().SetPosition({0, 0.2f});
    car.AddComponent<Rigidbody>().gravityScale = 0;
    GameObject& part = GameObject::Create("Part", &car);
    part.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
    // The car has no collider of its own: one contact of the part's collider must reach both the
    // part and the object that holds the Rigidbody.
    auto& carLog = car.AddComponent<ContactRecorder>();
    auto& partLog = part.AddComponent<ContactRecorder>();
    PhysicsSteps(3);
    EXPECT_EQ(carLog.triggerEnter, 1);
    EXPECT_EQ(partLog.triggerEnter, 1);
    EXPECT_EQ(part.GetComponent<BoxCollider>()->attachedRigidbody(), car.GetComponent<Rigidbody>());
}

// Logs each trigger enter and exit as "self>other" or "self<other" with the step it came in.
struct PassLog : Component {
    std::vector<std::string>* log;
    // Points at the test's loop counter, so a note carries the step during which the callback
    // came. Neither pointer has a default; set both before the first contact.
    const int* step;
    void OnTriggerEnter(Collider& other) override { Note('>', other); }
    void OnTriggerExit(Collider& other) override { Note('<', other); }
    void Note(char what, Collider& other) {
        log->push_back(gameObject().name + what + other.gameObject().name + "@" + std::to_string(*step));
    }
};

// A kinematic cart carries a trigger at each end past two still boxes: each end meets each box
// on its own, while its own outline overlaps it, though the cart's triggers are scanned together.
TEST(PhysicsContacts, EachTriggerOfAKinematicBodyMeetsStillBoxesByItsOwnOutline) {
    Engine engine;
    PhysicsSystem::Get().settings.gravity = {0, 0};
    MakeBox("A", {4, 0}, {0.5f, 0.5f});
    MakeBox("B", {8, 0}, {0.5f, 0.5f}, BodyType::Static);
    GameObject& cart = GameObject::Create("Cart");
    auto& rb = cart.AddComponent<Rigidbody>();
    rb.bodyType = BodyType::Kinematic;
    std::vector<std::string> log;
    int step = 0;
    for (auto [name, x] : {std::pair{"Front", 2.f}, std::pair{"Back", -2.f}}) {
        GameObject& end = GameObject::Create(name, &cart);
        end.transform().SetLocalPosition({x, 0, 0});
        auto& box = end.AddComponent<BoxCollider>();
        box.size = {0.5f, 0.5f};
        box.isTrigger = true;
        auto& pass = end.AddComponent<PassLog>();
        pass.log = &log;
        pass.step = &step;
    }
    PhysicsSteps(1);
    rb.SetVelocity({5, 0});  // 0.1 a step; outlines touch within Box2D's skin
    for (step = 1; step <= 120; ++step) PhysicsSteps(1);
    // Front's centre is at 2 + 0.1 × step and touches a box while the centres are at most 0.5
    // apart: it meets A (at 4) from 3.5, step 15, to 4.5, step 25, so the exit comes at 26. Back
    // trails by 4 units, which is also the distance from A to B, so Front at B and Back at A
    // change in the same steps, 55 and 66. Comparing the whole list fixes the order within those
    // steps too.
    EXPECT_EQ(log, (std::vector<std::string>{"Front>A@15", "Front<A@26", "Front>B@55", "Back>A@55", "Front<B@66",
                                             "Back<A@66", "Back>B@95", "Back<B@106"}));
}

enum class Leave { DisableCollider, DeactivateObject, DestroyObject };

class LeaveWhileTouching : public ::testing::TestWithParam<Leave> {};

// The zone leaves the simulation while a body rests inside it: the body is told at once.
TEST_P(LeaveWhileTouching, TheOtherSideGetsExactlyOneExit) {
    Engine engine;
    PhysicsSystem::Get().settings.gravity = {0, 0};
    GameObject& zone = MakeBox("Zone", {0, 0}, {2, 2}, std::nullopt, true);
    GameObject& visitor = MakeBox("Visitor", {0, 0}, {0.5f, 0.5f}, BodyType::Dynamic);
    auto& zoneLog = zone.AddComponent<ContactRecorder>();
    auto& visitorLog = visitor.AddComponent<ContactRecorder>();
    Steps(engine, 6);
    ASSERT_EQ(visitorLog.triggerEnter, 1);

    switch (GetParam()) {
        case Leave::DisableCollider:
            zone.GetComponent<BoxCollider>()->SetEnabled(false);
            break;
        case Leave::DeactivateObject:
            zone.SetActive(false);
            break;
        case Leave::DestroyObject:
            Destroy(&zone);
            break;
    }
    // After DestroyObject the zone and its recorder must not be used any more, so the shared
    // checks read the visitor's recorder alone.
    Steps(engine, 12);
    EXPECT_EQ(visitorLog.triggerExit, 1);
    EXPECT_EQ(visitorLog.triggerEnter, 1);
    if (GetParam() == Leave::DisableCollider) {
        EXPECT_EQ(zoneLog.triggerExit, 1);  // its object is still active
        zone.GetComponent<BoxCollider>()->SetEnabled(true);
        Steps(engine, 3);
        EXPECT_EQ(visitorLog.triggerEnter, 2);
    } else if (GetParam() == Leave::DeactivateObject) {
        EXPECT_EQ(zoneLog.triggerExit, 0);  // inactive objects get no contacts
        // Taken after the exit: an unchanged count shows that the inactive zone causes no further
        // stays.
        const int stays = visitorLog.triggerStay;
        Steps(engine, 6);
        EXPECT_EQ(visitorLog.triggerStay, stays);
        zone.SetActive(true);
        Steps(engine, 3);
        EXPECT_EQ(visitorLog.triggerEnter, 2);
    }
}

// Without a name function GoogleTest numbers the cases 0 to 2 in the order listed.
INSTANTIATE_TEST_SUITE_P(Ways, LeaveWhileTouching,
                         ::testing::Values(Leave::DisableCollider, Leave::DeactivateObject, Leave::DestroyObject));

TEST(PhysicsContacts, DeactivatingTheBodysObjectEndsItsContactsAndReactivatingRestoresThem) {
    Engine engine;
    PhysicsSystem::Get().settings.gravity = {0, 0};
    GameObject& zone = MakeBox("Zone", {0, 0}, {2, 2}, std::nullopt, true);
    GameObject& visitor = MakeBox("Visitor", {0, 0}, {0.5f, 0.5f}, BodyType::Dynamic);
    auto& zoneLog = zone.AddComponent<ContactRecorder>();
    Steps(engine, 6);
    visitor.SetActive(false);
    // No step runs in between, so the exit has to come from within SetActive itself.
    EXPECT_EQ(zoneLog.triggerExit, 1);
    visitor.transform().SetPosition({5, 0});  // moved while away: returns there, outside
    visitor.SetActive(true);
    Steps(engine, 6);
    EXPECT_EQ(zoneLog.triggerEnter, 1);
    EXPECT_NEAR(visitor.GetComponent<Rigidbody>()->position().x, 5, 1e-4);
}

// A child collider moved relative to its body gets new fixtures; its contacts carry on.
TEST(PhysicsContacts, ReshapingATouchingColliderNeitherExitsNorReenters) {
    Engine engine;
    PhysicsSystem::Get().settings.gravity = {0, 0};
    GameObject& zone = MakeBox("Zone", {0, 0}, {4, 4}, std::nullopt, true);
    GameObject& car = GameObject::Create("Car");
    car.AddComponent<Rigidbody>();
    GameObject& arm = GameObject::Create("Arm", &car);
    arm.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
    auto& zoneLog = zone.AddComponent<ContactRecorder>();
    PhysicsSteps(3);
    // The arm now ends at x 0.75, and at 0.9 once widened to 0.8. Both are well inside the zone's
    // edge at 2, so the pair never really parts.
    arm.transform().SetLocalPosition({0.5f, 0});
    PhysicsSteps(3);
    arm.GetComponent<BoxCollider>()->size = {0.8f, 0.8f};
    arm.GetComponent<BoxCollider>()->Refresh();
    PhysicsSteps(3);
    EXPECT_EQ(zoneLog.triggerEnter, 1);
    EXPECT_EQ(zoneLog.triggerExit, 0);
    // Nine steps have run in contact: the first gave the enter, the other eight a stay each,
    // across both changes of shape.
    EXPECT_EQ(zoneLog.triggerStay, 8);
    arm.transform().SetLocalPosition({5, 0});  // out of the zone
    PhysicsSteps(2);
    EXPECT_EQ(zoneLog.triggerExit, 1);
    arm.GetComponent<BoxCollider>()->isTrigger = true;  // a trigger now: pairs form anew
    arm.transform().SetLocalPosition({0, 0});
    PhysicsSteps(2);
    EXPECT_EQ(zoneLog.triggerEnter, 2);
}

TEST(PhysicsLayers, TheMatrixAndLayerChangesDecideWhatCollides) {
    Engine engine;
    GameObject& ground = MakeBox("Ground", {0, -0.5f}, {10, 1});
    ground.SetLayer(9);
    GameObject& box = MakeBox("Box", {0, 1}, {1, 1}, BodyType::Dynamic);
    box.SetLayer(8);
    // Set as 8 with 9 and read back as 9 with 8: the order of the two layers must not matter.
    PhysicsSystem::Get().settings.SetLayerCollision(8, 9, false);
    EXPECT_FALSE(PhysicsSystem::Get().settings.LayerCollides(9, 8));
    PhysicsSteps(30);
    // Thirty steps are 0.6 s of free fall, about 1.8 units, from 1 down to about -0.8.
    EXPECT_LT(box.transform().position().y, 0);  // fell through

    box.transform().SetPosition({0, 1});
    // Moving the object back does not stand in for this: the second drop has to start from rest,
    // not with the speed of the first.
    box.GetComponent<Rigidbody>()->SetVelocity({0, 0});
    box.SetLayer(3);  // a layer that meets layer 9
    PhysicsSteps(100);
    // At rest on the ground's top at 0, the centre is half the box's height above it.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);

    PhysicsSystem::Get().settings.SetLayerCollision(3, 9, false);  // the matrix changes under a resting box
    PhysicsSteps(30);
    EXPECT_LT(box.transform().position().y, 0);
}

}  // namespace
}  // namespace rumbler::test
