#pragma once

#include "Plugins/App/Weapons/AimWeights/AimContext.h"

#include "Engine/Core/Behaviour.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
}

namespace game {

// Nearer is better: -(d / maxDistance) x weight, and nothing beyond maxDistance.
class AimDistanceParameter : public engine::Behaviour, public IAimParameter {
public:
    explicit AimDistanceParameter(float weight = 1.0f, float maxDistance = 25.0f)
        : _weight(weight), _maxDistance(maxDistance) {}

    float GetValue(const ITarget& target, const AimContext& context) const override;
    bool IsAppropriate(const ITarget& target, const AimContext& context) const override;

private:
    float Distance(const ITarget& target, const AimContext& context) const;

    float _weight;
    float _maxDistance;
};

// Nearer the desired spot on the screen is better; a target outside the box around it, or behind
// the camera (whose projection would mirror it onto the screen), is not considered.
class AimViewportParameter : public engine::Behaviour, public IAimParameter {
public:
    struct Settings {
        float weight = 1.0f;
        glm::vec2 desiredViewport{0.5f, 0.5f};
        // The z is not used.
        glm::vec3 maxViewportDistance{0.8f, 0.8f, 0.8f};
    };

    // Without a camera the main one is taken on the first frame.
    explicit AimViewportParameter(Settings settings, engine::Camera* camera = nullptr)
        : _settings(settings), _camera(camera) {}
    AimViewportParameter() : AimViewportParameter(Settings{}) {}

    float GetValue(const ITarget& target, const AimContext& context) const override;
    bool IsAppropriate(const ITarget& target, const AimContext& context) const override;

protected:
    void Start() override;

private:
    // Viewport coordinates, 0..1 across the screen from the lower left; false behind the camera.
    bool TryGetViewport(const ITarget& target, glm::vec2& viewport) const;

    Settings _settings;
    engine::Camera* _camera;
};

// Multiplies the score of the target chosen last frame by the coefficient: above 1 the score,
// never positive, gets worse, so a close rival takes over; below 1 the aid sticks to its target.
class LastTargetWeightModifier : public engine::Behaviour, public IAimWeightModifier {
public:
    explicit LastTargetWeightModifier(float coefficient = 1.25f) : _coefficient(coefficient) {}

    void Apply(const ITarget& target, float& weight, const AimContext& context) const override;

private:
    float _coefficient;
};

}  // namespace game
