#pragma once

#include "Plugins/App/Controls/PlayerSeat.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Rotation.h"

#include <limits>

namespace engine {
class CameraRig;
}

namespace game {

// On the camera rig's node: while the player sits in a car and has left the camera alone for a
// while, swings the node behind the car, gaining speed as it goes and losing it once aligned. It
// also pulls the rig back while in a car and restores its own distance on foot.
class BlendTowardsCar : public engine::Behaviour {
public:
    struct Settings {
        // Orientation relative to the car's that the node swings to.
        glm::quat baseRotation = engine::kIdentityRotation;
        float angularAcceleration = 1.0f;  // degrees per second squared
        float angularDeceleration = 1.0f;  // once aligned
        float maxAngularSpeed = std::numeric_limits<float>::infinity();
        float carDistance = 10.0f;  // metres
        float delay = 1.0f;         // seconds after a manual turn before the swing starts
        // Factor on the speed by the angle still to go, in degrees; held at its end values outside its keys.
        engine::AnimationCurve speedOverAngularDistanceCoefficient =
            engine::AnimationCurve::Constant(0, 1, 1);
    };

    BlendTowardsCar() : BlendTowardsCar(Settings()) {}
    explicit BlendTowardsCar(Settings settings);

    // Back to waiting with no speed, as after a manual turn.
    void ResetAcceleration();

protected:
    void Awake() override;
    void Update() override;

private:
    void Blend(glm::quat target, float dt);

    Settings _settings;
    engine::CameraRig* _framingTransposer = nullptr;
    PlayerSeat _seat;
    float _baseDistance = 0.0f;
    float _elapsedTime = 0.0f;
    float _angularSpeed = 0.0f;
};

}  // namespace game
