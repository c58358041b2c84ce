#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Rendering/IVisibilityListener.h"

#include <glm/vec3.hpp>

namespace game {

// Makes a floating pickup or marker bob about where it was placed and spin about the vertical.
// Both follow the game clock, so two markers with the same periods move in step. While tracking
// visibility it moves only when a renderer on its object is in view.
class FlyRotation : public engine::Behaviour, public engine::IVisibilityListener {
public:
    struct Settings {
        float rotationPeriod = 1.0f;     // seconds per full turn
        float translationPeriod = 1.0f;  // seconds per bob up, down and back
        glm::vec3 amplitude{0.0f, 1.0f, 0.0f};
        bool trackVisibility = true;
    };

    FlyRotation() = default;
    // Periods must be positive: they divide the time.
    explicit FlyRotation(const Settings& settings);

    const Settings& GetSettings() const { return _settings; }
    const glm::vec3& InitialPosition() const { return _initialPosition; }
    bool IsVisible() const { return _visible; }

    void OnBecameVisible() override { _visible = true; }
    void OnBecameInvisible() override { _visible = false; }

protected:
    void Awake() override;
    void Update() override;

private:
    Settings _settings;
    glm::vec3 _initialPosition{0.0f};
    bool _visible = false;  // nothing is seen until a drawn frame says so
};

}  // namespace game
