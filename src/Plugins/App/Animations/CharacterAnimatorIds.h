/*
 * Gives the animation behaviours one shared set of integer keys for writing and reading animator
 * parameters, plus the name of one layer. A key is the hash of its exact text, so a string that
 * differs from the controller's even by a letter still compiles but names another parameter.
 */
#pragma once

#include "Engine/Animation/AnimatorParameters.h"

namespace game {

// The names shared with the people's animator controllers, hashed at compile time.
namespace animator_ids {

inline constexpr int SpeedX = engine::AnimatorStringToHash("SpeedX");
inline constexpr int SpeedY = engine::AnimatorStringToHash("SpeedY");
inline constexpr int RunAnimationSpeed = engine::AnimatorStringToHash("RunAnimationSpeed");
inline constexpr int Jumped = engine::AnimatorStringToHash("Jumped");
// The key does not carry the parameter's type, so callers must pick the matching setter: this one
// is set as a bool, DeathVariant as a float and WasHit as a trigger.
inline constexpr int Dead = engine::AnimatorStringToHash("Dead");
inline constexpr int DeathVariant = engine::AnimatorStringToHash("DeathVariant");
inline constexpr int Laying = engine::AnimatorStringToHash("Laying");
inline constexpr int Protection = engine::AnimatorStringToHash("Protection");
inline constexpr int WasHit = engine::AnimatorStringToHash("WasHit");
inline constexpr int Punched = engine::AnimatorStringToHash("Punched");
inline constexpr int PunchDirection = engine::AnimatorStringToHash("PunchDirection");
inline constexpr int Reloading = engine::AnimatorStringToHash("Reloading");
inline constexpr int ReloadProgress = engine::AnimatorStringToHash("ReloadProgress");
inline constexpr int ReloadType = engine::AnimatorStringToHash("ReloadType");
inline constexpr int TwoHandAim = engine::AnimatorStringToHash("TwoHandAim");
inline constexpr int InCar = engine::AnimatorStringToHash("InCar");
inline constexpr int ExitingCar = engine::AnimatorStringToHash("ExitingCar");
inline constexpr int CarSide = engine::AnimatorStringToHash("CarSide");
inline constexpr int CarType = engine::AnimatorStringToHash("CarType");
// Set when an immediate exit begins and cleared when the jump finishes, in two different
// behaviours.
inline constexpr int ExitingCarImmediately = engine::AnimatorStringToHash("ExitingCarImmediately");
inline constexpr int Ejected = engine::AnimatorStringToHash("Ejected");
inline constexpr int Hijack = engine::AnimatorStringToHash("Hijack");
// Read back from the animator to drive the car door.
inline constexpr int DoorOpenValue = engine::AnimatorStringToHash("DoorOpenValue");

// Kept as text because the layer's index is looked up by name.
inline constexpr const char* ArmsLayer = "Arms";

}  // namespace animator_ids

}  // namespace game
