/*
 * Tests the life of objects in a scene: when component callbacks run, in what order, and which
 * objects are still there afterwards. A test builds a World, changes the tree, and drives time
 * with Step or Advance; recording components write their calls into a vector the test owns, which
 * is then compared with the expected list. Such a vector stands before the World, since destroying
 * the world still calls into it. Later tests check that world matrices follow changes above them
 * and that a long run of random changes leaves the per-frame lists equal to a fresh walk of the
 * tree.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records every callback with its owner's name, in order.
struct Recorder : engine::Component
{
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    // Not owned: it points at the test's local vector, which has to stay alive until the last
    // OnDisable and OnDestroy have been noted.
    std::vector<std::string>* log;
    // Entries read "owner:callback", so object a waking up gives "a:Awake". The expected lists and
    // the filter for ":Update" depend on this form.
    void Note(const char* what) { log->push_back(GetGameObject().Name() + ":" + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// On an active object Awake and OnEnable run inside AddComponent, so the log is no longer empty
// when this returns. Tests that care only about frames clear it before stepping.
Recorder* AddRecorder(engine::GameObject* o, std::vector<std::string>& log)
{
    return o->AddComponent<Recorder>(&log);
}

TEST(Scene, CallbacksRunInEngineOrder)
{
    std::vector<std::string> log; // outlives the world, whose tear-down still logs
    engine::World world;
    auto* a = engine::GameObject::Create("a");
    AddRecorder(a, log);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    log.clear();
    // A step of 0.02 is one whole fixed step, which is why FixedUpdate shows up here. Tests that
    // step by 0.005 stay below that and expect no such entry.
    world.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    log.clear();
    engine::GameObject::Destroy(a);
    EXPECT_TRUE(log.empty()) << "destruction is deferred to the end of the frame";
    world.Step(0.001f);
    EXPECT_EQ(log.back(), "a:OnDestroy");
    EXPECT_EQ(log[log.size() - 2], "a:OnDisable");
}

TEST(Scene, InactiveObjectWakesOnlyWhenActivated)
{
    std::vector<std::string> log; // outlives the world, whose tear-down still logs
    engine::World world;
    auto* parent = engine::GameObject::Create("p");
    parent->SetActive(false);
    auto* child = engine::GameObject::Create("c", parent);
    AddRecorder(child, log);
    EXPECT_TRUE(log.empty());
    world.Step(0.02f);
    EXPECT_TRUE(log.empty());
    // Activating the parent wakes the child at once, inside SetActive. Start is not in the list
    // because no frame has run since.
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(log.back(), "c:OnDisable");
}

// Frames skip the components that neither update nor wait for Start; every way a component can
// come to wait for its Start must still reach it, after the scene has long settled.
TEST(Scene, StartComesHoweverAComponentBecomesLiveInASettledScene)
{
    // Asks for no updates, so nothing but a pending Start gives the frame a reason to visit it. A
    // way of becoming live that forgets to register the pending Start leaves the count at 0.
    struct Quiet : engine::Component
    {
        int starts = 0;
        bool WantsUpdate() const override { return false; }
        void Start() override { ++starts; }
    };
    engine::World world;
    auto* idle = engine::GameObject::Create("idle");
    idle->AddComponent<Quiet>();
    // Three frames let the first component start and drop out of the frame's work, so what follows
    // happens in a scene with nothing pending.
    for (int i = 0; i < 3; ++i)
    {
        world.Step(0.02f);
    }
    auto* hidden = engine::GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* late = engine::GameObject::Create("late", hidden)->AddComponent<Quiet>();
    auto* off = engine::GameObject::Create("off")->AddComponent<Quiet>();
    off->SetEnabled(false);
    auto* built = engine::GameObject::Create("built");
    // While an object is marked as building its components do not start; clearing the mark further
    // down releases them. It has to be set before the component is added, or that component would
    // go live right away.
    built->SetBuilding(true);
    auto* inBuild = built->AddComponent<Quiet>();
    world.Step(0.02f);
    EXPECT_EQ(late->starts + off->starts + inBuild->starts, 0);
    hidden->SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(late->starts, 1) << "activated";
    off->SetEnabled(true);
    world.Step(0.02f);
    EXPECT_EQ(off->starts, 1) << "enabled";
    built->SetBuilding(false);
    world.Step(0.02f);
    EXPECT_EQ(inBuild->starts, 1) << "finished building";
    auto* added = idle->AddComponent<Quiet>();
    world.Step(0.02f);
    EXPECT_EQ(added->starts, 1) << "added to a live object";
    world.Step(0.02f);
    // One more frame catches a Start that is repeated. The four counters are 1 each, so the sum
    // stays 4; a second Start of one of them would make it 5.
    EXPECT_EQ(late->starts + off->starts + inBuild->starts + added->starts, 4) << "once each";
}

TEST(Scene, RefReadsNullAfterDestructionAndSubtreeGoes)
{
    engine::World world;
    auto* parent = engine::GameObject::Create("p");
    auto* child = engine::GameObject::Create("c", parent);
    engine::Ref<engine::GameObject> p(parent), c(child);
    // Only the parent is named, yet both references must read null after the step, because the
    // child goes with its parent.
    engine::GameObject::Destroy(parent);
    EXPECT_TRUE(p) << "still there until the frame ends";
    world.Step(0.016f);
    EXPECT_FALSE(p);
    EXPECT_FALSE(c);
    EXPECT_EQ(world.GetScene().RootCount(), 0u);
}

TEST(Scene, DestroyDuringUpdateOfAnotherIsSafe)
{
    std::vector<std::string> log;
    engine::World world;
    struct Killer : engine::Component
    {
        engine::GameObject* victim = nullptr;
        // Destroys at once instead of at the end of the frame, so the victim vanishes while the
        // update pass is still running. The pointer is not cleared afterwards, so the test steps
        // this world just once.
        void Update() override { engine::GameObject::DestroyImmediate(victim); }
    };
    // Creation order matters: a comes before b in the scene, so its Update runs while b's is still
    // to come.
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    a->AddComponent<Killer>()->victim = b;
    AddRecorder(b, log);
    world.Step(0.016f);
    // b was destroyed before its Update could run; no crash, and b never updated.
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:Update"), 0);
}

// What one component does to another (or to the scene) from inside its Update, and what the
// other must see: the frame's list of live components is kept, not rebuilt by walking the tree,
// so each change in the middle of a pass has to reach it.
TEST(Scene, ChangesMadeDuringUpdateReachTheFrame)
{
    struct Actor : engine::Component
    {
        std::function<void()> act;
        void Update() override
        {
            if (act)
            {
                // The exchange empties act before the call, so the action runs in one frame only
                // and the next frame shows just its after-effects.
                std::exchange(act, nullptr)();
            }
        }
    };
    struct Case
    {
        const char* what;
        // Gets b, its recorder and the log as arguments because the table is built before the
        // worlds exist; these objects are made anew for every case.
        std::function<void(engine::GameObject* b, Recorder* rb, std::vector<std::string>& log)> act;
        std::vector<std::string> sameFrame; // b's callbacks in the frame of the change
        std::vector<std::string> nextFrame;
    };
    // Captured by reference in the re-parenting case and filled in by the loop below, so that case
    // sees the hidden object of the world it runs in.
    engine::GameObject* hiddenParent = nullptr;
    // The actor comes before b in scene order, so b has neither updated nor late-updated when the
    // change happens. Disabling b therefore removes both calls from the same frame, while a
    // deferred destruction leaves both and adds OnDisable and OnDestroy at the end. A new object
    // wakes at once but waits until the next frame for its Start.
    const std::vector<Case> cases = {
        {"b disabled", [](auto*, Recorder* rb, auto&) { rb->SetEnabled(false); }, {"b:OnDisable"}, {}},
        {"b's object deactivated", [](auto* b, auto*, auto&) { b->SetActive(false); }, {"b:OnDisable"}, {}},
        {"b's object deactivated and activated again",
         [](auto* b, auto*, auto&) {
             // Off and on again before b's turn: it must be back in the list in time for this
             // frame's Update, and Start must not come a second time.
             b->SetActive(false);
             b->SetActive(true);
         },
         {"b:OnDisable", "b:OnEnable", "b:Update", "b:LateUpdate"},
         {"b:Update", "b:LateUpdate"}},
        {"b destroyed (deferred)",
         [](auto* b, auto*, auto&) { engine::GameObject::Destroy(b); },
         {"b:Update", "b:LateUpdate", "b:OnDisable", "b:OnDestroy"},
         {}},
        {"b re-parented under an inactive parent",
         [&](auto* b, auto*, auto&) { b->SetParent(hiddenParent); },
         {"b:OnDisable"},
         {}},
        {"a new object made",
         [](auto*, auto*, auto& log) { engine::GameObject::Create("n")->AddComponent<Recorder>(&log); },
         {"n:Awake", "n:OnEnable", "b:Update", "b:LateUpdate"},
         {"n:Start", "b:Update", "n:Update", "b:LateUpdate", "n:LateUpdate"}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> log;
        engine::World world;
        auto* actor = engine::GameObject::Create("a")->AddComponent<Actor>();
        auto* b = engine::GameObject::Create("b");
        auto* rb = AddRecorder(b, log);
        hiddenParent = engine::GameObject::Create("hidden");
        hiddenParent->SetActive(false);
        // This frame uses up b's Start, so the later lists hold only what the change causes. A
        // case takes three steps of 0.005, 0.015 in all, which is short of the 0.02 fixed step, so
        // FixedUpdate stays out of the lists.
        world.Step(0.005f);
        log.clear();
        // Holds references to locals of this loop pass. That works because the very next Step
        // consumes the action while they are still alive.
        actor->act = [&] { c.act(b, rb, log); };
        world.Step(0.005f);
        EXPECT_EQ(log, c.sameFrame) << c.what;
        log.clear();
        world.Step(0.005f);
        EXPECT_EQ(log, c.nextFrame) << c.what;
        log.clear();
    }
}

TEST(Scene, ComponentEnabledDuringUpdateStartsInTheNextFrame)
{
    std::vector<std::string> log;
    engine::World world;
    struct Enabler : engine::Component
    {
        engine::Component* target = nullptr;
        void Update() override
        {
            if (target)
            {
                // Runs again in every later frame, on a target that is already enabled. The second
                // expected list has no OnEnable, so a repeated enable must not raise the callback.
                target->SetEnabled(true);
            }
        }
    };
    auto* enabler = engine::GameObject::Create("a")->AddComponent<Enabler>();
    auto* rb = AddRecorder(engine::GameObject::Create("b"), log);
    // Disabled before the first frame, so its Start is still owed when the enabler turns it on.
    // That is why it sits out the frame, unlike a component that has already started and is
    // switched off and on during the pass.
    rb->SetEnabled(false);
    world.Step(0.005f);
    log.clear();
    enabler->target = rb;
    world.Step(0.005f);
    EXPECT_EQ(log, (std::vector<std::string>{"b:OnEnable"})) << "too late for this frame's pass";
    log.clear();
    world.Step(0.005f);
    EXPECT_EQ(log, (std::vector<std::string>{"b:Start", "b:Update", "b:LateUpdate"}));
}

TEST(Scene, ComponentAddedDuringStartStartsInTheSameFrame)
{
    std::vector<std::string> log;
    engine::World world;
    struct Spawner : engine::Component
    {
        std::vector<std::string>* log = nullptr;
        bool WantsUpdate() const override { return false; }
        // Adds to its own object from inside the start pass. The new component's Start must be
        // picked up by that same pass, and its Update and LateUpdate follow in the same frame.
        void Start() override { GetGameObject().AddComponent<Recorder>(log); }
    };
    auto* o = engine::GameObject::Create("o");
    o->AddComponent<Spawner>()->log = &log;
    world.Step(0.005f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"o:Awake", "o:OnEnable", "o:Start", "o:Update", "o:LateUpdate"}));
}

// The frame calls components in scene order, whichever way that order changes.
TEST(Scene, UpdatesFollowSceneOrderAfterMoves)
{
    std::vector<std::string> log;
    engine::World world;
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    // Made last but placed under a, so scene order is a, c, b: a parent, then its children, then
    // the next root. Creation order would give a, b, c.
    auto* c = engine::GameObject::Create("c", a);
    for (auto* o : {a, b, c})
    {
        AddRecorder(o, log);
    }
    auto updates = [&] {
        log.clear();
        world.Step(0.01f);
        std::vector<std::string> out;
        // The colon in the suffix matters: "a:FixedUpdate" and "a:LateUpdate" also end in
        // "Update", but not in ":Update".
        std::copy_if(log.begin(), log.end(), std::back_inserter(out),
                     [](const std::string& s) { return s.ends_with(":Update"); });
        return out;
    };
    EXPECT_EQ(updates(), (std::vector<std::string>{"a:Update", "c:Update", "b:Update"}));
    b->SetAsFirstSibling();
    EXPECT_EQ(updates(), (std::vector<std::string>{"b:Update", "a:Update", "c:Update"}));
    // Takes c from behind a to behind b, so its place in the lists must follow the new parent.
    c->SetParent(b);
    EXPECT_EQ(updates(), (std::vector<std::string>{"b:Update", "c:Update", "a:Update"}));
    // Without a parent c becomes the last root, behind a.
    c->SetParent(nullptr);
    EXPECT_EQ(updates(), (std::vector<std::string>{"b:Update", "a:Update", "c:Update"}));
    EXPECT_EQ(world.GetScene().ActiveComponentCount(), 3u);
    // Deactivations between frames leave the lists without a rebuild; what comes back takes its
    // place in scene order again.
    c->SetParent(a);
    b->SetActive(false);
    EXPECT_EQ(updates(), (std::vector<std::string>{"a:Update", "c:Update"}));
    a->SetActive(false);
    EXPECT_EQ(updates(), (std::vector<std::string>{}));
    EXPECT_EQ(world.GetScene().ActiveComponentCount(), 0u);
    // Brought back in the order b, then a with its child c. The expected order comes from the
    // tree, where b is the first root, not from which of them was activated first.
    b->SetActive(true);
    a->SetActive(true);
    EXPECT_EQ(updates(), (std::vector<std::string>{"b:Update", "a:Update", "c:Update"}));
    c->SetActive(false);
    EXPECT_EQ(updates(), (std::vector<std::string>{"b:Update", "a:Update"}));
    EXPECT_EQ(world.GetScene().ActiveComponentCount(), 2u);
}

// Type tests are answered once per dynamic type and then read from a table: every kind of
// relation must still come out as dynamic_cast says, the second time as the first.
struct Shape : engine::Component
{
};
// Nothing can derive from a final class, so a lookup for it can match by exact type alone.
struct Square final : Shape
{
};
// Shares only the Component root with Shape, so lookups between the two must come back null.
struct Plain : engine::Component
{
};
// Not a component itself. A lookup for it starts from a Component pointer and has to cross to
// another base of the same object.
struct Tagged
{
    virtual ~Tagged() = default;
    int tag = 7;
};
// The interface second, so that the cast across moves the pointer.
struct TaggedShape : Shape, Tagged
{
};

// Compares GetComponent with a dynamic_cast of the object's component, twice, so that both the
// first answer and the remembered one are checked. It expects objects with a single component:
// with several, GetComponent gives one answer while the cast differs from component to component.
template <typename T> void ExpectLookupsAsDynamicCast(engine::GameObject* o, const char* what)
{
    for (int pass = 0; pass < 2; ++pass)
    {
        for (const auto& c : o->Components())
        {
            T* expected = dynamic_cast<T*>(c.get());
            engine::GameObject* owner = &c->GetGameObject();
            EXPECT_EQ(owner->GetComponent<T>(), expected)
                << what << " on " << owner->Name() << ", pass " << pass;
        }
    }
}

TEST(Scene, TypeTestsAnswerAsDynamicCastForEveryRelation)
{
    engine::World world;
    std::vector<engine::GameObject*> objects;
    auto make = [&](const char* name, auto add) {
        auto* o = engine::GameObject::Create(name);
        add(o);
        objects.push_back(o);
    };
    make("shape", [](engine::GameObject* o) { o->AddComponent<Shape>(); });
    make("square", [](engine::GameObject* o) { o->AddComponent<Square>(); });
    make("plain", [](engine::GameObject* o) { o->AddComponent<Plain>(); });
    make("tagged", [](engine::GameObject* o) { o->AddComponent<TaggedShape>(); });
    for (auto* o : objects)
    {
        ExpectLookupsAsDynamicCast<Shape>(o, "base");
        ExpectLookupsAsDynamicCast<Square>(o, "final leaf");
        ExpectLookupsAsDynamicCast<Plain>(o, "unrelated");
        ExpectLookupsAsDynamicCast<Tagged>(o, "interface across");
        ExpectLookupsAsDynamicCast<engine::Component>(o, "the root type");
    }
    // Index 3 is "tagged", the fourth object made. Reading the tag through the result shows that
    // the pointer was moved to the Tagged part: an unmoved one would not point at the 7.
    ASSERT_NE(objects[3]->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(objects[3]->GetComponent<Tagged>()->tag, 7);

    // A subtree collects every match in scene order, whatever the types around it.
    auto* root = engine::GameObject::Create("root");
    root->AddComponent<Plain>();
    auto* first = engine::GameObject::Create("first", root)->AddComponent<Square>();
    engine::GameObject::Create("between", root)->AddComponent<Plain>();
    auto* second = engine::GameObject::Create("second", root)->AddComponent<TaggedShape>();
    // The Plain components on the root and on "between" are passed over, and TaggedShape counts as
    // a Shape through its base.
    EXPECT_EQ(root->GetComponentsInChildren<Shape>(), (std::vector<Shape*>{first, second}));
    // The cast moves the pointer to the Tagged base, so both sides name the same part of the
    // object.
    EXPECT_EQ(root->GetComponentInChildren<Tagged>(), static_cast<Tagged*>(second));
}

// A component says which per-frame callbacks it has work in; it still starts, and only those run.
struct LateOnly : Recorder
{
    using Recorder::Recorder;
    // Only the late phase is asked for, so Update and FixedUpdate must not be noted although
    // Recorder overrides them. Awake, OnEnable and Start do not depend on this mask.
    unsigned UpdatePhases() const override { return kLateUpdatePhase; }
};
// Combines two phase bits and leaves out the late one, so that one component has to appear in two
// lists and be missing from the third.
struct FixedAndUpdate : Recorder
{
    using Recorder::Recorder;
    unsigned UpdatePhases() const override { return kFixedUpdatePhase | kUpdatePhase; }
};

TEST(Scene, OnlyThePhasesAComponentHasWorkInAreCalled)
{
    std::vector<std::string> log;
    engine::World world;
    engine::GameObject::Create("late")->AddComponent<LateOnly>(&log);
    engine::GameObject::Create("both")->AddComponent<FixedAndUpdate>(&log);
    auto* all = engine::GameObject::Create("all");
    AddRecorder(all, log);
    log.clear();
    world.Step(0.02f);
    // Calls are grouped by phase, not by object: a phase goes through all its components in scene
    // order before the next phase begins.
    EXPECT_EQ(log, (std::vector<std::string>{"late:Start", "both:Start", "all:Start", "both:FixedUpdate",
                                             "all:FixedUpdate", "both:Update", "all:Update",
                                             "late:LateUpdate", "all:LateUpdate"}));
    // Listed again after a change of who is active, the phases stay as said.
    all->SetActive(false);
    // The OnDisable and OnEnable this causes are cleared from the log below. The component has
    // already started, so the next frame shows no second Start.
    all->SetActive(true);
    log.clear();
    world.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"both:FixedUpdate", "all:FixedUpdate", "both:Update",
                                             "all:Update", "late:LateUpdate", "all:LateUpdate"}));
}

TEST(Scene, FindByPathAndSiblingOrder)
{
    engine::World world;
    auto* root = engine::GameObject::Create("Main Sence");
    auto* mid = engine::GameObject::Create("luntai", root);
    auto* leaf = engine::GameObject::Create("guanggaopai (1)", mid);
    EXPECT_EQ(engine::GameObject::Find("Main Sence/luntai/guanggaopai (1)"), leaf);
    // A bare name also finds an object that is not a root; no path is needed.
    EXPECT_EQ(engine::GameObject::Find("luntai"), mid);
    mid->SetActive(false);
    // The leaf itself was never switched off. It is hidden by its inactive parent, so the search
    // has to respect the whole chain above it.
    EXPECT_EQ(engine::GameObject::Find("Main Sence/luntai/guanggaopai (1)"), nullptr)
        << "inactive is not found";
    auto* second = engine::GameObject::Create("second", root);
    second->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), second);
    EXPECT_EQ(leaf->Path(), "Main Sence/luntai/guanggaopai (1)");
}

TEST(Scene, ReparentKeepsWorldPoseWhenAsked)
{
    engine::World world;
    auto* a = engine::GameObject::Create("a");
    a->GetTransform().SetLocalPosition({10, 0, 0});
    a->GetTransform().SetLocalScale({2, 2, 2});
    auto* b = engine::GameObject::Create("b");
    b->GetTransform().SetLocalPosition({1, 2, 3});
    // With true the world position stays at (1, 2, 3). Under a parent at (10, 0, 0) with scale 2
    // the local position must become ((1 - 10) / 2, 2 / 2, 3 / 2) = (-4.5, 1, 1.5).
    b->SetParent(a, true);
    auto p = b->GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    b->SetParent(nullptr, false);
    EXPECT_EQ(world.GetScene().RootCount(), 2u);
}

TEST(Scene, SceneLoadKeepsOnlyMarkedRoots)
{
    engine::World world;
    // Puts the scene's text into the resources in memory, so no file is needed. LoadScene is given
    // "Test" and finds it under "Scenes/Test".
    world.GetResources().AddText("Scenes/Test", R"({"name":"Test","children":[{"name":"Fresh"}]})");
    auto* keep = engine::GameObject::Create("Keep");
    keep->SetDontDestroyOnLoad();
    // Held through a Ref because the object is gone after the load; a plain pointer could not be
    // tested then.
    engine::Ref<engine::GameObject> gone(engine::GameObject::Create("Gone"));
    world.LoadScene("Test");
    world.Step(0.016f);
    EXPECT_FALSE(gone);
    EXPECT_NE(world.GetScene().FindRoot("Keep"), nullptr);
    EXPECT_NE(world.GetScene().FindRoot("Fresh"), nullptr);
    EXPECT_EQ(world.GetScene().Name(), "Test");
}

TEST(Scene, CallbackExceptionIsLoggedAndFrameGoesOn)
{
    std::vector<std::string> log;
    engine::World world;
    // Has to exist before the step, so that it is there when the exception's message is logged.
    engine::LogCapture capture;
    struct Thrower : engine::Component
    {
        void Update() override { throw std::runtime_error("boom"); }
    };
    engine::GameObject::Create("t")->AddComponent<Thrower>();
    // Made after the thrower, so its Update comes later in the same pass. Finding it in the log
    // shows that the exception ended one call and not the pass.
    AddRecorder(engine::GameObject::Create("after"), log);
    world.Step(0.016f);
    EXPECT_NE(std::find(log.begin(), log.end(), "after:Update"), log.end());
    EXPECT_TRUE(capture.Contains("boom"));
}

TEST(World, ServicesAreMadeOnceAndDestroyedInReverse)
{
    // Static because the local classes below may not use the function's automatic variables. It is
    // pointed at this run's vector before a service is made.
    static std::vector<int>* order = nullptr;
    std::vector<int> seen;
    order = &seen;
    struct A
    {
        ~A() { order->push_back(1); }
    };
    struct B
    {
        // Asks for A while B is still being constructed, so A is complete first and B may rely on
        // it until its own destructor has run.
        B() { engine::World::Current().Get<A>(); }
        ~B() { order->push_back(2); }
    };
    {
        // The inner block ends the world's life before the check, so both destructors have written
        // their numbers by then.
        engine::World world;
        auto& b1 = world.Get<B>();
        auto& b2 = world.Get<B>();
        EXPECT_EQ(&b1, &b2);
        EXPECT_TRUE(world.Has<A>());
    }
    // A was made first (inside B's constructor) and so is destroyed last.
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
}

TEST(World, FixedStepRunsEvery20MillisecondsOfGameTime)
{
    engine::World world;
    struct Counter : engine::Component
    {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = engine::GameObject::Create("c")->AddComponent<Counter>();
    world.Advance(1.0);
    // One second holds 1 / 0.02 = 50 fixed steps. The tolerance of 1 allows for rounding when the
    // time is added up in frames.
    EXPECT_NEAR(c->fixed, 50, 1);
    world.GetTime().timeScale = 0.0f;
    int before = c->fixed;
    world.Advance(1.0);
    EXPECT_EQ(c->fixed, before) << "no fixed steps while time is stopped";
}

} // namespace

namespace {

TEST(Transform, LocalMatrixIsTranslateRotateScale)
{
    engine::World world;
    auto& t = engine::GameObject::Create("t")->GetTransform();
    struct Case
    {
        glm::vec3 position, degrees, scale;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{3, -2, 7}, {30, 45, 60}, {2, 0.5f, 1}},
        {{-1, 4, 0}, {0, 180, 0}, {-1, 1, 3}},
    };
    for (const auto& c : cases)
    {
        t.SetLocalPosition(c.position);
        t.SetLocalEulerAngles(c.degrees);
        t.SetLocalScale(c.scale);
        // The expected matrix takes its rotation from the transform itself, so this checks how the
        // three parts are combined, not how Euler angles are converted. The third case mirrors x
        // with a scale of -1.
        glm::mat4 expected = glm::scale(
            glm::translate(glm::mat4(1.0f), c.position) * glm::mat4_cast(t.LocalRotation()), c.scale);
        glm::mat4 got = t.LocalMatrix();
        for (int col = 0; col < 4; ++col)
        {
            for (int row = 0; row < 4; ++row)
            {
                // Matrices in glm are indexed by column first, then row.
                EXPECT_NEAR(got[col][row], expected[col][row], 1e-6f) << col << "," << row;
            }
        }
    }
}

// A world pose read again after a change to it or above it (a parent moved, turned, scaled, or
// another parent) is the product of the local matrices as they are now, never one kept from before.
TEST(Transform, AWorldPoseReadAgainFollowsEveryChangeAbove)
{
    engine::World world;
    auto* root = engine::GameObject::Create("root");
    auto* mid = engine::GameObject::Create("mid", root);
    auto* leaf = engine::GameObject::Create("leaf", mid);
    auto* other = engine::GameObject::Create("other");
    other->GetTransform().SetLocalPosition({5, 0, -2});
    leaf->GetTransform().SetLocalPosition({1, 2, 3});
    // Root first, as the world matrix is built.
    auto product = [&] {
        std::vector<engine::GameObject*> up;
        for (auto* o = leaf; o; o = o->Parent())
        {
            up.push_back(o);
        }
        glm::mat4 chain = up.back()->GetTransform().LocalMatrix();
        // The list runs from leaf to root, so it is walked backwards. With leaf, mid, root the
        // chain starts as root, then i = 1 multiplies mid and i = 0 multiplies leaf; the decrement
        // inside the condition stops the unsigned index at 0.
        for (size_t i = up.size() - 1; i-- > 0;)
        {
            chain = chain * up[i]->GetTransform().LocalMatrix();
        }
        return chain;
    };
    // The changes add up: none is undone, so a later entry works on the poses the earlier ones
    // left. The last one moves the new parent, which must reach the leaf after the re-parenting.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"root moved",
         [&] {
             root->GetTransform().SetLocalPosition({0, 4, 0});
         }},
        {"leaf turned",
         [&] {
             leaf->GetTransform().SetLocalEulerAngles({10, 0, 0});
         }},
        {"mid turned",
         [&] {
             mid->GetTransform().SetLocalEulerAngles({0, 90, 30});
         }},
        {"root scaled",
         [&] {
             root->GetTransform().SetLocalScale({2, 2, 0.5f});
         }},
        {"mid placed in the world",
         [&] {
             mid->GetTransform().SetPosition({-3, 1, 1});
         }},
        {"leaf under another parent", [&] { leaf->SetParent(other); }},
        {"the new parent moved",
         [&] {
             other->GetTransform().SetLocalPosition({0, -1, 9});
         }},
    };
    // Reading the pose before the first change gives the transform a result it could wrongly hand
    // out again later. The comparison is exact, so the multiplication order in product must match
    // the transform's own.
    EXPECT_EQ(leaf->GetTransform().LocalToWorld(), product());
    for (const auto& [what, change] : changes)
    {
        change();
        EXPECT_EQ(leaf->GetTransform().LocalToWorld(), product()) << what;
        EXPECT_EQ(leaf->GetTransform().WorldToLocal(), glm::inverse(product())) << what;
        // The fourth column of the matrix holds the translation, which is the world position.
        glm::vec3 expected(product()[3]);
        EXPECT_LT(glm::length(leaf->GetTransform().Position() - expected), 1e-4f) << what;
    }
}

} // namespace

namespace {

// Notes each phase it is called in, so a frame's calls can be compared with the scene order.
struct PhaseNote : engine::Component
{
    // The log keeps component pointers, not names, since one object can carry several of these and
    // the objects built later share names.
    PhaseNote(std::vector<std::pair<const engine::Component*, char>>* l, unsigned p) : log(l), phases(p) {}
    std::vector<std::pair<const engine::Component*, char>>* log;
    unsigned phases;
    unsigned UpdatePhases() const override { return phases; }
    void FixedUpdate() override { log->emplace_back(this, 'F'); }
    void Update() override { log->emplace_back(this, 'U'); }
    void LateUpdate() override { log->emplace_back(this, 'L'); }
};

} // namespace

// The lists are kept by inserting what becomes active where a rebuild would put it: after any mix
// of shows, hides, moves, new, enabled, disabled and destroyed components and trees built, every
// phase calls the active components in scene order.
TEST(Scene, PhasesFollowSceneOrderThroughEveryKindOfChange)
{
    std::vector<std::pair<const engine::Component*, char>> log;
    engine::World world;
    engine::World::Scope scope(world);
    std::vector<engine::Ref<engine::GameObject>> objects;
    // A fixed seed makes the run repeatable, so the round number in a failure message leads back
    // to the same changes.
    engine::Random rnd(7);
    // Returns a random object that still exists. Destroyed objects stay in the vector as
    // references that read null, so it tries up to eight times and then gives null, which callers
    // must handle. The index relies on Range leaving out its upper bound.
    auto pick = [&]() -> engine::GameObject* {
        for (int tries = 0; tries < 8; ++tries)
        {
            if (auto* o = objects[rnd.Range(0, static_cast<int>(objects.size()))].Get())
            {
                return o;
            }
        }
        return nullptr;
    };
    auto addNote = [&](engine::GameObject* o) {
        // Takes 0 to 7. With 0 the component asks for no phase and must never turn up in the log.
        unsigned phases = static_cast<unsigned>(rnd.Range(0, 8));
        o->AddComponent<PhaseNote>(&log, phases);
    };
    for (int i = 0; i < 40; ++i)
    {
        // The first four objects are roots; the rest go under a random earlier object, which gives
        // a tree of uneven depth.
        engine::GameObject* parent = i < 4 ? nullptr : pick();
        auto* o = engine::GameObject::Create("o" + std::to_string(i), parent);
        objects.emplace_back(o);
        for (int k = rnd.Range(0, 3); k > 0; --k)
        {
            addNote(o);
        }
    }
    // Works out the right answer without the scene's lists: it walks the tree from the roots,
    // parent before children, and files every enabled component under the phases it asked for. The
    // result is indexed 0 for fixed, 1 for update and 2 for late.
    auto expected = [&] {
        std::vector<std::pair<const engine::Component*, char>> order[3];
        // A lambda cannot call itself by name, so it is handed to itself as the first argument.
        auto visit = [&](auto& self, const engine::GameObject* o) -> void {
            // Returning here skips the whole subtree, so testing the object's own flag is enough
            // to honour inactive parents too.
            if (!o->ActiveSelf())
            {
                return;
            }
            for (const auto& c : o->Components())
            {
                auto* note = dynamic_cast<const PhaseNote*>(c.get());
                if (!note || !note->Enabled())
                {
                    continue;
                }
                const char names[] = {'F', 'U', 'L'};
                const unsigned bits[] = {engine::Component::kFixedUpdatePhase,
                                         engine::Component::kUpdatePhase,
                                         engine::Component::kLateUpdatePhase};
                for (int p = 0; p < 3; ++p)
                {
                    if (note->phases & bits[p])
                    {
                        order[p].emplace_back(note, names[p]);
                    }
                }
            }
            for (size_t i = 0; i < o->ChildCount(); ++i)
            {
                self(self, o->Child(i));
            }
        };
        for (size_t r = 0; r < world.GetScene().RootCount(); ++r)
        {
            visit(visit, world.GetScene().Root(r));
        }
        return std::vector<std::vector<std::pair<const engine::Component*, char>>>(std::begin(order),
                                                                                   std::end(order));
    };
    for (int round = 0; round < 300; ++round)
    {
        // One to three changes pile up before a frame runs, so the lists must also survive
        // combinations, such as a move followed by a hide.
        for (int change = rnd.Range(1, 4); change > 0; --change)
        {
            engine::GameObject* o = pick();
            if (!o)
            {
                continue;
            }
            switch (rnd.Range(0, 8))
            {
            case 0:
                o->SetActive(!o->ActiveSelf());
                break;
            case 1:
                if (auto* to = pick(); to != o)
                {
                    // Null sends the object to the roots. That happens when pick found nothing and
                    // otherwise in about one of four draws, which keeps the tree from sinking into
                    // ever deeper nesting.
                    o->SetParent(to && rnd.Range(0, 4) > 0 ? to : nullptr);
                }
                break;
            case 2:
                o->SetSiblingIndex(rnd.Range(0, 5));
                break;
            case 3:
                addNote(o);
                break;
            case 4:
            case 5:
                if (!o->Components().empty())
                {
                    auto& c = o->Components()[static_cast<size_t>(
                        rnd.Range(0, static_cast<int>(o->Components().size())))];
                    // About one in three of these draws destroys the component; the others flip
                    // its enabled state, which can be reversed in a later round.
                    if (rnd.Range(0, 3) == 0)
                    {
                        engine::GameObject::Destroy(c.get());
                    }
                    else
                    {
                        c->SetEnabled(!c->Enabled());
                    }
                }
                break;
            case 6: {
                // A tree built under an object, finished in one go.
                auto* built = engine::GameObject::Create("built", o);
                // Set before the child and the notes are added, so that the two objects go live
                // together when the mark is cleared, not one by one.
                built->SetBuilding(true);
                auto* inner = engine::GameObject::Create("inner", built);
                addNote(built);
                addNote(inner);
                built->SetBuilding(false);
                objects.emplace_back(built);
                objects.emplace_back(inner);
                break;
            }
            default:
                // Destroying an object takes its subtree along, so it is kept rare: one value in
                // eight and then one in six, about one draw in 48. The built trees meanwhile add
                // two objects each.
                if (rnd.Range(0, 6) == 0)
                {
                    engine::GameObject::Destroy(o);
                }
                break;
            }
        }
        // The first frame ends the destructions asked for; the next one shows the lists as kept.
        world.Step(0.02f);
        // Taken between the two frames, with no change in between, so it describes exactly the
        // tree the second frame runs over. Clearing the log drops the calls of the first.
        auto want = expected();
        log.clear();
        world.Step(0.02f);
        std::vector<std::vector<std::pair<const engine::Component*, char>>> got(3);
        for (const auto& entry : log)
        {
            // Splits the frame's calls by phase in the same order of indices as expected() uses,
            // keeping the order within a phase.
            got[entry.second == 'F' ? 0 : entry.second == 'U' ? 1 : 2].push_back(entry);
        }
        ASSERT_EQ(want[1], got[1]) << "round " << round;
        ASSERT_EQ(want[2], got[2]) << "round " << round;
        // A frame runs as many fixed steps as its time holds, each in the same order.
        for (size_t at = 0; at < got[0].size(); at += std::max<size_t>(1, want[0].size()))
        {
            // Compares one fixed step at a time. With 3 components wanted and 6 calls logged, the
            // slices are 0 to 3 and 3 to 6, and both must equal the wanted list. The step of at
            // least 1 keeps the loop moving when that list is empty, and the min keeps the slice
            // inside the log.
            ASSERT_EQ(want[0], std::vector(got[0].begin() + static_cast<std::ptrdiff_t>(at),
                                           got[0].begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                got[0].size(), at + want[0].size()))))
                << "round " << round;
        }
    }
}
