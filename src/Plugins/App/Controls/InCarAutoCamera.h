#pragma once

#include "Plugins/App/Controls/PlayerSeat.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Math/Rotation.h"

namespace game {

// While the player sits in a car, turns its object steadily toward the car's orientation.
class InCarAutoCamera : public engine::Behaviour {
public:
    struct Settings {
        float angularSpeed = 90.0f;  // degrees per second
        // Orientation relative to the car's to turn to.
        glm::quat extraRotation = engine::kIdentityRotation;
    };

    InCarAutoCamera() : InCarAutoCamera(Settings()) {}
    explicit InCarAutoCamera(const Settings& settings) : _settings(settings) {}

protected:
    void Awake() override;
    void Update() override;

private:
    Settings _settings;
    PlayerSeat _seat;
};

}  // namespace game
