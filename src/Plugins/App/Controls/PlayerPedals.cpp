/*
 * Maps the throttle axis and signed speed to throttle or brake, never both.
 */
#include "Plugins/App/Controls/PlayerPedals.h"

namespace game {

PlayerPedals PlayerPedals::For(float vertical, float forwardSpeed, const Settings& settings) {
    if (vertical < 0.0f && forwardSpeed > settings.oppositeBrakeSpeed) return {0.0f, true};
    if (vertical > 0.0f && forwardSpeed < -settings.oppositeBrakeSpeed) return {0.0f, true};
    // With the defaults, full reverse at -7 m/s coasts without braking, while at -6.9 it still
    // pulls.
    if (vertical < 0.0f && -forwardSpeed >= settings.maxReverseSpeed) return {0.0f, false};
    return {vertical, false};
}

}  // namespace game
