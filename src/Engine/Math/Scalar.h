#pragma once

#include <limits>

namespace engine {

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

// True when a and b differ by less than the larger of 1e-6 of the larger
// magnitude and 8 times the smallest positive float, so values that are
// only apart by rounding compare equal, and so does anything tiny with 0.
bool Approximately(float a, float b);

float Clamp01(float value);

// Interpolates with t clamped to 0..1.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);

// Where value lies between a and b, clamped to 0..1; 0 when a equals b.
float InverseLerp(float a, float b, float value);

// Wraps t into 0..length (like a modulo that is never negative).
float Repeat(float t, float length);

// Shortest signed difference from current to target in degrees, in -180..180.
float DeltaAngle(float current, float target);

// Moves current towards target by at most maxDelta; a negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);

// MoveTowards for angles in degrees: takes the short way round and lands
// exactly on target once within reach.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped spring towards target that reaches it in roughly
// smoothTime seconds and never overshoots. velocity is the caller's state
// between calls. A deltaTime of 0 (paused game) leaves everything as it is.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine
