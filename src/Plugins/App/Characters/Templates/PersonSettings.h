#pragma once

#include "Plugins/App/Characters/Movement/CharacterJump.h"
#include "Plugins/App/Characters/Movement/CharacterMovement.h"
#include "Plugins/App/Characters/Team.h"

#include "Engine/Math/AnimationCurve.h"

#include <glm/vec3.hpp>

namespace game {

// Designer numbers of a person on foot; the defaults are the components' own except where noted.
struct PersonSettings {
    Team team = Team::None;
    float maxHealth = 100.0f;
    // Where others aim, above the feet.
    glm::vec3 aimOffset{0.0f, 1.4f, 0.0f};

    float mass = 70.0f;
    float capsuleRadius = 0.3f;
    float capsuleHeight = 1.8f;

    CharacterMovement::Settings movement;
    float sprintDuration = 4.0f;  // seconds, until an endurance upgrade says otherwise
    // The feet are at the person's origin, on the ground's surface, where a ray finds nothing:
    // the probe starts a little above them. The template sets the ground layers.
    CharacterJump::Settings jump{.originOffset = {0.0f, 0.05f, 0.0f}, .maxDistanceToGround = 0.15f};

    // Turning speed in degrees per second by the angle still to turn.
    engine::AnimationCurve turnSpeedByAngle =
        engine::AnimationCurve::Linear({{0.0f, 90.0f}, {180.0f, 720.0f}});
};

}  // namespace game
