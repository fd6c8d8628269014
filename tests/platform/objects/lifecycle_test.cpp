/*
 * Records the hooks that components receive and compares the list with the order the engine
 * promises, from Awake through the frame passes to OnDestroy. Recorder writes to a log that the
 * fixture owns, and Frame empties that log, runs one frame of 1/60 s and returns what was written.
 * Physics steps are 0.02 s long, so the number of FixedUpdate entries depends on how many frames
 * have run before. Compile-time checks cover which hooks a type is taken to have.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/engine.h"

namespace rumbler {
namespace {

// Records every hook it receives as "name:hook".
struct Recorder : Component {
    // Points at the running test's log. It is null until SetUp has run, and Note does not check
    // it.
    static std::vector<std::string>* log;
    static std::string nextId;  // Awake runs inside AddComponent, so the id is given up front
    std::string id = nextId;
    void Note(const char* hook) { log->push_back(id + ":" + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
std::vector<std::string>* Recorder::log = nullptr;
std::string Recorder::nextId = "c";

class Lifecycle : public ::testing::Test {
  protected:
    // Declared before the engine and so destroyed after it: a hook that runs while the engine is
    // torn down still finds the log alive.
    std::vector<std::string> log;
    Engine engine;
    void SetUp() override { Recorder::log = &log; }
    Recorder& Add(GameObject& o, std::string id) {
        Recorder::nextId = std::move(id);
        return o.AddComponent<Recorder>();
    }
    // Clearing first means that hooks fired between frames, for example by SetActive, are not part
    // of the result.
    std::vector<std::string> Frame() {
        log.clear();
        engine.RunFrame(1.0 / 60);
        return log;
    }
};

TEST_F(Lifecycle, HooksRunInFrameOrderWithStartBeforeTheFirstUpdate) {
    GameObject& o = GameObject::Create("o");
    Add(o, "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    // Frames of 1/60 s give physics steps on frames 2, 3, 4 (0.02 s each): 0 steps on frame 1.
    using V = std::vector<std::string>;
    EXPECT_EQ(Frame(), (V{"a:Start", "a:Update", "a:LateUpdate"}));
    // Two frames make 0.0333 s, which pays for one step of 0.02 s and leaves 0.0133 s. The third
    // frame would reach 0.03 s and step again if the time scale were not 0.
    EXPECT_EQ(Frame(), (V{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    engine.time.timeScale = 0;
    EXPECT_EQ(Frame(), (V{"a:Update", "a:LateUpdate"})) << "no physics steps while paused";
}

// Types with some of the frame hooks, one inheriting its hook from a base.
struct UpdateOnly : Component {
    void Update() override { Recorder::log->push_back("u:Update"); }
};
struct LateOnly : Component {
    void LateUpdate() override { Recorder::log->push_back("l:LateUpdate"); }
};
// Declares nothing itself; a check that looked just at the type's own members would miss the
// inherited Update and the component would never be updated.
struct InheritsUpdate : UpdateOnly {};
static_assert(PhasesOf<Recorder>() == kAllPhases);
static_assert(PhasesOf<InheritsUpdate>() == kUpdatePhase);
static_assert(PhasesOf<LateOnly>() == kLateUpdatePhase);
static_assert(PhasesOf<Component>() == 0);
// Contact delivery skips the handlers a type leaves empty, keeping inherited ones.
struct TriggerStayOnly : Component {
    // Overriding is what counts: the handler is detected even though its body is empty.
    void OnTriggerStay(Collider&) override {}
};
struct InheritsTriggerStay : TriggerStayOnly {
    void OnCollisionExit(const Collision&) override {}
};
static_assert(ContactHooksOf<Component>() == 0);
static_assert(ContactHooksOf<TriggerStayOnly>() == kTriggerStayHook);
static_assert(ContactHooksOf<InheritsTriggerStay>() == (kTriggerStayHook | kCollisionExitHook));

TEST_F(Lifecycle, EachPassVisitsTheComponentsWithItsHookInCreationOrder) {
    GameObject& o = GameObject::Create("o");
    o.AddComponent<UpdateOnly>();
    Add(o, "a");
    o.AddComponent<LateOnly>();
    // Uses up the Start calls and the frame without a physics step, so that the next one shows the
    // plain passes.
    Frame();
    Component& later = GameObject::Create("later").AddComponent<InheritsUpdate>();
    using V = std::vector<std::string>;
    EXPECT_EQ(Frame(), (V{"a:FixedUpdate", "u:Update", "a:Update", "u:Update", "a:LateUpdate", "l:LateUpdate"}));
    Destroy(&later);
    // A destroyed component still runs in the frame that removes it, so the list is checked one
    // frame later.
    Frame();
    EXPECT_EQ(Frame(), (V{"a:FixedUpdate", "u:Update", "a:Update", "a:LateUpdate", "l:LateUpdate"}));
}

TEST_F(Lifecycle, ObjectsCreatedInactiveAwakeOnFirstActivation) {
    GameObject& parent = GameObject::Create("p");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("c", &parent);
    // The child is active itself, but its parent is not, and that is enough to hold back Awake.
    Add(child, "c");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    log.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnEnable"})) << "Awake only once";
}

TEST_F(Lifecycle, InactiveAndDisabledComponentsGetNoUpdates) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    Add(a, "a");
    Recorder& rb = Add(b, "b");
    Frame();
    // Two ways to stop the updates: a whole object made inactive and a single component disabled.
    // Start does not appear again afterwards, since b already had it in the first frame.
    a.SetActive(false);
    rb.SetEnabled(false);
    EXPECT_EQ(Frame(), std::vector<std::string>{});
    rb.SetEnabled(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b:FixedUpdate", "b:Update", "b:LateUpdate"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndWeakRefsNoticeIt) {
    GameObject& o = GameObject::Create("o");
    GameObject& child = GameObject::Create("kid", &o);
    Recorder& r = Add(child, "k");
    Ref<GameObject> ref(&o);
    Ref<Recorder> compRef(&r);
    Frame();
    // Marks the whole tree at once, but the child still gets a full frame of hooks before
    // OnDisable and OnDestroy end it.
    Destroy(&o);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_TRUE(o.isDestroyed());
    EXPECT_TRUE(child.isDestroyed());
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"k:FixedUpdate", "k:Update", "k:LateUpdate", "k:OnDisable", "k:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(compRef.get(), nullptr);
    EXPECT_EQ(engine.world.Find("o"), nullptr);
}

TEST_F(Lifecycle, OnDestroyMayDestroyMoreObjectsInTheSameFlush) {
    struct Chain : Component {
        Ref<GameObject> next;
        // Runs while the flush is under way, so the flush must also take in objects marked after
        // it began. One Frame has to be enough for both.
        void OnDestroy() override { Destroy(next.get()); }
    };
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    a.AddComponent<Chain>().next = Ref<GameObject>(&b);
    Ref<GameObject> rb(&b);
    Destroy(&a);
    Frame();
    EXPECT_FALSE(rb);
}

TEST_F(Lifecycle, ComponentsAddedDuringUpdateStartNextPassAndNeverUpdateBeforeStart) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // Without this guard a new Recorder would be added in each frame.
            if (done) return;
            done = true;
            Recorder::nextId = "new";
            gameObject().AddComponent<Recorder>();
        }
    };
    GameObject& o = GameObject::Create("o");
    o.AddComponent<Spawner>();
    using V = std::vector<std::string>;
    // Awake and OnEnable run inside AddComponent, in the middle of the Update pass. LateUpdate
    // follows in the same frame but must skip the newcomer, which has not had its Start.
    EXPECT_EQ(Frame(), (V{"new:Awake", "new:OnEnable"}));
    EXPECT_EQ(Frame(), (V{"new:Start", "new:FixedUpdate", "new:Update", "new:LateUpdate"}));
}

TEST_F(Lifecycle, PersistentObjectsSurviveSceneLoads) {
    GameObject& keep = GameObject::Create("keep");
    DontDestroyOnLoad(keep);
    GameObject& gone = GameObject::Create("gone");
    Ref<GameObject> rk(&keep), rg(&gone);
    std::vector<std::string> loaded;
    engine.world.AddSceneLoadedListener([&](const std::string& n) { loaded.push_back(n); });
    engine.world.SetSceneBuilder([](World& w, const std::string&) { w.CreateObject("fresh"); });
    // Just a request; the old objects go and the builder runs during the next frame. The listener
    // receives the name of the loaded scene.
    engine.world.RequestScene("Next");
    Frame();
    EXPECT_TRUE(rk);
    EXPECT_FALSE(rg);
    EXPECT_NE(engine.world.Find("fresh"), nullptr);
    EXPECT_EQ(engine.world.activeSceneName(), "Next");
    EXPECT_EQ(loaded, std::vector<std::string>{"Next"});
}

}  // namespace
}  // namespace rumbler
