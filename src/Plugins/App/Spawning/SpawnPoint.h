#pragma once

#include "Engine/Core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace game::spawning {

// A place a spawn trigger fills: a person point stands on the walking mesh, a vehicle point a
// metre above it so a car drops onto its wheels.
class SpawnPoint : public engine::Component {
public:
    enum class PointType : std::int32_t { Person = 0, Vehicle = 1 };

    explicit SpawnPoint(PointType type = PointType::Person) : _type(type) {}

    PointType Type() const { return _type; }
    // Valid once created: the point moved onto the navigation mesh.
    glm::vec3 Position() const { return _position; }
    glm::quat Rotation() const { return _rotation; }

protected:
    // Snaps the point to the nearest mesh within 100 m, at height 0 when there is none.
    void Awake() override;

private:
    PointType _type;
    glm::vec3 _position{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class PointTypExt {
public:
    // Person: none; Vehicle: a metre up.
    static glm::vec3 GetOffset(SpawnPoint::PointType pointType);
};

}  // namespace game::spawning
