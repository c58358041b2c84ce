#pragma once

namespace game {

// What the player's throttle axis does to the car: the opposite pedal first brakes a car still
// rolling the other way, and reverse stops pulling at a walking-pace limit. The driving AI works
// the car directly and keeps the car's own behaviour.
struct PlayerPedals {
    struct Settings {
        // Above this speed (m/s) against the pedal's direction, the pedal brakes.
        float oppositeBrakeSpeed = 1.0f;
        // Reverse pulls up to this speed (m/s), about a third of a car's pace in town.
        float maxReverseSpeed = 7.0f;
    };

    float throttle = 0.0f;
    bool brake = false;

    // vertical: the axis, -1 .. 1; forwardSpeed: along the car's nose, negative when rolling back.
    static PlayerPedals For(float vertical, float forwardSpeed, const Settings& settings);
};

}  // namespace game
