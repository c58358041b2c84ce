#pragma once

#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/Behaviour.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Character;

// Share of full health a landing at this speed (m/s, downwards) takes: nothing up to the safe
// speed, all of it at the lethal one, in proportion between.
float FallDamageShare(float landingSpeed, float safeSpeed, float lethalSpeed);

// A person who lands hard is hurt by it, and a long enough fall kills. A landing is a step in
// which the body's fall is cut by at least half.
class FallDamage : public engine::Behaviour, public IInitializable {
public:
    struct Settings {
        float safeSpeed = 9.0f;     // about a 4 m drop
        float lethalSpeed = 16.0f;  // about 13 m
    };

    FallDamage() : FallDamage(Settings{}) {}
    explicit FallDamage(const Settings& settings);

    void Initialize() override { _previousVerticalSpeed = 0.0f; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    Settings _settings;
    Character* _character = nullptr;
    engine::Rigidbody* _body = nullptr;
    float _previousVerticalSpeed = 0.0f;
};

}  // namespace game
