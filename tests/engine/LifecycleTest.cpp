/*
 * Checks which hooks an engine::World calls on components, and in what order, as objects are
 * created, switched on and off, built from templates, destroyed and run through frames. Recorders
 * append lines such as "A.Update" to a journal, and the tests compare it with the exact sequence
 * expected since it was last emptied. Fixture tests let an exception from a hook escape, so it
 * fails the test; tests with RethrowScope(false) read the logged lines from ErrorLog instead. The
 * later tests count the components visited in each frame phase and look at a parent's children
 * from inside its creation hook.
 */
#include "Recorder.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using enginetest::ErrorLog;
using enginetest::Recorder;
using enginetest::RethrowScope;
using testing::ElementsAre;

namespace {

// About 0.0167 s, less than the 0.02 s the first test uses to get one physics step.
constexpr float kFrame = 1.0f / 60.0f;

class Lifecycle : public testing::Test {
protected:
    // Declared first and so destroyed last, which keeps the setting in force while the world is
    // torn down.
    RethrowScope rethrow{true};
    std::vector<std::string> journal;  // outlives the world, whose end runs hooks
    engine::World world;

    // Returns the new component so a test can set its callbacks or flags. On an active object
    // Awake and OnEnable have already run by then.
    Recorder& Add(engine::GameObject& object) { return object.AddComponent<Recorder>(journal); }
    // The exchange leaves the journal empty, so the next expectation sees just the lines written
    // after this call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(Lifecycle, ActiveObjectCreatesAtOnceAndStartsBeforeFirstUpdate) {
    auto& object = world.CreateGameObject("A");
    // The other tests leave this flag alone and expect no FixedUpdate lines, so they can run
    // several frames without working out how many physics steps fall into them.
    Add(object).recordFixedUpdate = true;
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable"));
    // Long enough for exactly one physics step, which falls between Start and Update.
    world.RunFrame(0.02f);
    EXPECT_THAT(Take(), ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
    world.RunFrame(kFrame);  // shorter than a step: no physics step yet
    EXPECT_THAT(Take(), ElementsAre("A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, InactiveHierarchyWaitsAndEnablesParentsBeforeChildren) {
    auto& parent = world.CreateGameObject("P");
    // Switched off before anything is attached, so the three recorders below are added without
    // running a hook.
    parent.SetActive(false);
    auto& child = world.CreateGameObject("C", &parent.GetTransform());
    // The child's recorder is attached before the parent's, yet the parent's hooks come first
    // below: activation follows the hierarchy, not the order of attachment.
    Add(child);
    Add(parent);
    Add(parent).SetEnabled(false);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    // The walk finishes one component before the next: the first recorder on P gets both hooks,
    // the disabled one Awake alone, and then C gets both.
    parent.SetActive(true);
    // The disabled one is created but not enabled.
    EXPECT_THAT(Take(), ElementsAre("P.Awake", "P.OnEnable", "P.Awake", "C.Awake", "C.OnEnable"));
    // P holds two recorders but one P.OnDisable is expected, because the disabled one had no
    // OnEnable to undo.
    parent.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("P.OnDisable", "C.OnDisable"));
    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("P.OnEnable", "C.OnEnable"));  // created once only
}

TEST_F(Lifecycle, CreateNowRunsTheCreationHookOnceAlsoWhileInactive) {
    auto& active = world.CreateGameObject("A");
    auto& inactive = world.CreateGameObject("I");
    inactive.SetActive(false);
    Recorder& early = Add(inactive);
    Take();

    early.CreateNow();
    EXPECT_THAT(Take(), ElementsAre("I.Awake"));  // created, not enabled while off
    EXPECT_TRUE(early.IsCreated());
    // A repeated call adds nothing, and the activation after it skips Awake too, so the journal
    // holds OnEnable alone.
    early.CreateNow();
    inactive.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("I.OnEnable"));

    Recorder& late = Add(active);
    Take();
    late.CreateNow();  // already created by being attached to an active object
    EXPECT_TRUE(Take().empty());
}

TEST(LifecycleErrors, CreateNowThatThrowsLeavesTheComponentNotCreated) {
    RethrowScope rethrow(false);
    ErrorLog errors;
    std::vector<std::string> journal;
    engine::World world;
    auto& object = world.CreateGameObject("Crate");
    // The object must be off while the recorder is attached. On an active object Awake would run
    // inside AddComponent, before onAwake could be set.
    object.SetActive(false);
    auto& failing = object.AddComponent<Recorder>(journal);
    failing.onAwake = [] { throw std::logic_error("no lid"); };

    // With rethrow off the exception ends in the error log and the call returns normally. The
    // recorder writes its line before the callback throws, hence the one Awake entry.
    failing.CreateNow();
    // Activation and a frame are the points where creation could be tried again or Start could
    // follow. The single journal line shows that neither happens after a failed Awake.
    object.SetActive(true);
    world.RunFrame(kFrame);
    EXPECT_FALSE(failing.IsCreated());
    EXPECT_THAT(journal, ElementsAre("Crate.Awake"));
    EXPECT_THAT(errors.lines, ElementsAre("Crate: no lid"));
}

TEST_F(Lifecycle, ChildWithOwnFlagOffStaysOffWhenParentActivates) {
    auto& parent = world.CreateGameObject("P");
    auto& child = world.CreateGameObject("C", &parent.GetTransform());
    Add(child);
    // Both own flags are now off. Turning the parent's back on leaves the child's as it was, so
    // the child stays inactive in the hierarchy.
    child.SetActive(false);
    parent.SetActive(false);
    Take();
    parent.SetActive(true);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST_F(Lifecycle, EnabledFlagDrivesEnableHooksAndPerFrameCalls) {
    auto& object = world.CreateGameObject("A");
    Recorder& recorder = Add(object);
    // Uses up Awake, OnEnable and Start, so that a second Start would show up after the component
    // is enabled again.
    world.RunFrame(kFrame);
    Take();
    recorder.SetEnabled(false);
    world.RunFrame(kFrame);
    EXPECT_THAT(Take(), ElementsAre("A.OnDisable"));
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
    recorder.SetEnabled(true);
    world.RunFrame(kFrame);
    EXPECT_THAT(Take(), ElementsAre("A.OnEnable", "A.Update", "A.LateUpdate"));  // no second Start
}

TEST_F(Lifecycle, DisabledBeforeFirstFrameStartsWhenEnabledLater) {
    auto& object = world.CreateGameObject("A");
    Recorder& recorder = Add(object);
    // Disabled after Awake and OnEnable but before any frame, so Start is still owed. It comes in
    // the first frame that finds the component enabled.
    recorder.SetEnabled(false);
    world.RunFrame(kFrame);
    Take();
    recorder.SetEnabled(true);
    world.RunFrame(kFrame);
    EXPECT_THAT(Take(), ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    auto& object = world.CreateGameObject("A");
    Recorder& first = Add(object);
    bool added = false;
    first.onUpdate = [&] {
        // The guard matters because A.Update runs again in the second frame, where it would
        // otherwise add another B.
        if (!std::exchange(added, true)) Add(world.CreateGameObject("B"));
    };
    world.RunFrame(kFrame);
    // B's creation hooks run nested inside A.Update, but B joins no phase of the running frame,
    // not even the LateUpdate that is still to come.
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake", "B.OnEnable",
                                    "A.LateUpdate"));
    world.RunFrame(kFrame);
    // Start runs ahead of the whole update phase, so B.Start precedes even A.Update.
    EXPECT_THAT(Take(), ElementsAre("B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(Lifecycle, NestedActivationInsideCreationHook) {
    auto& parent = world.CreateGameObject("P");
    auto& child = world.CreateGameObject("C", &parent.GetTransform());
    // Off before its recorder is attached, so the child's first Awake happens inside the parent's
    // callback.
    child.SetActive(false);
    Add(child);
    parent.SetActive(false);
    Recorder& recorder = Add(parent);
    // Activate every option, then keep none: the pattern of behaviour pickers.
    recorder.onAwake = [&] {
        // The parent already counts as active while its Awake runs, so the child is created and
        // enabled here, before the parent's own OnEnable.
        child.SetActive(true);
        child.SetActive(false);
    };
    parent.SetActive(true);
    // The child is off again when the callback returns, so the outer activation passes it by and
    // only P.OnEnable remains.
    EXPECT_THAT(Take(), ElementsAre("P.Awake", "C.Awake", "C.OnEnable", "C.OnDisable", "P.OnEnable"));
}

TEST_F(Lifecycle, TemplateCreatesOnlyWhenCompleteAndSharesAssets) {
    struct Config {
        int speed = 3;
    } config;
    struct Holder : engine::Behaviour {
        // Keeps the pointer as given and does not own the config, which the test holds on its
        // stack for longer than the copies are used.
        explicit Holder(const Config* config) : config(config) {}
        const Config* config;
        engine::Transform* wheel = nullptr;
        bool sawWheelWhenCreated = false;
        void Awake() override {
            // True only if the reference was filled in and the wheel had its Recorder by the time
            // Awake ran, which requires creation to wait until the builder is done.
            sawWheelWhenCreated = wheel && wheel->GetGameObject().GetComponent<Recorder>();
        }
    };
    world.Templates().Register("Car", [&](engine::World& w) -> engine::GameObject& {
        // Measured against the size at the start instead of zero, since an earlier copy leaves its
        // lines in the journal: two after the first Car.
        const std::size_t before = journal.size();
        auto& root = w.CreateGameObject("Car");
        auto& holder = root.AddComponent<Holder>(&config);
        auto& wheel = w.CreateGameObject("Wheel", &root.GetTransform());
        holder.wheel = &wheel.GetTransform();
        Add(wheel);
        EXPECT_EQ(journal.size(), before);  // nothing is created while building
        return root;
    });
    auto& parent = world.CreateGameObject("Street");
    // The first copy goes below a parent and the second has none, so both forms of Instantiate are
    // covered.
    auto& first = world.Instantiate("Car", &parent.GetTransform());
    auto& second = world.Instantiate("Car");
    EXPECT_THAT(Take(), ElementsAre("Wheel.Awake", "Wheel.OnEnable", "Wheel.Awake", "Wheel.OnEnable"));
    auto* a = first.GetComponent<Holder>();
    auto* b = second.GetComponent<Holder>();
    EXPECT_TRUE(a->sawWheelWhenCreated);
    // The conditional keeps a missing "Wheel" from being dereferenced: the comparison then fails
    // against null instead of crashing.
    EXPECT_EQ(&a->wheel->GetGameObject(), first.GetTransform().Find("Wheel")
                                              ? &first.GetTransform().Find("Wheel")->GetGameObject()
                                              : nullptr);
    EXPECT_NE(a->wheel, b->wheel);    // references point into each copy
    EXPECT_EQ(a->config, b->config);  // assets are shared
    EXPECT_EQ(first.GetTransform().Parent(), &parent.GetTransform());
    // A name that was not registered throws instead of returning an empty object.
    EXPECT_THROW(world.Instantiate("Boat"), engine::ArgumentException);
}

TEST_F(Lifecycle, InactiveTemplateRootDefersCreation) {
    world.Templates().Register("Hidden", [&](engine::World& w) -> engine::GameObject& {
        auto& root = w.CreateGameObject("H");
        Add(root);
        // Comes after the recorder is attached and still prevents its hooks, because creation
        // waits for the finished template and then finds the root switched off.
        root.SetActive(false);
        return root;
    });
    auto& copy = world.Instantiate("Hidden");
    EXPECT_TRUE(Take().empty());
    copy.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("H.Awake", "H.OnEnable"));
}

TEST_F(Lifecycle, DestroyWaitsForEndOfFrameDisablingAllBeforeDestroying) {
    auto& parent = world.CreateGameObject("P");
    auto& child = world.CreateGameObject("C", &parent.GetTransform());
    Add(parent);
    Add(child);
    // Handles are taken while both objects live, so they can report the destruction later without
    // touching freed objects.
    engine::Handle<engine::GameObject> parentHandle(&parent);
    engine::Handle<Recorder> childRecorder(child.GetComponent<Recorder>());
    world.RunFrame(kFrame);
    Take();

    // The request comes in the middle of the update phase, yet parent and child finish the whole
    // frame. At its end both OnDisable calls precede the first OnDestroy.
    parent.GetComponent<Recorder>()->onUpdate = [&] { world.Destroy(parent); };
    world.RunFrame(kFrame);
    EXPECT_THAT(Take(), ElementsAre("P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate", "P.OnDisable",
                                    "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childRecorder.IsAlive());
    // Destroying the parent takes the child along, so no object is left.
    EXPECT_EQ(world.ObjectCount(), 0u);
    world.RunFrame(kFrame);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    auto& object = world.CreateGameObject("A");
    Recorder& doomed = Add(object);
    engine::Handle<Recorder> handle(&doomed);
    world.Destroy(doomed);
    world.Destroy(doomed);  // twice is once
    EXPECT_TRUE(handle.IsAlive());
    world.RunFrame(kFrame);
    // Created this frame and destroyed at its end: it still had its first frame.
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                    "A.OnDisable", "A.OnDestroy"));
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(object.ComponentCount(), 1u);  // the transform
    // The transform cannot be removed separately from its object, so the request is refused with
    // an exception.
    EXPECT_THROW(world.Destroy(object.GetTransform()), engine::InvalidOperationException);
}

TEST_F(Lifecycle, NeverCreatedComponentGetsNoDestroyHook) {
    auto& object = world.CreateGameObject("A");
    object.SetActive(false);
    Add(object);
    // The recorder has had no Awake, so its end is silent: OnDestroy is paired with a completed
    // creation.
    world.Destroy(object);
    world.RunFrame(kFrame);
    EXPECT_TRUE(Take().empty());
}

TEST(LifecycleErrors, ThrowingCreationHookIsLoggedAndLeavesComponentNotCreated) {
    RethrowScope rethrow(false);
    ErrorLog errors;
    std::vector<std::string> journal;
    engine::World world;
    auto& object = world.CreateGameObject("Gangster");
    object.SetActive(false);
    auto& failing = object.AddComponent<Recorder>(journal);
    failing.onAwake = [] {
        throw std::runtime_error("Component of type Character was not found in Gangster.");
    };
    // Attached after the failing one, so it is created only if activation carries on past the
    // exception.
    auto& healthy = object.AddComponent<Recorder>(journal);

    object.SetActive(true);
    world.RunFrame(kFrame);
    EXPECT_FALSE(failing.IsCreated());
    EXPECT_TRUE(healthy.IsCreated());
    // Produces the healthy recorder's OnDisable; OnDestroy follows at the end of the next frame.
    // The failed recorder gets neither.
    object.SetActive(false);
    world.Destroy(object);
    world.RunFrame(kFrame);
    // The failed one gets nothing more; the rest of the object carries on.
    EXPECT_THAT(journal, ElementsAre("Gangster.Awake", "Gangster.Awake", "Gangster.OnEnable",
                                     "Gangster.Start", "Gangster.Update", "Gangster.LateUpdate",
                                     "Gangster.OnDisable", "Gangster.OnDestroy"));
    EXPECT_THAT(errors.lines,
                ElementsAre("Gangster: Component of type Character was not found in Gangster."));
}

TEST(LifecycleErrors, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    RethrowScope rethrow(false);
    ErrorLog errors;
    std::vector<std::string> journal;
    engine::World world;
    auto& thrower = world.CreateGameObject("Thrower").AddComponent<Recorder>(journal);
    thrower.onUpdate = [] { throw std::logic_error("bad"); };
    // Created after the thrower and so visited after it. Its lines show whether the phase goes on
    // past the exception.
    world.CreateGameObject("Next").AddComponent<Recorder>(journal);
    world.RunFrame(kFrame);
    world.RunFrame(kFrame);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Next.LateUpdate"), 2);
    // One entry for each frame: the thrower is not taken out of the update phase after its first
    // failure.
    EXPECT_THAT(errors.lines, ElementsAre("Thrower: bad", "Thrower: bad"));
}

TEST(LifecycleErrors, RethrowSwitchLetsTheExceptionOut) {
    RethrowScope rethrow(true);
    std::vector<std::string> journal;
    engine::World world;
    auto& object = world.CreateGameObject("A");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal).onAwake = [] { throw std::runtime_error("boom"); };
    // The same kind of failure is logged in the tests above; with the switch on it passes through
    // SetActive to the caller.
    EXPECT_THROW(object.SetActive(true), std::runtime_error);
}

// Only the overrides decide who is visited every frame.
struct Quiet : engine::Behaviour {
    // Awake belongs to no frame phase, so overriding it must not add to any of the three counts.
    void Awake() override {}
};
// The override is private, so finding it must not depend on being able to name it from outside the
// class.
struct PrivateUpdate : engine::Behaviour {
    int calls = 0;

private:
    void Update() override { ++calls; }
};
// Declares no Update of its own. Being counted shows that an override inherited from a base class
// is enough.
struct InheritsUpdate : PrivateUpdate {};
// Derives from Component directly, so the late phase is not reserved for Behaviour types.
struct LateOnly : engine::Component {
    void LateUpdate() override {}
};

TEST(FramePhases, OnlyOverridingComponentsAreVisited) {
    engine::World world;
    auto& object = world.CreateGameObject("A");
    // Enough of them that visiting components without an override would be obvious in the counts.
    for (int i = 0; i < 1000; ++i) object.AddComponent<Quiet>();
    auto& privateUpdate = object.AddComponent<PrivateUpdate>();
    auto& inherited = object.AddComponent<InheritsUpdate>();
    object.AddComponent<LateOnly>();
    // The two are PrivateUpdate and InheritsUpdate; the Quiet components, LateOnly and the
    // transform add nothing.
    EXPECT_EQ(world.UpdateCount(), 2u);
    EXPECT_EQ(world.LateUpdateCount(), 1u);
    EXPECT_EQ(world.FixedUpdateCount(), 0u);
    world.RunFrame(kFrame);
    EXPECT_EQ(privateUpdate.calls, 1);
    EXPECT_EQ(inherited.calls, 1);
    // The counts cover active components, so switching the object off empties the update phase at
    // once.
    object.SetActive(false);
    EXPECT_EQ(world.UpdateCount(), 0u);
}

TEST_F(Lifecycle, PerFrameOrderIsComponentCreationOrder) {
    auto& late = world.CreateGameObject("Late");
    auto& early = world.CreateGameObject("Early");
    Add(late);
    Add(early);
    // Gives Late a recorder on either side of Early's in creation order. Grouping by object would
    // put both Late lines together; the expected order has Early between them.
    Add(late);  // created last, attached to the first object
    world.RunFrame(kFrame);
    Take();
    world.RunFrame(kFrame);
    EXPECT_THAT(Take(), ElementsAre("Late.Update", "Early.Update", "Late.Update", "Late.LateUpdate",
                                    "Early.LateUpdate", "Late.LateUpdate"));
}

}  // namespace

namespace {

// Counts the active children it finds when created, as gatherers of listeners do.
struct ChildCounter : engine::Component {
    // Holds a reference, so the caller's counter has to outlive the component.
    explicit ChildCounter(int& found) : found(found) {}
    void Awake() override {
        std::vector<engine::Transform*> children;
        GetGameObject().GetComponentsInChildren(children);
        // The search includes the object it starts from, so its own transform is subtracted:
        // Parent, Child and Grandchild give 3 - 1 = 2.
        found = static_cast<int>(children.size()) - 1;
    }
    int& found;
};

TEST_F(Lifecycle, ParentCreatedOnActivationFindsItsChildrenActive) {
    // Starts at a value the count cannot produce here, so an Awake that did not run differs from
    // one that found no children.
    int found = -1;
    auto& parent = world.CreateGameObject("Parent");
    parent.SetActive(false);
    parent.AddComponent<ChildCounter>(found);
    auto& child = world.CreateGameObject("Child", &parent.GetTransform());
    world.CreateGameObject("Grandchild", &child.GetTransform());
    // The search skips inactive objects, so a count of 2 means the whole subtree was already
    // active when the parent's Awake ran.
    parent.SetActive(true);
    EXPECT_EQ(found, 2);
}

}  // namespace
