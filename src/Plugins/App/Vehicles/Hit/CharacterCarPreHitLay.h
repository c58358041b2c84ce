#pragma once

#include "Plugins/App/Shared/Updates/IFixedUpdatable.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace game {

class Car;

// Knocks down the people a moving car is about to reach: a box swept ahead along its velocity
// for the look-ahead time lays each one down and hurts it once, in proportion to the speed;
// people sitting in cars are passed over.
class CharacterCarPreHitLay : public engine::Behaviour, public IFixedUpdatable {
public:
    struct Settings {
        std::uint32_t layerMask = 0;
        float minSpeed = 1.0f;
        float layDuration = 1.0f;
        glm::vec3 boxSize{1.0f};
        float lookaheadTime = 1.0f;
        float damageOverSpeed = 10.0f;
    };
    static constexpr int kHitCapacity = 16;

    explicit CharacterCarPreHitLay(const Settings& settings) : _settings(settings) {}

    void OnFixedUpdate() override;

protected:
    void Awake() override;

private:
    Settings _settings;
    Car* _car = nullptr;
    std::array<engine::RaycastHit, kHitCapacity> _hits{};
};

}  // namespace game
