#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {
class Rigidbody;
}

namespace game {

// Adds an upward velocity when the feet are on the ground and the cooldown has passed.
class CharacterJump : public engine::Behaviour {
public:
    struct Settings {
        float height = 1.0f;  // metres
        // Ground probe start relative to the character's position, in world axes.
        glm::vec3 originOffset{0.0f};
        float maxDistanceToGround = 0.1f;
        std::uint32_t groundMask = 0xFFFFFFFFu;
        float cooldown = 0.5f;  // seconds between jumps
    };

    using PerformedEvent = engine::Event<CharacterJump&>;

    CharacterJump() = default;
    explicit CharacterJump(const Settings& settings) : _settings(settings) {}

    // The height of the world's gravity.
    float G() const;
    float JumpSpeed() const;
    glm::vec3 RayOrigin() const;
    bool IsGrounded() const;
    bool Can() const;
    float CooldownTimeRemaining() const { return _cooldownTimeRemaining; }

    void TryPerform();
    PerformedEvent& Performed() { return _performed; }

protected:
    void Awake() override;
    void Update() override;

private:
    Settings _settings;
    engine::Rigidbody* _rigidbody = nullptr;
    float _cooldownTimeRemaining = 0.0f;
    PerformedEvent _performed;
};

}  // namespace game
