/*
 * Steps the humanoid animator controllers by hand: the tests write the parameters themselves,
 * advance in fixed frames and read back states, curve-driven floats, bone heights and events. The
 * first test goes through four roles, and the others use one role each. Scenes are built from a
 * role's controller and share nothing with one another. Events and footsteps are caught by
 * components added to the scene's body, so these have to be in place before the frames that fire
 * them.
 */
#include "AnimatorFixture.h"

#include "Plugins/App/Characters/Visuals/FootstepEvent.h"
#include "Plugins/App/Characters/Visuals/HumanoidControllers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using animation_test::AnimatedBody;
using animation_test::EventLog;
using game::HumanoidRole;

// Frame counts below are times at this step: 90 frames are 1.5 s, 240 are 4 s.
constexpr float kFrame = 1.0f / 60.0f;

// The animation speed is the length of the velocity, so it stays positive when moving backward:
// (0, -1) gives 1.
void Move(engine::Animator& a, float x, float y) {
    a.SetFloat("SpeedX", x);
    a.SetFloat("SpeedY", y);
    a.SetFloat("RunAnimationSpeed", std::sqrt(x * x + y * y));
}

TEST(HumanoidControllers, EveryRoleReachesEachStateFromItsParameters) {
    // Triggers are set once; held values every frame, as the drivers write them.
    struct Case {
        const char* state;
        std::function<void(engine::Animator&)> set;
        // False for triggers: setting one again after a transition has used it up could start the
        // move a second time.
        bool held = true;
    };
    const Case cases[] = {
        {"Idle", [](engine::Animator&) {}},
        {"Walk", [](engine::Animator& a) { Move(a, 0, 1.5f); }},
        {"Walk", [](engine::Animator& a) { Move(a, -1.2f, 0); }},  // strafing
        {"Walk", [](engine::Animator& a) { Move(a, 0, -1.0f); }},  // backing off
        {"Run", [](engine::Animator& a) { Move(a, 0, 4.5f); }},
        {"Sprint", [](engine::Animator& a) { Move(a, 0.5f, 8.0f); }},
        {"Punch", [](engine::Animator& a) { a.SetTrigger("Punched"); }, false},
        {"Jump", [](engine::Animator& a) { a.SetTrigger("Jumped"); }, false},
        {"HitReaction", [](engine::Animator& a) { a.SetTrigger("WasHit"); }, false},
        {"DeathBackward", [](engine::Animator& a) { a.SetBool("Dead", true); }},
        {"DeathForward",
         [](engine::Animator& a) {
             a.SetBool("Dead", true);
             a.SetFloat("DeathVariant", 1.0f);
         }},
        {"Lying", [](engine::Animator& a) { a.SetBool("Laying", true); }},
        {"HandsUp", [](engine::Animator& a) { a.SetBool("Protection", true); }},
        {"EnterCar", [](engine::Animator& a) { a.SetBool("InCar", true); }},
        {"Hijack", [](engine::Animator& a) { a.SetTrigger("Hijack"); }, false},
        {"Ejected", [](engine::Animator& a) { a.SetTrigger("Ejected"); }, false},
    };
    for (HumanoidRole role :
         {HumanoidRole::Player, HumanoidRole::Pedestrian, HumanoidRole::Gangster, HumanoidRole::Police}) {
        for (const Case& test : cases) {
            // A new body for each role and case, so a Dead flag or an unused trigger can't leak
            // into the next one.
            AnimatedBody scene(&game::HumanoidController(role));
            scene.Frames(1, kFrame);
            test.set(*scene.animator);
            // Idle, then walk, then run, then sprint: a frame each at most.
            for (int i = 0; i < 4 && !scene.animator->IsInState(0, test.state); ++i) {
                // The values set before the loop drive the first step; held ones are then written
                // again for the next. Stopping at the wanted state keeps a short move from running
                // on past it.
                scene.Frames(1, kFrame);
                if (test.held) test.set(*scene.animator);
            }
            EXPECT_EQ(scene.animator->CurrentStateName(0), test.state) << "role " << static_cast<int>(role);
        }
    }
}

// Answers the car events the way the seat code does.
class SeatStandIn : public EventLog {
public:
    // Must be set before the jump's end event arrives, which dereferences it.
    engine::Animator* animator = nullptr;
    void OnAnimationEvent(std::string_view name) override {
        EventLog::OnAnimationEvent(name);
        // Cleared inside the event, in the middle of a frame; the test itself could only do it
        // between frames.
        if (name == "OnFinishedExitingImmediately") animator->SetBool("ExitingCarImmediately", false);
    }
};

TEST(HumanoidControllers, CarMovesOpenTheDoorByTheirCurveAndSignalTheirEnds) {
    AnimatedBody scene(&game::HumanoidController(HumanoidRole::Pedestrian));
    auto& log = scene.body->AddComponent<SeatStandIn>();
    auto& a = *scene.animator;
    log.animator = &a;
    scene.Frames(1, kFrame);
    a.SetBool("InCar", true);
    a.SetFloat("CarSide", 1.0f);
    float widest = 0.0f;
    // The climb takes 96 frames, so 100 leave a little room and still end the loop if the event
    // never comes.
    for (int i = 0; i < 100 && log.names.empty(); ++i) {
        scene.Frames(1, kFrame);
        // Sampled on each frame because the door is shut again by the time the loop ends.
        widest = std::max(widest, a.GetFloat("DoorOpenValue"));
    }
    ASSERT_EQ(log.names, std::vector<std::string>{"OnFinishedEntering"});
    // One frame ran before InCar was set, so the event is due at about 1.617 s; the tolerance is a
    // little over one frame.
    EXPECT_NEAR(log.times[0], kFrame * 1 + 1.6, 0.02) << "at the end of the 1.6 s climb";
    EXPECT_FLOAT_EQ(widest, 1.0f);
    EXPECT_NEAR(a.GetFloat("DoorOpenValue"), 0.0f, 1e-3f) << "shut again";
    scene.Frames(2, kFrame);
    EXPECT_TRUE(a.IsInState(0, "Seated"));

    a.SetBool("ExitingCar", true);
    scene.Frames(90, kFrame);
    // Exactly two: neither end event may repeat while the flags stay set.
    ASSERT_EQ(log.names.size(), 2u);
    EXPECT_EQ(log.names[1], "OnFinishedExiting");
    a.SetBool("ExitingCar", false);
    // InCar has to go too, since it leads from Idle into EnterCar.
    a.SetBool("InCar", false);
    scene.Frames(2, kFrame);
    EXPECT_TRUE(a.IsInState(0, "Idle"));

    // Jumping out of a moving car: the push curves start strong and the end lets the body fall.
    a.SetBool("InCar", true);
    // The 96 frames of the climb and 14 more to settle in the seat. This entry logs its own end
    // event, so the jump's is looked up as the last one.
    scene.Frames(110, kFrame);
    ASSERT_TRUE(a.IsInState(0, "Seated"));
    a.SetBool("ExitingCarImmediately", true);
    scene.Frames(1, kFrame);
    ASSERT_TRUE(a.IsInState(0, "JumpOutOfCar"));
    EXPECT_GT(a.GetFloat("JumpAwayX"), 0.9f);
    EXPECT_GT(a.GetFloat("JumpAwayZ"), 0.25f);
    scene.Frames(62, kFrame);
    EXPECT_EQ(log.names.back(), "OnFinishedExitingImmediately");
    EXPECT_TRUE(a.IsInState(0, "Fall"));
    EXPECT_FLOAT_EQ(a.GetFloat("JumpAwayX"), 0.0f);
}

TEST(HumanoidControllers, FootstepsFollowTheCadenceAndCanBeSwitchedOff) {
    auto steps = [](float speed, bool enabled) {
        AnimatedBody scene(&game::HumanoidController(HumanoidRole::Player));
        auto& footsteps = scene.body->AddComponent<game::FootstepEvent>(enabled);
        int heard = 0;
        footsteps.OnFootstep.Subscribe([&](game::FootstepEvent& sender) {
            EXPECT_EQ(&sender, &footsteps);
            ++heard;
        });
        for (int i = 0; i < 240; ++i) {
            Move(*scene.animator, 0, speed);
            scene.Frames(1, kFrame);
        }
        return heard;
    };
    const int walking = steps(1.5f, true);
    // That makes 8 steps; one either way allows for where the cycle starts and stops.
    EXPECT_GE(walking, 7);  // 4 s at one 1.5 m cycle a second, two steps a cycle
    EXPECT_LE(walking, 9);
    EXPECT_GT(steps(5.0f, true), walking);
    EXPECT_EQ(steps(0.0f, true), 0) << "standing makes no steps";
    EXPECT_EQ(steps(1.5f, false), 0);
}

TEST(HumanoidControllers, TheArmsLayerRaisesTheLeftArmOnlyWithWeightAndTwoHands) {
    AnimatedBody scene(&game::HumanoidController(HumanoidRole::Police));
    auto& a = *scene.animator;
    const int arms = a.GetLayerIndex("Arms");
    ASSERT_EQ(arms, 1);
    engine::Transform* leftArm = a.GetBoneTransform(engine::HumanBone::LeftUpperArm);
    // Reads the bone anew on each call, so every check sees the current pose.
    auto leftHandHeight = [&] { return a.GetBoneTransform(engine::HumanBone::LeftHand)->Position().y; };
    scene.Frames(2, kFrame);
    const float hanging = leftHandHeight();
    a.SetBool("TwoHandAim", true);
    scene.Frames(2, kFrame);
    EXPECT_NEAR(leftHandHeight(), hanging, 0.01f) << "layer weight 0: only breathing moves it";
    // The aim flag was already on, so the weight alone makes the difference here.
    a.SetLayerWeight(arms, 1.0f);
    scene.Frames(2, kFrame);
    EXPECT_GT(leftHandHeight(), hanging + 0.3f);
    // TwoHandAim is still set, so the reload has to win over the aim.
    a.SetBool("Reloading", true);
    scene.Frames(2, kFrame);
    EXPECT_TRUE(a.IsInState(arms, "Reload"));
    EXPECT_NE(leftArm, nullptr);
}

}  // namespace
