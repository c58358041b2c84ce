#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Plugins/App/Characters/Visuals/HumanoidMotionStyle.h"

namespace game::humanoid_clips {

// The motions of the people, as code. Locomotion clips blend walking forward, backing off and
// strafing from the animator's "SpeedX" and "SpeedY"; the punch picks its hand from
// "PunchDirection"; reload follows "ReloadProgress"; aiming raises the left hand with "TwoHandAim";
// sitting and entering read "CarSide".
engine::AnimationClip Idle(const HumanoidMotionStyle& style);
engine::AnimationClip Walk(const HumanoidMotionStyle& style);
engine::AnimationClip Run(const HumanoidMotionStyle& style);
engine::AnimationClip Sprint(const HumanoidMotionStyle& style);
engine::AnimationClip Jump();
engine::AnimationClip Fall();
engine::AnimationClip Punch();
engine::AnimationClip HitReaction();
engine::AnimationClip DeathBackward();
engine::AnimationClip DeathForward();
engine::AnimationClip LyingHit();
engine::AnimationClip HandsUp();
engine::AnimationClip EnterCar();
engine::AnimationClip SitInCar();
engine::AnimationClip ExitCar();
engine::AnimationClip JumpOutOfCar();
engine::AnimationClip Hijack();
engine::AnimationClip Ejected();
// Upper body, for the arms layer.
engine::AnimationClip Aim();
engine::AnimationClip Reload();

}  // namespace game::humanoid_clips
