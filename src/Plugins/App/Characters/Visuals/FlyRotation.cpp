/*
 * Moves an object along a sine and turns it about the up axis, both computed afresh from the time
 * since start. Awake must record the resting place before the first Update, which offsets from it
 * and so gathers no drift.
 */
#include "Plugins/App/Characters/Visuals/FlyRotation.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Vector.h"

#include <cmath>
#include <numbers>
#include <string>

namespace game {
namespace {

void RequirePositive(float period, const char* name) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(period > 0.0f) || !std::isfinite(period))
        throw engine::ArgumentOutOfRangeException(name, "The period must be a positive number of seconds.",
                                                  std::to_string(period));
}

// Where `time` falls in a cycle of `period`, 0..1; in double so late in a session the motion
// stays smooth.
double CycleFraction(double time, float period) {
    // With a period of 2 s, time 7.5 gives 3.75 cycles and the fraction 0.75.
    const double cycles = time / double(period);
    return cycles - std::floor(cycles);
}

}  // namespace

FlyRotation::FlyRotation(const Settings& settings) : _settings(settings) {
    RequirePositive(settings.rotationPeriod, "rotationPeriod");
    RequirePositive(settings.translationPeriod, "translationPeriod");
}

void FlyRotation::Awake() {
    _initialPosition = GetTransform().LocalPosition();
}

void FlyRotation::Update() {
    // The time runs on while unseen, so the object reappears where the clock puts it, not where it
    // stopped.
    if (_settings.trackVisibility && !_visible) return;
    const double time = GetWorld().GetTime().TimeSinceStart();
    const auto bob = static_cast<float>(
        std::sin(2.0 * std::numbers::pi * CycleFraction(time, _settings.translationPeriod)));
    const auto yaw = static_cast<float>(360.0 * CycleFraction(time, _settings.rotationPeriod));
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(_initialPosition + _settings.amplitude * bob);
    transform.SetLocalRotation(engine::AngleAxis(yaw, engine::kUp));
}

}  // namespace game
