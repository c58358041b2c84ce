#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace game::spawning {

// A pooled person or car: handed out at a pose, handed back when it goes.
class ISpawnable {
public:
    virtual ~ISpawnable() = default;
    virtual bool IsSpawned() const = 0;
    virtual void Spawn(glm::vec3 position, glm::quat rotation) = 0;
    virtual void Despawn() = 0;
    // Counts the spawns: an object handed out again is somebody else, so whoever remembered it
    // by its generation knows the one they knew is gone.
    virtual std::uint32_t Generation() const = 0;
};

}  // namespace game::spawning
