#pragma once

#include "Plugins/App/Movement/IMovement.h"
#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

namespace engine {
class Rigidbody;
}

namespace game {

class ISprintDurationProvider;

// Walks a character's body: turns the desired direction and sprint wish into a body velocity, with
// acceleration, slower sideways and backwards, and a sprint limited by endurance.
class CharacterMovement : public engine::Behaviour, public IMovement, public IInitializable {
public:
    struct Settings {
        float speed = 1.0f;  // metres per second
        // How fast the direction may change, in direction units per second.
        float accelerationNormalized = 1.0f;
        float sideSpeedMultiplier = 0.75f;
        float backSpeedMultiplier = 0.5f;
        float sprintSpeedCoefficient = 1.5f;
    };

    CharacterMovement() = default;
    explicit CharacterMovement(const Settings& settings) : _settings(settings) {}

    // Written by the controller every frame.
    glm::vec3 WorldSpaceDirection{0.0f};
    bool Sprint = false;

    glm::vec3 TargetDirection() const;
    float TimeThresholdToStartSprint() const;
    bool CanSprint() const;
    bool IsSprinting() const { return _sprinting; }
    float SprintTime() const { return _sprintTime; }

    glm::vec3 RelativeVelocity() const override;
    bool Enabled() const override { return engine::Behaviour::Enabled(); }
    void SetEnabled(bool enabled) override { engine::Behaviour::SetEnabled(enabled); }

    void Initialize() override;

protected:
    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void UpdateSprintTime(float dt);

    Settings _settings;
    ISprintDurationProvider* _sprintDurationProvider = nullptr;
    engine::Rigidbody* _rigidbody = nullptr;
    glm::vec3 _direction{0.0f};
    float _sprintTime = 0.0f;
    bool _sprinting = false;
};

}  // namespace game
