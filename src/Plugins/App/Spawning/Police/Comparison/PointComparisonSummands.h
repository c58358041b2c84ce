#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>

namespace engine {
class PhysicsWorld;
class Transform;
}  // namespace engine

namespace game {

// One part of a spawn point's rating; the points rated lowest are used first.
class IPointComparisonSummand {
public:
    virtual ~IPointComparisonSummand() = default;
    virtual float GetValueOf(glm::vec3 point) const = 0;
};

// d x weight + extra for a point whose horizontal distance d to the player lies in [min, max],
// else 0: a negative extra value makes points in that ring come first.
class PointComparisonSummand_DistanceToPlayer : public engine::Behaviour, public IPointComparisonSummand {
public:
    struct Settings {
        float weight = 1.0f;
        float extraValue = 0.0f;
        float minDistance = 0.0f;
        float maxDistance = std::numeric_limits<float>::infinity();
    };

    // Without a player transform the scene's player is taken when created.
    explicit PointComparisonSummand_DistanceToPlayer(Settings settings, engine::Transform* player = nullptr)
        : _settings(settings), _player(player) {}

    float GetValueOf(glm::vec3 point) const override;

protected:
    void Awake() override;

private:
    Settings _settings;
    engine::Transform* _player;
};

// weight for a point inside the camera's horizontal view cone, else 0.
class PointComparisonSummand_FOV : public engine::Behaviour, public IPointComparisonSummand {
public:
    // Without a camera transform the main camera's is taken on first use.
    explicit PointComparisonSummand_FOV(float weight = 1.0f, float fov = 60.0f,
                                        engine::Transform* camera = nullptr)
        : _weight(weight), _fov(fov), _camera(camera) {}

    float GetValueOf(glm::vec3 point) const override;

private:
    float _weight;
    float _fov;
    mutable engine::Transform* _camera;
};

// weight for a point where something on the layers stands within the radius, else 0.
class PointComparisonSummand_Obstructed : public engine::Behaviour, public IPointComparisonSummand {
public:
    struct Settings {
        float weight = 1.0f;
        std::uint32_t layerMask = 0;
        float checkRadius = 4.0f;
        glm::vec3 centerOffset{0.0f};
    };

    explicit PointComparisonSummand_Obstructed(Settings settings) : _settings(settings) {}

    float GetValueOf(glm::vec3 point) const override;

protected:
    void Awake() override;

private:
    Settings _settings;
    engine::PhysicsWorld* _physics = nullptr;
};

}  // namespace game
