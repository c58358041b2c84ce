/*
 * Builds a person's movements in code: each clip function returns a clip whose lambda poses the
 * skeleton for one moment, without stored keyframes. Walking, running and sprinting share
 * Locomotion and differ in their Gait and cycle length; the others write their turns directly.
 * Smooth and Bump turn time into amounts from 0 to 1, which scale the angles. Choices made during
 * play, such as the punching arm or the seat, are read from the animator's parameters through the
 * clip context. The lambdas keep no state between samples, so the same inputs give the same pose.
 */
#include "Plugins/App/Characters/Visuals/HumanoidClips.h"

#include "Engine/Animation/AnimatorParameters.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace game::humanoid_clips {

namespace {

using engine::AnimationClip;
using engine::ClipContext;
using engine::HumanBone;
using engine::HumanPose;

// Bone turns are Euler degrees on the rest pose (limbs hanging, facing +Z): positive pitch leans
// the chest forward and swings a hanging limb backward, positive yaw turns right, positive roll
// swings a hanging limb toward +X (the right).

constexpr int kSpeedX = engine::AnimatorStringToHash("SpeedX");
constexpr int kSpeedY = engine::AnimatorStringToHash("SpeedY");
constexpr int kPunchDirection = engine::AnimatorStringToHash("PunchDirection");
constexpr int kReloadProgress = engine::AnimatorStringToHash("ReloadProgress");
constexpr int kTwoHandAim = engine::AnimatorStringToHash("TwoHandAim");
// Below 0.5 is the driver's seat, anything else a passenger's.
constexpr int kCarSide = engine::AnimatorStringToHash("CarSide");

// One full turn in radians. A sine of kTau times the normalized time, or of a whole multiple of
// it, ends a loop where it began, so looping clips join without a jump.
constexpr float kTau = glm::two_pi<float>();

// Eases from 0 to 1 between the edges, flat at both ends so that a motion starts and stops softly.
// A quarter of the way gives 0.156, halfway 0.5. The edges must differ, since their distance
// divides; outside them the clamp holds the value at 0 or 1.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// 0 at the ends, 1 in the middle of [start, end].
float Bump(float start, float end, float x) {
    // Outside the interval the sine would turn negative and push the pose the wrong way, so it is
    // cut to 0 there.
    if (x <= start || x >= end) return 0.0f;
    return std::sin(glm::pi<float>() * (x - start) / (end - start));
}

// Arms relaxed at the sides, a little away from the body.
void ArmsDown(HumanPose& pose, float out, float elbow) {
    // The two sides take opposite signs, as the same roll would swing both arms to the right
    // instead of away from the body.
    pose.Rotate(HumanBone::LeftUpperArm, 0, 0, -out);
    pose.Rotate(HumanBone::RightUpperArm, 0, 0, out);
    // Negative pitch brings the forearm forward, the way an elbow bends.
    pose.Rotate(HumanBone::LeftLowerArm, -elbow);
    pose.Rotate(HumanBone::RightLowerArm, -elbow);
}

// Flat on the ground, face up (pitch -90) or face down (+90), hips resting low.
void LieDown(HumanPose& pose, float pitch, float amount) {
    pose.Rotate(HumanBone::Hips, pitch * amount);
    // Assigned, not added: this replaces any hips height set before. At amount 1 the hips are 0.8
    // lower.
    pose.hipsOffset.y = -0.8f * amount;
}

// What sets one pace apart from another. The knee and elbow are angles in degrees; the remaining
// fields multiply the matching value of the person's style, so a style keeps its character at
// every pace.
struct Gait {
    float stride = 1.0f;  // times the style's
    float arms = 1.0f;
    float knee = 35.0f;
    float elbow = 15.0f;
    float lean = 1.0f;
    float bounce = 1.0f;
};

// One loop is two steps, one per leg. The speed parameters give only the direction of the step;
// how far the limbs swing comes from the style and gait, and how fast from cycleSeconds.
AnimationClip Locomotion(const HumanoidMotionStyle& style, const Gait& gait, float cycleSeconds) {
    // The style and gait are captured by value because the lambda lives on after this call.
    return AnimationClip::Procedural(
        cycleSeconds, true, [style, gait](const ClipContext& c, HumanPose& pose) {
            const float x = c.Float(kSpeedX);
            const float y = c.Float(kSpeedY);
            // Speeds x 3 and y 4 give a length of 5, forward 0.8 and side 0.6. Near zero the
            // division is avoided and the step counts as straight forward.
            const float length = std::sqrt(x * x + y * y);
            // Forward, backward (negative) and sideways parts of the step.
            const float forward = length > 1e-3f ? y / length : 1.0f;
            const float side = length > 1e-3f ? x / length : 0.0f;
            const float s = std::sin(kTau * c.normalizedTime);
            // A quarter cycle ahead of s: positive while s is rising, which is what times the
            // knees below.
            const float co = std::cos(kTau * c.normalizedTime);
            const float legSwing = style.stride * gait.stride;
            const float armSwing = style.armSwing * gait.arms;

            // At s = 1 and going forward the right leg is fully in front and the left fully
            // behind; half a loop later they have changed places. Moving sideways, the legs open
            // and close through opposite rolls instead.
            pose.Rotate(HumanBone::RightUpperLeg, -legSwing * s * forward, 0, 0.6f * legSwing * s * side);
            pose.Rotate(HumanBone::LeftUpperLeg, legSwing * s * forward, 0, -0.6f * legSwing * s * side);
            // Going forward, co is positive while the right leg travels to the front, so its knee
            // bends to lift the foot, up to 35 + 5 = 40 degrees in a walk. The max stops the knee
            // from bending the wrong way, and the 5 keeps the leg from going stiff.
            const float rightKnee = gait.knee * std::max(0.0f, co * forward) + 5.0f;
            const float leftKnee = gait.knee * std::max(0.0f, -co * forward) + 5.0f;
            pose.Rotate(HumanBone::RightLowerLeg, rightKnee);
            pose.Rotate(HumanBone::LeftLowerLeg, leftKnee);
            // Takes back part of the knee's bend so the toes do not point down: a knee at 40 turns
            // the foot by -16.
            pose.Rotate(HumanBone::RightFoot, -0.4f * rightKnee);
            pose.Rotate(HumanBone::LeftFoot, -0.4f * leftKnee);

            // Each arm swings against the leg of its own side: at s = 1 the right leg is in front
            // and the right arm behind.
            pose.Rotate(HumanBone::RightUpperArm, armSwing * s * forward, 0, style.armsOut);
            pose.Rotate(HumanBone::LeftUpperArm, -armSwing * s * forward, 0, -style.armsOut);
            // The elbow bends further while its arm is in front, which for the right arm is when s
            // is negative.
            pose.Rotate(HumanBone::RightLowerArm, -gait.elbow - 0.3f * armSwing * std::max(0.0f, -s));
            pose.Rotate(HumanBone::LeftLowerArm, -gait.elbow - 0.3f * armSwing * std::max(0.0f, s));

            // Multiplied by forward, so walking backward leans the body back and a pure sidestep
            // does not lean at all.
            const float lean = style.lean * gait.lean * forward;
            pose.Rotate(HumanBone::Spine, lean * 0.5f);
            pose.Rotate(HumanBone::Chest, lean * 0.5f, style.sway * s * forward);
            // The hips turn against the chest by half as much, which gives the torso its twist.
            pose.Rotate(HumanBone::Hips, 0, -0.5f * style.sway * s * forward);
            // The spine and chest together pitch by lean, so the head takes it off again and keeps
            // looking ahead. The nod runs at double rate, once per step.
            pose.Rotate(HumanBone::Head,
                        -lean + style.headNod * 0.5f * std::cos(2.0f * kTau * c.normalizedTime));
            // The absolute sine peaks twice a loop, once per step. The offset runs from -0.7 to
            // +0.3 times the bounce, so the body dips more than it rises.
            pose.hipsOffset.y = style.bounce * gait.bounce * (std::abs(s) - 0.7f);
        });
}

// The pose of somebody in a car seat: the driver's hands on the wheel, a passenger's in the lap.
void SeatPose(HumanPose& pose, bool driver) {
    pose.hipsOffset.y = -0.5f;
    // The thigh goes forward by 85 degrees and the shin back by the same, which leaves the shin
    // upright.
    pose.Rotate(HumanBone::LeftUpperLeg, -85.0f, 0, -4.0f);
    pose.Rotate(HumanBone::RightUpperLeg, -85.0f, 0, 4.0f);
    pose.Rotate(HumanBone::LeftLowerLeg, 85.0f);
    pose.Rotate(HumanBone::RightLowerLeg, 85.0f);
    pose.Rotate(HumanBone::Spine, -8.0f);
    if (driver) {
        pose.Rotate(HumanBone::LeftUpperArm, -55.0f, 0, 8.0f);
        pose.Rotate(HumanBone::RightUpperArm, -55.0f, 0, -8.0f);
        pose.Rotate(HumanBone::LeftLowerArm, -35.0f);
        pose.Rotate(HumanBone::RightLowerArm, -35.0f);
    } else {
        pose.Rotate(HumanBone::LeftUpperArm, -20.0f, 0, -4.0f);
        pose.Rotate(HumanBone::RightUpperArm, -20.0f, 0, 4.0f);
        pose.Rotate(HumanBone::LeftLowerArm, -60.0f);
        pose.Rotate(HumanBone::RightLowerArm, -60.0f);
    }
}

// From standing (0) to seated (1).
void IntoSeat(const ClipContext& c, HumanPose& pose, float amount) {
    // The seat is posed separately and then blended in, so the turns the caller has already made
    // fade into it as amount grows.
    HumanPose seated;
    SeatPose(seated, c.Float(kCarSide) < 0.5f);
    engine::BlendPose(pose, seated, amount);
}

}  // namespace

AnimationClip Idle(const HumanoidMotionStyle& style) {
    return AnimationClip::Procedural(4.0f, true, [style](const ClipContext& c, HumanPose& pose) {
        // Two breaths in each loop of 4 s, while the head looks once to either side.
        const float breath = std::sin(kTau * c.normalizedTime * 2.0f);
        pose.Rotate(HumanBone::Chest, 1.5f * breath);
        // Pitches against the chest, so the head stays nearly level as the chest moves.
        pose.Rotate(HumanBone::Head, -1.0f * breath, 6.0f * std::sin(kTau * c.normalizedTime));
        ArmsDown(pose, style.armsOut, 8.0f);
        pose.Rotate(HumanBone::LeftUpperLeg, 0, 0, -3.0f);
        pose.Rotate(HumanBone::RightUpperLeg, 0, 0, 3.0f);
    });
}

AnimationClip Walk(const HumanoidMotionStyle& style) {
    // The default gait leaves the style's own values as they are.
    return Locomotion(style, {}, 1.0f);
}

AnimationClip Run(const HumanoidMotionStyle& style) {
    // The values follow the order of Gait's fields: stride, arms, knee, elbow, lean, bounce.
    // Reordering the struct would change this gait without an error.
    return Locomotion(style, {1.6f, 1.5f, 70.0f, 80.0f, 3.0f, 1.8f}, 0.7f);
}

AnimationClip Sprint(const HumanoidMotionStyle& style) {
    // Longer strides in a shorter cycle than Run, with more lean and bounce.
    return Locomotion(style, {2.0f, 2.0f, 95.0f, 90.0f, 5.0f, 2.2f}, 0.6f);
}

// The body leaves the ground as the clip starts and lands about 0.9 s later (a 1 m jump): the
// legs draw up at once and stay up until the landing crouch.
AnimationClip Jump() {
    return AnimationClip::Procedural(1.0f, false, [](const ClipContext& c, HumanPose& pose) {
        const float t = c.normalizedTime;
        const float crouch = Bump(0.85f, 1.0f, t);
        // Rises over the first 0.15, holds at 1 up to 0.82 and is gone by 0.92. The crouch starts
        // at 0.85, so the legs pass from one into the other without straightening first.
        const float air = Smooth(0.0f, 0.15f, t) * (1.0f - Smooth(0.82f, 0.92f, t));
        // The left leg is drawn up further than the right, so the jump does not look symmetrical.
        pose.Rotate(HumanBone::LeftUpperLeg, -30.0f * crouch - 50.0f * air);
        pose.Rotate(HumanBone::RightUpperLeg, -30.0f * crouch - 20.0f * air);
        pose.Rotate(HumanBone::LeftLowerLeg, 60.0f * crouch + 80.0f * air);
        pose.Rotate(HumanBone::RightLowerLeg, 60.0f * crouch + 40.0f * air);
        pose.Rotate(HumanBone::LeftUpperArm, -120.0f * air + 20.0f * crouch, 0, -20.0f * air);
        pose.Rotate(HumanBone::RightUpperArm, -120.0f * air + 20.0f * crouch, 0, 20.0f * air);
        pose.Rotate(HumanBone::Chest, 15.0f * crouch);
        pose.hipsOffset.y = -0.15f * crouch;
    });
}

AnimationClip Fall() {
    return AnimationClip::Procedural(0.8f, true, [](const ClipContext& c, HumanPose& pose) {
        // The sides use s with opposite signs, so the arms and the legs paddle in turn.
        const float s = std::sin(kTau * c.normalizedTime);
        pose.Rotate(HumanBone::LeftUpperArm, -140.0f + 20.0f * s, 0, -40.0f);
        pose.Rotate(HumanBone::RightUpperArm, -140.0f - 20.0f * s, 0, 40.0f);
        pose.Rotate(HumanBone::LeftUpperLeg, -30.0f + 20.0f * s);
        pose.Rotate(HumanBone::RightUpperLeg, -30.0f - 20.0f * s);
        pose.Rotate(HumanBone::LeftLowerLeg, 50.0f);
        pose.Rotate(HumanBone::RightLowerLeg, 50.0f);
        pose.Rotate(HumanBone::Chest, -10.0f);
    });
}

AnimationClip Punch() {
    return AnimationClip::Procedural(0.45f, false, [](const ClipContext& c, HumanPose& pose) {
        const float t = c.normalizedTime;
        // The fist is out after 0.35 of 0.45 s, about 0.16 s, and takes the remaining 0.29 s to
        // return. Both branches give 1 at 0.35, so the arm does not jump.
        const float extend = t < 0.35f ? Smooth(0.0f, 0.35f, t) : 1.0f - Smooth(0.35f, 1.0f, t);
        // A direction of exactly 0 punches with the right.
        const bool right = c.Float(kPunchDirection) >= 0.0f;
        const HumanBone hitter = right ? HumanBone::RightUpperArm : HumanBone::LeftUpperArm;
        const HumanBone hitterElbow = right ? HumanBone::RightLowerArm : HumanBone::LeftLowerArm;
        const HumanBone guard = right ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm;
        const HumanBone guardElbow = right ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm;
        const float inward = right ? -1.0f : 1.0f;  // toward the body's middle
        // The upper arm rises from -50 to -88 degrees while the elbow opens from -110 to -5, so
        // the arm ends almost straight at shoulder height.
        pose.Rotate(hitter, -50.0f - 38.0f * extend, 0, 10.0f * inward * extend);
        pose.Rotate(hitterElbow, -110.0f + 105.0f * extend);
        // The guarding arm is on the other side, so its way inward has the opposite sign.
        pose.Rotate(guard, -55.0f, 0, 12.0f * -inward);
        pose.Rotate(guardElbow, -115.0f);
        // The hitting shoulder comes forward.
        pose.Rotate(HumanBone::Chest, 5.0f, 28.0f * inward * extend);
        pose.Rotate(HumanBone::Hips, 0, 10.0f * inward * extend);
        pose.Rotate(HumanBone::LeftUpperLeg, -15.0f, 0, -5.0f);
        pose.Rotate(HumanBone::RightUpperLeg, 12.0f, 0, 5.0f);
        pose.Rotate(HumanBone::LeftLowerLeg, 15.0f);
        pose.Rotate(HumanBone::RightLowerLeg, 15.0f);
        pose.hipsOffset.y = -0.04f;
    });
}

AnimationClip HitReaction() {
    return AnimationClip::Procedural(0.4f, false, [](const ClipContext& c, HumanPose& pose) {
        // Rises and falls within the clip, so the jolt is over by its last frame and only the
        // slight relaxed spread of the arms remains.
        const float e = Bump(0.0f, 1.0f, c.normalizedTime);
        pose.Rotate(HumanBone::Spine, -10.0f * e);
        pose.Rotate(HumanBone::Chest, -20.0f * e);
        pose.Rotate(HumanBone::Head, -25.0f * e);
        ArmsDown(pose, 6.0f + 25.0f * e, 10.0f + 30.0f * e);
        pose.Rotate(HumanBone::LeftUpperLeg, 8.0f * e);
        pose.Rotate(HumanBone::RightUpperLeg, -8.0f * e);
    });
}

AnimationClip DeathBackward() {
    return AnimationClip::Procedural(1.2f, false, [](const ClipContext& c, HumanPose& pose) {
        const float t = c.normalizedTime;
        // The fall is complete at 0.65 of 1.2 s, about 0.78 s, and stays at 1, so the body lies
        // still for the rest of the clip.
        const float fall = Smooth(0.0f, 0.65f, t);
        LieDown(pose, -90.0f, fall);
        // Arches the back during the first half only, as the body tips over.
        pose.Rotate(HumanBone::Chest, -12.0f * Bump(0.0f, 0.5f, t));
        pose.Rotate(HumanBone::Head, -10.0f * fall);
        ArmsDown(pose, 6.0f + 64.0f * fall, 10.0f + 20.0f * fall);
        pose.Rotate(HumanBone::LeftUpperLeg, -10.0f * fall, 0, -12.0f * fall);
        pose.Rotate(HumanBone::RightUpperLeg, -25.0f * fall, 0, 8.0f * fall);
        pose.Rotate(HumanBone::RightLowerLeg, 35.0f * fall);
    });
}

AnimationClip DeathForward() {
    return AnimationClip::Procedural(1.2f, false, [](const ClipContext& c, HumanPose& pose) {
        const float t = c.normalizedTime;
        const float fall = Smooth(0.0f, 0.65f, t);
        LieDown(pose, 90.0f, fall);
        // Lifts the head back from the ground and turns it to one side, since the body lies face
        // down.
        pose.Rotate(HumanBone::Head, -30.0f * fall, 40.0f * fall);
        pose.Rotate(HumanBone::LeftUpperArm, -150.0f * fall, 0, -25.0f * fall);
        pose.Rotate(HumanBone::RightUpperArm, -40.0f * fall, 0, 30.0f * fall);
        pose.Rotate(HumanBone::RightLowerArm, -60.0f * fall);
        pose.Rotate(HumanBone::LeftUpperLeg, 0, 0, -10.0f * fall);
        pose.Rotate(HumanBone::RightUpperLeg, -30.0f * fall, 0, 10.0f * fall);
        pose.Rotate(HumanBone::RightLowerLeg, 60.0f * fall);
    });
}

AnimationClip LyingHit() {
    return AnimationClip::Procedural(2.5f, true, [](const ClipContext& c, HumanPose& pose) {
        const float s = std::sin(kTau * c.normalizedTime);
        // Lies flat from the first frame, in the same direction as DeathBackward ends; only small
        // movements driven by s follow.
        LieDown(pose, -90.0f, 1.0f);
        pose.Rotate(HumanBone::Hips, 0, 0, 12.0f);
        pose.Rotate(HumanBone::Chest, -5.0f + 3.0f * s);
        pose.Rotate(HumanBone::Head, 20.0f + 4.0f * s, 15.0f);
        pose.Rotate(HumanBone::LeftUpperLeg, -45.0f - 5.0f * s);
        pose.Rotate(HumanBone::LeftLowerLeg, 80.0f + 8.0f * s);
        pose.Rotate(HumanBone::RightUpperLeg, -5.0f, 0, 10.0f);
        pose.Rotate(HumanBone::LeftUpperArm, -30.0f, 0, 20.0f);
        pose.Rotate(HumanBone::LeftLowerArm, -100.0f);
        pose.Rotate(HumanBone::RightUpperArm, 0, 0, 55.0f);
        pose.Rotate(HumanBone::RightLowerArm, -20.0f);
    });
}

AnimationClip HandsUp() {
    return AnimationClip::Procedural(2.0f, true, [](const ClipContext& c, HumanPose& pose) {
        // Six swings in 2 s, three a second. The arms take it with opposite signs, so they shake
        // against each other.
        const float tremble = 2.0f * std::sin(kTau * c.normalizedTime * 6.0f);
        pose.Rotate(HumanBone::LeftUpperArm, -165.0f + tremble, 0, -18.0f);
        pose.Rotate(HumanBone::RightUpperArm, -165.0f - tremble, 0, 18.0f);
        pose.Rotate(HumanBone::LeftLowerArm, -35.0f);
        pose.Rotate(HumanBone::RightLowerArm, -35.0f);
        pose.Rotate(HumanBone::Chest, -5.0f);
        pose.Rotate(HumanBone::Head, 8.0f);
        pose.Rotate(HumanBone::LeftUpperLeg, 0, 0, -4.0f);
        pose.Rotate(HumanBone::RightUpperLeg, 0, 0, 4.0f);
    });
}

AnimationClip EnterCar() {
    return AnimationClip::Procedural(1.6f, false, [](const ClipContext& c, HumanPose& pose) {
        // In seconds, not as a fraction of the clip: the marks below at 0.4 and 1.4 belong to a
        // length of 1.6 s and need changing along with it.
        const float t = c.time;
        pose.Rotate(HumanBone::Chest, 30.0f * Bump(0.4f, 1.4f, t));
        pose.Rotate(HumanBone::Head, 15.0f * Bump(0.4f, 1.4f, t));
        pose.Rotate(HumanBone::RightUpperArm, -60.0f * Bump(0.0f, 0.6f, t));  // reaches for the handle
        // Comes last, so that the reach and the bend are blended into the seat. Halfway at 0.9 s,
        // fully seated from 1.4 s on.
        IntoSeat(c, pose, Smooth(0.4f, 1.4f, t));
    });
}

AnimationClip SitInCar() {
    return AnimationClip::Procedural(3.0f, true, [](const ClipContext& c, HumanPose& pose) {
        SeatPose(pose, c.Float(kCarSide) < 0.5f);
        // A slow look to either side keeps a seated person from seeming frozen.
        pose.Rotate(HumanBone::Head, 0, 8.0f * std::sin(kTau * c.normalizedTime));
    });
}

AnimationClip ExitCar() {
    return AnimationClip::Procedural(1.4f, false, [](const ClipContext& c, HumanPose& pose) {
        const float t = c.time;
        pose.Rotate(HumanBone::Chest, 25.0f * Bump(0.2f, 1.1f, t));
        // EnterCar's blend in reverse, again in seconds: seated until 0.2, standing from 1.1,
        // which leaves 0.3 s upright before the clip ends.
        IntoSeat(c, pose, 1.0f - Smooth(0.2f, 1.1f, t));
    });
}

AnimationClip JumpOutOfCar() {
    return AnimationClip::Procedural(1.0f, false, [](const ClipContext& c, HumanPose& pose) {
        const float t = c.normalizedTime;
        // One curve drives every turn: the body curls up, is tightest at half time and is back in
        // the rest pose at the end.
        const float tuck = Bump(0.0f, 1.0f, t);
        pose.Rotate(HumanBone::Chest, 40.0f * tuck);
        pose.Rotate(HumanBone::Head, 20.0f * tuck);
        pose.Rotate(HumanBone::LeftUpperLeg, -70.0f * tuck);
        pose.Rotate(HumanBone::RightUpperLeg, -60.0f * tuck);
        pose.Rotate(HumanBone::LeftLowerLeg, 100.0f * tuck);
        pose.Rotate(HumanBone::RightLowerLeg, 90.0f * tuck);
        pose.Rotate(HumanBone::LeftUpperArm, -60.0f * tuck, 0, 20.0f * tuck);
        pose.Rotate(HumanBone::RightUpperArm, -60.0f * tuck, 0, -20.0f * tuck);
        pose.Rotate(HumanBone::LeftLowerArm, -100.0f * tuck);
        pose.Rotate(HumanBone::RightLowerArm, -100.0f * tuck);
        pose.Rotate(HumanBone::Hips, 0, 0, 25.0f * tuck);
        pose.hipsOffset.y = -0.35f * tuck;
    });
}

AnimationClip Hijack() {
    return AnimationClip::Procedural(1.2f, false, [](const ClipContext& c, HumanPose& pose) {
        const float t = c.normalizedTime;
        const float reach = Bump(0.0f, 0.5f, t);
        // Starts at 0.35, before the reach ends at 0.5, so the arms pass from stretching out into
        // pulling without a stop. The elbows are nearly straight for the reach and bend up to 100
        // degrees for the pull.
        const float pull = Bump(0.35f, 1.0f, t);
        pose.Rotate(HumanBone::LeftUpperArm, -80.0f * reach - 45.0f * pull, 0, 10.0f * reach);
        pose.Rotate(HumanBone::RightUpperArm, -80.0f * reach - 45.0f * pull, 0, -10.0f * reach);
        pose.Rotate(HumanBone::LeftLowerArm, -20.0f * reach - 100.0f * pull);
        pose.Rotate(HumanBone::RightLowerArm, -20.0f * reach - 100.0f * pull);
        // Leans in with the reach, then back and to the left with the pull.
        pose.Rotate(HumanBone::Chest, 20.0f * reach - 15.0f * pull, -25.0f * pull);
        pose.Rotate(HumanBone::LeftUpperLeg, -20.0f * pull);
        pose.Rotate(HumanBone::RightUpperLeg, 15.0f * pull);
        pose.Rotate(HumanBone::LeftLowerLeg, 25.0f * pull);
    });
}

AnimationClip Ejected() {
    return AnimationClip::Procedural(1.0f, false, [](const ClipContext& c, HumanPose& pose) {
        const float t = c.normalizedTime;
        const float thrown = Bump(0.0f, 1.0f, t);
        const float flail = std::sin(kTau * t * 3.0f);
        pose.Rotate(HumanBone::Chest, -30.0f * thrown, 0, 20.0f * thrown);
        // The flailing is scaled by thrown as well, so it grows from nothing and dies away with
        // the rest.
        pose.Rotate(HumanBone::LeftUpperArm, (-150.0f + 25.0f * flail) * thrown, 0, -30.0f * thrown);
        pose.Rotate(HumanBone::RightUpperArm, (-120.0f - 25.0f * flail) * thrown, 0, 30.0f * thrown);
        pose.Rotate(HumanBone::LeftUpperLeg, -35.0f * thrown);
        pose.Rotate(HumanBone::LeftLowerLeg, 50.0f * thrown);
        // Smooth holds this at 0 for the first half and thrown brings it back to 0 at the end, so
        // the hips dip only in between.
        pose.hipsOffset.y = -0.3f * Smooth(0.5f, 1.0f, t) * thrown;
    });
}

AnimationClip Aim() {
    return AnimationClip::Procedural(2.0f, true, [](const ClipContext& c, HumanPose& pose) {
        // Close to horizontal, with the arm pointing straight ahead.
        pose.Rotate(HumanBone::RightUpperArm, -85.0f, 0, -6.0f);
        pose.Rotate(HumanBone::RightLowerArm, -5.0f);
        if (c.Bool(kTwoHandAim)) {
            // The roll of 28 carries the left hand across the body to meet the right one.
            pose.Rotate(HumanBone::LeftUpperArm, -78.0f, 0, 28.0f);
            pose.Rotate(HumanBone::LeftLowerArm, -35.0f);
        } else {
            ArmsDown(pose, 0.0f, 10.0f);
        }
    });
}

AnimationClip Reload() {
    return AnimationClip::Procedural(1.0f, true, [](const ClipContext& c, HumanPose& pose) {
        // The pose follows the reload's progress and not the clip's own time, so a slow and a
        // quick reload both fit and the clip's length of 1 s does not matter. The clamp holds
        // stray values at the first or last pose.
        const float progress = std::clamp(c.Float(kReloadProgress), 0.0f, 1.0f);
        const float swap = Bump(0.1f, 0.9f, progress);  // the left hand fetches a clip and slots it in
        pose.Rotate(HumanBone::RightUpperArm, -45.0f, 0, -10.0f);
        pose.Rotate(HumanBone::RightLowerArm, -60.0f);
        // Halfway through, swap is 1 and the arm has gone from -25 to -50 degrees while the elbow
        // opens from -80 to -50; then both return.
        pose.Rotate(HumanBone::LeftUpperArm, -25.0f - 25.0f * swap, 0, 25.0f - 20.0f * swap);
        pose.Rotate(HumanBone::LeftLowerArm, -80.0f + 30.0f * swap);
        pose.Rotate(HumanBone::Chest, 8.0f);
        pose.Rotate(HumanBone::Head, 18.0f);
    });
}

}  // namespace game::humanoid_clips
