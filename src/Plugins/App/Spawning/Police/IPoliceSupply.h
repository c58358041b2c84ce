#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

class Car;
class Character;

// Where the police spawner takes its officers and cars from and gives officers back. An officer
// handed out again is somebody else: his generation changes.
class IPoliceSupply {
public:
    virtual ~IPoliceSupply() = default;
    virtual Character& GetOfficer(glm::vec3 position, glm::quat rotation) = 0;
    virtual Car& GetCar(glm::vec3 position, glm::quat rotation) = 0;
    virtual void Despawn(Character& officer) = 0;
    virtual int GenerationOf(const Character& officer) const = 0;
};

}  // namespace game
