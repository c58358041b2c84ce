/*
 * Builds the animator graphs for people entirely in code, one per role, and keeps them for the
 * rest of the program. A lookup by name turns into a role index, and the first request for that
 * role runs Build, which declares the parameters, adds the whole-body base layer and then the arms
 * layer. The graphs share their structure; the motion style passed to the four locomotion clips is
 * what sets them apart. States, parameters and curves refer to each other by string, so a rename
 * has to be made at both ends.
 */
#include "Plugins/App/Characters/Visuals/HumanoidControllers.h"

#include "Plugins/App/Characters/Visuals/HumanoidClips.h"

#include <array>
#include <memory>

namespace game {

namespace {

namespace clips = humanoid_clips;
using engine::AnimationCurve;
using engine::AnimatorController;
using engine::AnimatorLayer;
using Mode = engine::AnimatorConditionMode;

// Below this speed on both axes a person stands.
constexpr float kStill = 0.2f;

void AddParameters(AnimatorController& c) {
    c.AddFloat("SpeedX").AddFloat("SpeedY").AddFloat("RunAnimationSpeed", 1.0f).AddTrigger("Jumped");
    c.AddBool("Dead").AddFloat("DeathVariant").AddBool("Laying").AddBool("Protection");
    c.AddTrigger("Punched").AddFloat("PunchDirection", 1.0f).AddTrigger("WasHit");
    c.AddBool("Reloading")
        .AddFloat("ReloadProgress", 1.0f)
        .AddFloat("ReloadType", 1.0f)
        .AddBool("TwoHandAim");
    c.AddBool("InCar")
        .AddBool("ExitingCar")
        .AddFloat("CarSide")
        .AddFloat("CarType")
        .AddBool("ExitingCarImmediately");
    c.AddTrigger("Ejected").AddTrigger("Hijack");
    // The car clips' curves carry the names of these three floats.
    c.AddFloat("DoorOpenValue").AddFloat("JumpAwayX").AddFloat("JumpAwayZ");
}

// What a person on their feet can start from any of the standing and moving states.
void AddOnFootActions(engine::AnimatorState& state) {
    state.AddTransition("Hijack").When("Hijack").Duration(0.1f);
    state.AddTransition("EnterCar").When("InCar").Duration(0.15f);
    state.AddTransition("Punch").When("Punched").Duration(0.05f);
    state.AddTransition("Jump").When("Jumped").Duration(0.1f);
    state.AddTransition("HitReaction").When("WasHit").Duration(0.05f);
}

// All four conditions must hold together, so idle is the square within 0.2 on both axes. With
// SpeedX 0.1 and SpeedY 0.5 the person keeps moving.
void AddToIdleWhenStill(engine::AnimatorState& state) {
    state.AddTransition("Idle")
        .When("SpeedX", Mode::Less, kStill)
        .When("SpeedX", Mode::Greater, -kStill)
        .When("SpeedY", Mode::Less, kStill)
        .When("SpeedY", Mode::Greater, -kStill)
        .Duration(0.25f);
}

void AddBaseLayer(AnimatorController& c, const HumanoidMotionStyle& style) {
    AnimatorLayer& base = c.AddLayer("Base");
    base.ikPass = true;

    // References to states are used long after further AddState calls, so the layer has to keep
    // its states at fixed addresses.
    auto& idle = base.AddState("Idle", clips::Idle(style));
    auto& walk = base.AddState("Walk", clips::Walk(style));
    auto& run = base.AddState("Run", clips::Run(style));
    auto& sprint = base.AddState("Sprint", clips::Sprint(style));
    // A walk cycle covers 1.5 m, a run 3.2 m, a sprint 4.2 m: the cadence follows the speed.
    walk.Speed(1.0f / 1.5f, "RunAnimationSpeed").Event(0.0f, "Footstep").Event(0.5f, "Footstep");
    // The factor is cycle seconds over metres per cycle. At 3.2 m/s it gives 0.7, so a 0.7 s cycle
    // takes one second and covers 3.2 m. The second footstep sits at half the cycle and must move
    // along with its length.
    run.Speed(0.7f / 3.2f, "RunAnimationSpeed").Event(0.0f, "Footstep").Event(0.35f, "Footstep");
    sprint.Speed(0.6f / 4.2f, "RunAnimationSpeed").Event(0.0f, "Footstep").Event(0.3f, "Footstep");

    // Conditions on one transition are joined by "and", so moving either way on either axis takes
    // four separate transitions.
    for (const char* axis : {"SpeedX", "SpeedY"}) {
        idle.AddTransition("Walk").When(axis, Mode::Greater, kStill).Duration(0.2f);
        idle.AddTransition("Walk").When(axis, Mode::Less, -kStill).Duration(0.2f);
    }
    // The gap between 3.2 up and 2.8 down stops flicker: at 3.0 a walker keeps walking and a
    // runner keeps running.
    walk.AddTransition("Run").When("RunAnimationSpeed", Mode::Greater, 3.2f).Duration(0.2f);
    run.AddTransition("Walk").When("RunAnimationSpeed", Mode::Less, 2.8f).Duration(0.25f);
    // People run at 3.5 m/s and sprint at half as fast again.
    run.AddTransition("Sprint").When("RunAnimationSpeed", Mode::Greater, 4.6f).Duration(0.2f);
    // Running at 3.5 lies below 4.2 and sprinting at 5.25 above 4.6, so both normal speeds fall
    // clear of the gap.
    sprint.AddTransition("Run").When("RunAnimationSpeed", Mode::Less, 4.2f).Duration(0.25f);
    for (auto* moving : {&walk, &run, &sprint}) AddToIdleWhenStill(*moving);
    for (auto* onFoot : {&idle, &walk, &run, &sprint}) AddOnFootActions(*onFoot);

    auto& jump = base.AddState("Jump", clips::Jump());
    jump.AddTransition("Idle").ExitTime(1.0f).Duration(0.15f);
    // Within this graph Fall is entered from JumpOutOfCar.
    auto& fall = base.AddState("Fall", clips::Fall());
    fall.AddTransition("Idle").ExitTime(1.0f).Duration(0.3f);

    auto& punch = base.AddState("Punch", clips::Punch());
    // Lets a new punch restart the state without waiting for the current clip to end.
    punch.AddTransition("Punch").When("Punched").Duration(0.05f);
    punch.AddTransition("Idle").ExitTime(1.0f).Duration(0.15f);
    auto& hit = base.AddState("HitReaction", clips::HitReaction());
    hit.AddTransition("Idle").ExitTime(1.0f).Duration(0.15f);

    // The death states have no transitions of their own, and the other any-state transitions
    // require Dead to be unset, so a body stays down while Dead holds. The default DeathVariant of
    // 0 falls backward.
    base.AddState("DeathBackward", clips::DeathBackward());
    base.AddState("DeathForward", clips::DeathForward());
    base.AddAnyStateTransition("DeathForward")
        .When("Dead")
        .When("DeathVariant", Mode::Greater, 0.5f)
        .Duration(0.1f);
    base.AddAnyStateTransition("DeathBackward")
        .When("Dead")
        .When("DeathVariant", Mode::Less, 0.5f)
        .Duration(0.1f);

    auto& lying = base.AddState("Lying", clips::LyingHit());
    base.AddAnyStateTransition("Lying").When("Laying").WhenNot("Dead").Duration(0.2f);
    lying.AddTransition("Idle").WhenNot("Laying").Duration(0.8f);

    auto& handsUp = base.AddState("HandsUp", clips::HandsUp());
    // Excluding Laying keeps this from competing with the Lying transition, and excluding InCar
    // keeps a seated person in the car states.
    base.AddAnyStateTransition("HandsUp")
        .When("Protection")
        .WhenNot("Dead")
        .WhenNot("Laying")
        .WhenNot("InCar")
        .Duration(0.25f);
    handsUp.AddTransition("Idle").WhenNot("Protection").Duration(0.3f);

    // Cars. The door follows "DoorOpenValue"; the seat learns the end of each move from an event.
    auto& enter = base.AddState("EnterCar", clips::EnterCar());
    // The door is half open at 0.2 s, fully open from 0.4 to 1.2 s and shut at 1.6 s, just as the
    // event fires.
    enter
        .Curve("DoorOpenValue",
               AnimationCurve::Linear({{0.0f, 0.0f}, {0.4f, 1.0f}, {1.2f, 1.0f}, {1.6f, 0.0f}}))
        .Event(1.6f, "OnFinishedEntering");
    auto& seated = base.AddState("Seated", clips::SitInCar());
    enter.AddTransition("Seated").ExitTime(1.0f).Duration(0.1f);
    auto& exit = base.AddState("ExitCar", clips::ExitCar());
    exit.Curve("DoorOpenValue",
               AnimationCurve::Linear({{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 1.0f}, {1.4f, 0.0f}}))
        .Event(1.4f, "OnFinishedExiting");
    auto& jumpOut = base.AddState("JumpOutOfCar", clips::JumpOutOfCar());
    jumpOut.Curve("JumpAwayX", AnimationCurve::Linear({{0.0f, 1.0f}, {0.5f, 0.6f}, {1.0f, 0.0f}}))
        .Curve("JumpAwayZ", AnimationCurve::Linear({{0.0f, 0.3f}, {0.6f, 0.2f}, {1.0f, 0.0f}}))
        .Event(1.0f, "OnFinishedExitingImmediately");
    // Both states get the ways out, so leaving can start before the entering clip has finished.
    for (auto* inCar : {&enter, &seated}) {
        inCar->AddTransition("JumpOutOfCar").When("ExitingCarImmediately").Duration(0.1f);
        inCar->AddTransition("ExitCar").When("ExitingCar").Duration(0.15f);
    }
    seated.AddTransition("Idle").WhenNot("InCar").Duration(0.2f);
    // Waits for the clip and for InCar to clear; Idle with InCar still set would start EnterCar
    // again.
    exit.AddTransition("Idle").ExitTime(1.0f).WhenNot("InCar").Duration(0.2f);
    jumpOut.AddTransition("Fall").ExitTime(1.0f).WhenNot("ExitingCarImmediately").Duration(0.15f);

    // The hijacker holds the door open while it pulls the driver out.
    auto& hijack = base.AddState("Hijack", clips::Hijack());
    // There is no closing key: the door is still open when the clip hands over.
    hijack.Curve("DoorOpenValue", AnimationCurve::Linear({{0.0f, 0.0f}, {0.3f, 1.0f}, {1.2f, 1.0f}}));
    // InCar decides where the finished hijack leads, and since the two conditions are opposites,
    // just one of them can hold.
    hijack.AddTransition("EnterCar").ExitTime(1.0f).When("InCar").Duration(0.15f);
    hijack.AddTransition("Idle").ExitTime(1.0f).WhenNot("InCar").Duration(0.2f);
    auto& ejected = base.AddState("Ejected", clips::Ejected());
    base.AddAnyStateTransition("Ejected").When("Ejected").WhenNot("Dead").Duration(0.05f);
    ejected.AddTransition("Idle").ExitTime(1.0f).Duration(0.3f);
}

// Reload has no exit time: it lasts as long as Reloading is set, so whoever clears the flag
// decides its length.
void AddArmsLayer(AnimatorController& c) {
    AnimatorLayer& arms = c.AddLayer("Arms", 0.0f, engine::UpperBodyMask());
    auto& aim = arms.AddState("Aim", clips::Aim());
    auto& reload = arms.AddState("Reload", clips::Reload());
    aim.AddTransition("Reload").When("Reloading").Duration(0.15f);
    reload.AddTransition("Aim").WhenNot("Reloading").Duration(0.2f);
}

std::unique_ptr<AnimatorController> Build(const char* name, const HumanoidMotionStyle& style) {
    auto controller = std::make_unique<AnimatorController>(name);
    AddParameters(*controller);
    AddBaseLayer(*controller, style);
    AddArmsLayer(*controller);
    controller->Build();
    return controller;
}

// The style is a function pointer, so it is evaluated when the controller is built.
struct Entry {
    std::string_view name;
    HumanoidMotionStyle (*style)();
};
// Rows must stay in the order of HumanoidRole, whose values index this table. The names are
// literals, hence null-terminated, which Build relies on when given data().
constexpr std::array<Entry, 4> kRoles{{
    {"player", &PlayerMotion},
    {"pedestrian", &PedestrianMotion},
    {"gangster", &GangsterMotion},
    {"police", &PoliceMotion},
}};

}  // namespace

// A role outside the table makes at() throw std::out_of_range. Each controller sits behind its own
// pointer, so returned references stay valid as other roles are built.
const engine::AnimatorController& HumanoidController(HumanoidRole role) {
    static std::array<std::unique_ptr<AnimatorController>, kRoles.size()> controllers;
    const auto index = static_cast<std::size_t>(role);
    auto& controller = controllers.at(index);
    if (!controller) controller = Build(kRoles[index].name.data(), kRoles[index].style());
    return *controller;
}

// The match is exact and case-sensitive, and finding a name also builds its controller if that has
// not happened yet.
const engine::AnimatorController* HumanoidControllerNamed(std::string_view name) {
    for (std::size_t i = 0; i < kRoles.size(); ++i)
        if (kRoles[i].name == name) return &HumanoidController(static_cast<HumanoidRole>(i));
    return nullptr;
}

}  // namespace game
