#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace engine {
class Camera;
class Image;
class UiElement;
}  // namespace engine

namespace game {

class CharacterArsenal;
class CharacterInVehicle;

// Where the gun in hand would hit at its range, for aiming by hand: shown only while the aiming
// aid is off, a gun is out and not reloading and the player is on foot. It glides after the
// muzzle, but jumps there when it appears.
class CrosshairImage : public engine::Behaviour {
public:
    struct Settings {
        float distanceCoefficient = 1.0f;
        float dampingTime = 0.5f;
    };

    CrosshairImage(engine::Image* image, Settings settings);

    // In the parent's units from its lower-left corner; none when nothing is to be shown.
    std::optional<glm::vec2> TargetPosition() const;

protected:
    void Awake() override;
    void OnEnable() override;
    // After the camera has moved this frame, so it sits on what the player sees.
    void LateUpdate() override;

private:
    Settings _settings;
    engine::Image* _image;
    engine::UiElement* _parentRect = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
    CharacterArsenal* _characterArsenal = nullptr;
    glm::vec3 _velocity{0.0f};
    bool _isDirty = true;
};

}  // namespace game
