/*
 * Checks how an animator walks its state graph: transitions, triggers, clip events, curves,
 * resets, layers and the thinning out of distant evaluations. Most tests build the same small
 * controller, put it on a body and step the world in frames of 0.125 s, so times can be worked out
 * exactly. A parameter set between frames is acted on in the next frame, where transitions are
 * looked at first and the clip's clock moves on afterwards. A state entered in a frame has
 * therefore already played that frame's time when the test looks at it.
 */
#include "AnimatorFixture.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using animation_test::AnimatedBody;
using animation_test::EventLog;
using engine::AnimationClip;
using engine::AnimatorConditionMode;
using engine::AnimatorController;

// The clip has no pose function, so it moves no bone and serves purely as a clock with a length
// and a loop flag.
AnimationClip Still(float length, bool loop) {
    return AnimationClip::Procedural(length, loop, {});
}

// Idle <-> Walk on "Speed"; Punch on trigger "Punched" from Idle, back by exit time; Dead from
// anywhere; a non-looping Enter with a door curve and an end event.
std::unique_ptr<AnimatorController> MakeController() {
    auto c = std::make_unique<AnimatorController>("Test");
    // No transition below reads Jumped; the trigger test needs one like that.
    c->AddFloat("Speed").AddBool("Dead").AddBool("InCar").AddTrigger("Punched").AddTrigger("Jumped");
    // Pace starts at 1 so Walk plays at normal speed until a test changes it. DoorOpenValue has no
    // default given and falls back to 0 when no curve drives it.
    c->AddFloat("DoorOpenValue").AddFloat("Pace", 1.0f);
    auto& base = c->AddLayer("Base");
    // Added first, and the graph starts in it.
    auto& idle = base.AddState("Idle", Still(1.0f, true));
    auto& walk = base.AddState("Walk", Still(1.0f, true));
    auto& punch = base.AddState("Punch", Still(0.5f, false));
    base.AddState("Dead", Still(1.0f, false));
    auto& enter = base.AddState("Enter", Still(1.0f, false));
    base.AddState("Seated", Still(1.0f, true));
    // A duration of 0 switches state within one frame, so tests can check the new state straight
    // away. This condition and the one leading back are both strict, so a Speed of exactly 0.1
    // changes nothing in either direction.
    idle.AddTransition("Walk").When("Speed", AnimatorConditionMode::Greater, 0.1f).Duration(0.0f);
    idle.AddTransition("Punch").When("Punched").Duration(0.0f);
    idle.AddTransition("Enter").When("InCar").Duration(0.0f);
    walk.AddTransition("Idle").When("Speed", AnimatorConditionMode::Less, 0.1f).Duration(0.0f);
    // Pace scales the playing speed. The event times are fractions of the clip, which here equal
    // seconds because the clip lasts 1 s.
    walk.Speed(1.0f, "Pace").Event(0.25f, "Footstep").Event(0.75f, "Footstep");
    // Exit times are fractions too: 1.0 means the full 0.5 s, or four frames.
    punch.AddTransition("Idle").ExitTime(1.0f).Duration(0.0f);
    // The end event and the exit time below share the same moment, 1.0, which lets a test check
    // that the event is heard before the state is left.
    enter.Event(1.0f, "OnFinishedEntering")
        .Curve("DoorOpenValue", engine::AnimationCurve::Linear({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}));
    enter.AddTransition("Seated").ExitTime(1.0f).Duration(0.0f);
    base.AddAnyStateTransition("Dead").When("Dead").Duration(0.0f);
    // Needed before the controller is handed out: an animator refuses one that has not been built.
    c->Build();
    return c;
}

// Follows one animator through conditions, an exit time and an any-state transition in turn, with
// each part starting from the state the last one left.
TEST(AnimatorGraph, TransitionsFollowParametersAndExitTimes) {
    auto controller = MakeController();
    AnimatedBody scene(controller.get());
    auto& a = *scene.animator;
    scene.Frames(1);
    EXPECT_TRUE(a.IsInState(0, "Idle"));
    a.SetFloat("Speed", 2.0f);
    scene.Frames(1);
    EXPECT_TRUE(a.IsInState(0, "Walk"));
    a.SetFloat("Speed", 0.0f);
    scene.Frames(1);
    EXPECT_TRUE(a.IsInState(0, "Idle"));

    // A 0.5 s punch leaves by its exit time once it has played through.
    a.SetTrigger("Punched");
    scene.Frames(1);
    EXPECT_TRUE(a.IsInState(0, "Punch"));
    // The entering frame already played 0.125 s, so three more bring the punch to 0.5 s, its exit
    // time. The exit is looked at before the clock moves, so leaving takes one further frame.
    scene.Frames(3);
    EXPECT_TRUE(a.IsInState(0, "Punch")) << "plays its whole 0.5 s first";
    scene.Frames(1);
    EXPECT_TRUE(a.IsInState(0, "Idle"));

    // Any-state transitions win from wherever the graph is, and do not re-enter their own state.
    a.SetFloat("Speed", 2.0f);
    // Back to Walk, which has no transition of its own to Dead, so only the any-state one can lead
    // there.
    scene.Frames(1);
    a.SetBool("Dead", true);
    scene.Frames(1);
    EXPECT_TRUE(a.IsInState(0, "Dead"));
    scene.Frames(3);
    EXPECT_TRUE(a.IsInState(0, "Dead"));
    // Four frames of 0.125 s in a 1 s clip give 0.5. Entering Dead anew in each frame would hold
    // the value at 0.125.
    EXPECT_FLOAT_EQ(a.CurrentStateNormalizedTime(0), 0.5f);
}

TEST(AnimatorGraph, TriggersAreUsedByTheirTransitionOrDroppedAfterOneEvaluation) {
    auto controller = MakeController();
    AnimatedBody scene(controller.get());
    auto& a = *scene.animator;
    scene.Frames(1);

    a.SetTrigger("Punched");
    // Setting a trigger just marks it; the next evaluation uses it up.
    EXPECT_TRUE(a.IsTriggerSet("Punched"));
    scene.Frames(1);
    EXPECT_TRUE(a.IsInState(0, "Punch"));
    EXPECT_FALSE(a.IsTriggerSet("Punched")) << "used by the transition";

    // Set where no transition wants it: it must not linger and fire once the punch is over.
    scene.Frames(1);
    a.SetTrigger("Punched");
    scene.Frames(1);
    EXPECT_FALSE(a.IsTriggerSet("Punched"));
    // The punch stands at 0.375 s: the first frame completes it, the second returns to Idle and
    // two more are spent there. A trigger that was still set would have started a second punch by
    // now.
    scene.Frames(4);
    EXPECT_TRUE(a.IsInState(0, "Idle"));
    scene.Frames(2);
    EXPECT_TRUE(a.IsInState(0, "Idle"));

    // A trigger no transition ever reads is dropped too.
    a.SetTrigger("Jumped");
    scene.Frames(1);
    EXPECT_FALSE(a.IsTriggerSet("Jumped"));
}

TEST(AnimatorGraph, EventsFireAtTheirTimesAndScaleWithTheSpeedParameter) {
    auto controller = MakeController();
    AnimatedBody scene(controller.get());
    auto& log = scene.body->AddComponent<EventLog>();
    auto& a = *scene.animator;
    a.SetFloat("Speed", 2.0f);
    scene.Frames(1);  // enters Walk in the first frame: walk time equals game time
    ASSERT_TRUE(a.IsInState(0, "Walk"));
    // Steps fall at 0.25, 0.75, 1.25 and 1.75 s; the next one, at 2.25 s, is still ahead.
    scene.Frames(16);  // 2.125 s of walking at pace 1: four steps
    ASSERT_EQ(log.names.size(), 4u);
    for (const auto& name : log.names) EXPECT_EQ(name, "Footstep");
    // These times are whole multiples of the frame, so the event is heard in the frame that ends
    // exactly on it and the comparison can be exact.
    EXPECT_DOUBLE_EQ(log.times[0], 0.25);
    EXPECT_DOUBLE_EQ(log.times[1], 0.75);
    EXPECT_DOUBLE_EQ(log.times[3], 1.75);

    log.names.clear();
    a.SetFloat("Pace", 2.0f);
    // Walk goes on from 2.125 to 4.125, passing 2.25, 2.75, 3.25 and 3.75. The change of pace
    // neither restarts the clip nor repeats a step.
    scene.Frames(8);  // 1 s at double pace: two cycles
    EXPECT_EQ(log.names.size(), 4u);
}

TEST(AnimatorGraph, CurvesDriveTheirParameterAndTheEndEventComesBeforeLeaving) {
    auto controller = MakeController();
    AnimatedBody scene(controller.get());
    auto& log = scene.body->AddComponent<EventLog>();
    auto& a = *scene.animator;
    scene.Frames(1);
    a.SetBool("InCar", true);
    // One value per frame of 0.125 s: the curve climbs to 1 at 0.5 s, so the entering frame gives
    // 0.125 / 0.5 = 0.25, and the eighth frame lands on the end at 0.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f};
    for (float value : expected) {
        scene.Frames(1);
        ASSERT_TRUE(a.IsInState(0, "Enter"));
        EXPECT_NEAR(a.GetFloat("DoorOpenValue"), value, 1e-4f);
    }
    // The clip has just reached its end and the state is still Enter, so the event was heard once,
    // a frame before the exit.
    ASSERT_EQ(log.names, std::vector<std::string>{"OnFinishedEntering"});
    // A value other than the default, so the check below can tell a reset from a parameter that
    // was left alone.
    a.SetFloat("DoorOpenValue", 0.6f);
    scene.Frames(1);
    EXPECT_TRUE(a.IsInState(0, "Seated"));
    EXPECT_FLOAT_EQ(a.GetFloat("DoorOpenValue"), 0.0f) << "no state curve: back to the default";
}

// Switches its object off, or swaps the controller, on the first event it hears.
class Interrupter : public EventLog {
public:
    // Null means the object is switched off instead.
    const AnimatorController* swapTo = nullptr;
    void OnAnimationEvent(std::string_view name) override {
        // Logged before interrupting, so the event that causes the interruption is itself counted.
        EventLog::OnAnimationEvent(name);
        if (swapTo)
            GetComponent<engine::Animator>()->SetController(swapTo);
        else
            GetGameObject().SetActive(false);
    }
};

// Both interruptions happen inside the event callback, while the animator is still working through
// that frame's events.
TEST(AnimatorGraph, AReceiverThatStopsOrResetsTheAnimatorEndsThatEvaluation) {
    auto controller = MakeController();
    auto other = MakeController();
    for (bool swap : {false, true}) {
        AnimatedBody scene(controller.get());
        auto& interrupter = scene.body->AddComponent<Interrupter>();
        interrupter.swapTo = swap ? other.get() : nullptr;
        scene.animator->SetFloat("Speed", 2.0f);
        // One frame covers 0.125 * 20 = 2.5 cycles, so several steps are due at once and a count
        // of 1 shows that the rest were dropped.
        scene.animator->SetFloat("Pace", 20.0f);  // both steps of a cycle fall in one frame
        // The second frame adds no step either: the animator is off, or it has a new controller
        // whose Speed is back at 0.
        scene.Frames(2);
        EXPECT_EQ(interrupter.names.size(), 1u) << (swap ? "swapped" : "switched off");
        if (swap) {
            EXPECT_EQ(scene.animator->Controller(), other.get());
            // The swap also cleared Speed, so nothing leads out of Idle.
            EXPECT_TRUE(scene.animator->IsInState(0, "Idle"));
        }
    }
}

TEST(AnimatorGraph, ReactivationAndANewControllerResetParametersAndState) {
    auto controller = MakeController();
    AnimatedBody scene(controller.get());
    auto& a = *scene.animator;
    a.SetBool("Dead", true);
    a.SetFloat("Pace", 3.0f);
    scene.Frames(2);
    ASSERT_TRUE(a.IsInState(0, "Dead"));

    scene.body->SetActive(false);
    scene.Frames(1);
    scene.body->SetActive(true);
    // Checked before another frame runs, so the reset is complete as soon as the object is active
    // again. Pace returns to its declared default of 1, not to 0.
    EXPECT_FALSE(a.GetBool("Dead"));
    EXPECT_FLOAT_EQ(a.GetFloat("Pace"), 1.0f);
    EXPECT_TRUE(a.IsInState(0, "Idle"));
    scene.Frames(1);
    EXPECT_TRUE(a.IsInState(0, "Idle"));

    a.SetBool("Dead", true);
    scene.Frames(1);
    // Built just like the first, but a different object, and that is enough to cause a reset.
    auto other = MakeController();
    a.SetController(other.get());
    EXPECT_FALSE(a.GetBool("Dead"));
    EXPECT_TRUE(a.IsInState(0, "Idle"));
    a.SetController(other.get());  // the same one again changes nothing
    a.SetBool("Dead", true);
    // Dead is set between two calls with the same controller; a reset would have cleared it.
    a.SetController(other.get());
    EXPECT_TRUE(a.GetBool("Dead"));
}

TEST(AnimatorGraph, LayersAreFoundByNameAndKeepTheirWeights) {
    AnimatorController c("Layers");
    c.AddLayer("Base").AddState("Idle", Still(1.0f, true));
    // Layers are numbered in the order they are added, so this one is index 1. Its weight of 0 is
    // the starting value read back below.
    c.AddLayer("Arms", 0.0f, engine::UpperBodyMask()).AddState("Aim", Still(1.0f, true));
    c.Build();
    AnimatedBody scene(&c);
    auto& a = *scene.animator;
    EXPECT_EQ(a.GetLayerIndex("Arms"), 1);
    EXPECT_EQ(a.GetLayerIndex("Legs"), -1);
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.0f);
    a.SetLayerWeight(1, 0.4f);
    // Evaluating the graph leaves a weight set from code as it was.
    scene.Frames(1);
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.4f);
    a.SetLayerWeight(0, 0.0f);
    EXPECT_FLOAT_EQ(a.GetLayerWeight(0), 1.0f) << "the base layer always plays in full";
    // With two layers, 2 is the first index out of range. Looking up an unknown name gives -1,
    // while writing to a layer that is not there throws.
    EXPECT_THROW(a.SetLayerWeight(2, 1.0f), engine::ArgumentOutOfRangeException);
}

// The graph rules are enforced by exceptions when the controller is built. Wrong parameter access
// at run time just logs a warning and changes nothing.
TEST(AnimatorGraph, BadGraphsAreRejectedWhenBuiltAndUnknownParametersAreLogged) {
    struct Case {
        const char* what;
        void (*describe)(AnimatorController&);
        const char* message;
    };
    // Each graph breaks a single rule and is otherwise complete, so the message can be compared in
    // full. The unknown state, for example, is reached by a transition that does have an exit
    // time.
    const Case cases[] = {
        {"unknown state",
         [](AnimatorController& c) {
             c.AddLayer("Base").AddState("Idle", Still(1, true)).AddTransition("Run").ExitTime(1);
         },
         "Layer 'Base' of animator controller 'Bad' has no state 'Run'."},
        {"unknown parameter",
         [](AnimatorController& c) {
             c.AddLayer("Base").AddState("Idle", Still(1, true)).AddTransition("Idle").When("Go");
         },
         "Animator controller 'Bad' has no parameter 'Go'."},
        {"no condition",
         [](AnimatorController& c) {
             c.AddLayer("Base").AddState("Idle", Still(1, true)).AddTransition("Idle");
         },
         "A transition to 'Idle' needs a condition or an exit time."},
        {"curve on a bool",
         [](AnimatorController& c) {
             // The parameter exists under the right name, which leaves its type as the one thing
             // wrong.
             c.AddBool("Door");
             c.AddLayer("Base")
                 .AddState("Idle", Still(1, true))
                 .Curve("Door", engine::AnimationCurve::Constant(0, 1, 1));
         },
         "A curve of state 'Idle' needs a float parameter 'Door'."},
    };
    for (const Case& test : cases) {
        AnimatorController c("Bad");
        // Runs outside the try block, so just errors raised by Build count. Descriptions are
        // accepted as given and checked together there.
        test.describe(c);
        try {
            c.Build();
            ADD_FAILURE() << test.what << ": built";
        } catch (const engine::ArgumentException& e) {
            EXPECT_EQ(e.Message(), test.message) << test.what;
        }
    }
    AnimatorController unbuilt("Unbuilt");
    engine::World world;
    auto& animator = world.CreateGameObject("A").AddComponent<engine::Animator>();
    EXPECT_THROW(animator.SetController(&unbuilt), engine::InvalidOperationException);

    auto controller = MakeController();
    AnimatedBody scene(controller.get());
    std::vector<std::string> warnings;
    // The listener writes to a local vector, so it has to be removed before that vector goes away.
    // The message arrives as a view and is copied into a string.
    engine::log::SetListener([&](engine::log::Level level, std::string_view, std::string_view message) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(message);
    });
    scene.animator->SetFloat("Nope", 1.0f);
    scene.animator->SetBool("Speed", true);  // a float, not a bool
    engine::log::SetListener({});
    EXPECT_EQ(warnings.size(), 2u);
    // The write of the wrong type did not reach the float.
    EXPECT_FLOAT_EQ(scene.animator->GetFloat("Speed"), 0.0f);
}

TEST(AnimatorGraph, FarAnimatorsAreEvaluatedLessOftenAndCatchUpOnTheTime) {
    auto controller = MakeController();
    engine::World::SetRethrowExceptions(true);
    engine::World world;
    engine::AnimationSubsystem animation(world);
    // The counts stand for evaluating in every frame, every second frame and every fourth frame.
    const struct {
        float distance;
        int evaluations;  // of 8 frames
    } cases[] = {{10.0f, 8}, {40.0f, 4}, {100.0f, 2}};
    std::vector<engine::Animator*> animators;
    for (const auto& c : cases) {
        engine::GameObject& body = world.CreateGameObject("Body");
        body.GetTransform().SetPosition({c.distance, 0.0f, 0.0f});
        // The bodies have no skeleton, as the clock alone is measured.
        animators.push_back(&body.AddComponent<engine::Animator>(controller.get()));
    }
    // Counts evaluations from outside: a frame in which the normalized time changed was one. This
    // works because the time of the looping idle keeps growing past 1 instead of wrapping round.
    const auto run = [&](int frames, std::vector<int>& evaluations) {
        std::vector<float> last;
        for (const engine::Animator* a : animators) last.push_back(a->CurrentStateNormalizedTime(0));
        for (int f = 1; f <= frames; ++f) {
            world.RunFrame(0.1f);
            for (std::size_t i = 0; i < animators.size(); ++i) {
                const float time = animators[i]->CurrentStateNormalizedTime(0);
                if (time == last[i]) continue;
                ++evaluations[i];
                last[i] = time;
            }
        }
    };
    std::vector<int> everyFrame(animators.size(), 0);
    run(8, everyFrame);
    for (const int count : everyFrame) EXPECT_EQ(count, 8) << "without a viewpoint";

    // The bodies stand along the X axis, so with a default view their x positions act as
    // distances.
    animation.SetViewpoint([] { return std::optional<engine::CameraView>(engine::CameraView{}); });
    std::vector<int> withLevels(animators.size(), 0);
    run(8, withLevels);
    for (std::size_t i = 0; i < animators.size(); ++i) {
        EXPECT_EQ(withLevels[i], cases[i].evaluations) << "at " << cases[i].distance << " m";
    }
    // The next evaluation takes in the frames each one missed: all are 1.7 s into the looping idle.
    animation.SetViewpoint({});
    // With the viewpoint gone, all three are evaluated in this frame, the 17th of 0.1 s. The
    // tolerance leaves room for 0.1 not being exact in binary.
    world.RunFrame(0.1f);
    for (engine::Animator* a : animators) EXPECT_NEAR(a->CurrentStateNormalizedTime(0), 1.7f, 1e-3f);
    engine::World::SetRethrowExceptions(false);
}

}  // namespace
