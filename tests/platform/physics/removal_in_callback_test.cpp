/*
 * Checks that colliders can leave the simulation from inside a contact callback without lost,
 * doubled or nested exits. One part drops a box on a row of blocks, lets the middle block remove
 * something during an enter or stay, and then balances enters against exits on the receivers still
 * active. The other removes zones in a chain from inside exit callbacks and compares the order of
 * the notes. Both use components that act on the world while the physics system is still
 * delivering callbacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/physics_test_rig.h"

namespace rumbler::test {
namespace {

enum class When { TriggerEnter, TriggerStay, CollisionEnter, CollisionStay };
enum class How { DisableOtherCollider, DeactivateOther, DestroyOther, DisableOwnCollider, DeactivateSelf };

// Takes a collider out of the simulation from inside one of its contact callbacks, once.
struct Remover : ContactRecorder {
    When when = When::TriggerEnter;
    How how = How::DisableOtherCollider;
    bool done = false;
    void Remove(Collider& other) {
        if (done) return;
        // Set before the removal, so that a callback raised by the removal itself cannot start a
        // second one.
        done = true;
        switch (how) {
            case How::DisableOtherCollider:
                other.SetEnabled(false);
                break;
            case How::DeactivateOther:
                other.gameObject().SetActive(false);
                break;
            case How::DestroyOther:
                Destroy(&other.gameObject());
                break;
            case How::DisableOwnCollider:
                gameObject().GetComponent<Collider>()->SetEnabled(false);
                break;
            case How::DeactivateSelf:
                gameObject().SetActive(false);
                break;
        }
    }
    void OnTriggerEnter(Collider& o) override {
        // Record first, then remove: the enter is counted before the removal can bring its exit.
        // The other overrides keep the same order, and exits are counted by the inherited methods.
        ContactRecorder::OnTriggerEnter(o);
        if (when == When::TriggerEnter) Remove(o);
    }
    void OnTriggerStay(Collider& o) override {
        ContactRecorder::OnTriggerStay(o);
        if (when == When::TriggerStay) Remove(o);
    }
    void OnCollisionEnter(const Collision& c) override {
        ContactRecorder::OnCollisionEnter(c);
        if (when == When::CollisionEnter) Remove(*c.collider);
    }
    void OnCollisionStay(const Collision& c) override {
        ContactRecorder::OnCollisionStay(c);
        if (when == When::CollisionStay) Remove(*c.collider);
    }
};

struct RemovalCase {
    const char* name;
    When when;
    How how;
};

class RemovalInCallback : public ::testing::TestWithParam<RemovalCase> {};

// A falling box meets a row of three blocks (triggers or solid); the middle one takes the box or
// itself out of the simulation from inside a callback. Nothing breaks, and once the box is moved
// away every active receiver has had exactly one exit for each enter.
TEST_P(RemovalInCallback, EveryActiveReceiverGetsOneExitForEachEnter) {
    const RemovalCase& c = GetParam();
    // Decides whether the blocks are triggers or solid, since a pair gives one kind of callback or
    // the other.
    const bool trigger = c.when == When::TriggerEnter || c.when == When::TriggerStay;
    Engine engine;
    // Trigger blocks do not stop the box. It comes to rest on this ground with its top at 0, still
    // overlapping the blocks, which reach down to -0.25.
    MakeGround(-0.5f);
    std::vector<ContactRecorder*> receivers;
    Remover* middle = nullptr;
    for (int i = 0; i < 3; ++i) {
        GameObject& block =
            MakeBox("Block" + std::to_string(i), {i * 0.6f, 0}, {0.5f, 0.5f}, BodyType::Kinematic, trigger);
        auto& remover = block.AddComponent<Remover>();
        remover.when = c.when;
        remover.how = c.how;
        // Only the middle block is armed; the outer two start as done and merely record.
        remover.done = i != 1;
        receivers.push_back(&remover);
        if (i == 1) middle = &remover;
    }
    // The box spans x -0.2 to 1.4 and so comes down on all three blocks, the last of which starts
    // at 0.95. It falls 1 unit, about 0.45 s, well within the 90 frames.
    GameObject& box = MakeBox("Box", {0.6f, 1.5f}, {1.6f, 0.5f}, BodyType::Dynamic);
    const bool boxDestroyed = c.how == How::DestroyOther;
    // A destroyed box would leave a dangling pointer in the list, so in those cases it gets no
    // recorder.
    if (!boxDestroyed) receivers.push_back(&box.AddComponent<ContactRecorder>());
    Steps(engine, 90);
    ASSERT_TRUE(middle->done);
    // When the box itself is taken out, whether the first block was told before that depends on
    // the order of callbacks, so its enter is checked only if the box stays.
    const bool boxStaysIn = c.how == How::DisableOwnCollider || c.how == How::DeactivateSelf;
    if (boxStaysIn) {
        EXPECT_EQ(trigger ? receivers[0]->triggerEnter : receivers[0]->collisionEnter, 1);
    }

    // Ends the contacts that are still running, with the blocks and the ground alike; otherwise a
    // resting box would have enters without exits.
    if (!boxDestroyed) box.transform().SetPosition({50, 50});
    Steps(engine, 5);
    for (ContactRecorder* r : receivers) {
        // Inactive objects get no contacts, so one deactivated while touching may lack its last
        // exit.
        if (!r->gameObject().activeInHierarchy()) continue;
        const std::string who = r->gameObject().name;
        EXPECT_EQ(r->triggerEnter, r->triggerExit) << who;
        EXPECT_EQ(r->collisionEnter, r->collisionExit) << who;
    }
}

// Eight of the twenty possible pairs of moment and method: each moment occurs twice, each method
// at least once.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalInCallback,
    ::testing::Values(RemovalCase{"TriggerEnterDisablesOther", When::TriggerEnter, How::DisableOtherCollider},
                      RemovalCase{"TriggerEnterDestroysOther", When::TriggerEnter, How::DestroyOther},
                      RemovalCase{"TriggerStayDeactivatesOther", When::TriggerStay, How::DeactivateOther},
                      RemovalCase{"TriggerStayDisablesOwn", When::TriggerStay, How::DisableOwnCollider},
                      RemovalCase{"CollisionEnterDisablesOwn", When::CollisionEnter, How::DisableOwnCollider},
                      RemovalCase{"CollisionEnterDeactivatesSelf", When::CollisionEnter, How::DeactivateSelf},
                      RemovalCase{"CollisionStayDestroysOther", When::CollisionStay, How::DestroyOther},
                      RemovalCase{"CollisionStayDisablesOther", When::CollisionStay, How::DisableOtherCollider}),
    [](const auto& param) { return std::string(param.param.name); });

// Notes the order of exits and takes the next zone away from inside each exit it gets.
struct ChainRemover : Component {
    std::vector<std::string>* log = nullptr;
    std::vector<GameObject*> next;
    void OnTriggerExit(Collider& other) override {
        log->push_back("exit " + other.gameObject().name);
        if (!next.empty()) {
            GameObject* zone = next.front();
            // The zone leaves the list before it is disabled, so an exit arriving during that call
            // would find the following zone, not the same one again.
            next.erase(next.begin());
            zone->GetComponent<Collider>()->SetEnabled(false);
        }
        // Paired with the note at the start: an exit delivered inside this one would put its own
        // two notes between them.
        log->push_back("done " + other.gameObject().name);
    }
};

// Removing a collider from inside an exit callback queues its own exits: they come once the
// running callback has returned, never from inside it, and the adapter's lists stay whole.
TEST(PhysicsRemoval, AColliderRemovedInsideAnExitCallbackExitsAfterThatCallback) {
    Engine engine;
    PhysicsSystem::Get().settings.gravity = {0, 0};
    std::vector<GameObject*> zones;
    for (int i = 0; i < 3; ++i)
        zones.push_back(&MakeBox("Zone" + std::to_string(i), {0, 0}, {2, 2}, std::nullopt, true));
    GameObject& visitor = MakeBox("Visitor", {0, 0}, {0.5f, 0.5f}, BodyType::Dynamic);
    std::vector<std::string> log;
    auto& chain = visitor.AddComponent<ChainRemover>();
    chain.log = &log;
    chain.next = {zones[1], zones[2]};
    Steps(engine, 3);

    zones[0]->GetComponent<Collider>()->SetEnabled(false);
    // No step runs after the first SetEnabled, so the queued exits of all three zones must be
    // delivered before that call returns. The third exit finds the list empty and ends the chain.
    EXPECT_EQ(log, (std::vector<std::string>{"exit Zone0", "done Zone0", "exit Zone1", "done Zone1", "exit Zone2",
                                             "done Zone2"}));
    for (GameObject* zone : zones) zone->GetComponent<Collider>()->SetEnabled(true);
    Steps(engine, 3);
    auto& recorder = visitor.AddComponent<ContactRecorder>();
    Steps(engine, 3);
    EXPECT_GT(recorder.triggerStay, 0);  // all three zones are back and touching
    // Three zones and the visitor's own box cover the origin; this count, not the stays above,
    // shows that no zone is missing.
    EXPECT_EQ(PhysicsSystem::Get().OverlapPoint({0, 0}).size(), 4u);
}

}  // namespace
}  // namespace rumbler::test
