#pragma once

#include "Plugins/App/Characters/Character_OnDied_Base.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Rigidbody;
}

namespace game {

class IInitializable;

// Stands in for the death screen and revival: a dead player lies in his death pose for a few
// seconds, then starts again at the start point as he was spawned, with full health.
class RestartAfterDeath : public Character_OnDied_Base {
public:
    RestartAfterDeath(glm::vec3 start, glm::quat rotation, float delay = 4.0f)
        : _start(start), _rotation(rotation), _delay(delay) {}

    bool IsWaiting() const { return _remaining > 0.0f; }
    // Raised once the player is back on his feet at the start.
    engine::Event<RestartAfterDeath&>& Restarted() { return _restarted; }

protected:
    void Awake() override;
    void Update() override;
    void OnDied(const DangerArgs& dangerArgs) override;

private:
    void Restart();

    glm::vec3 _start;
    glm::quat _rotation;
    float _delay;
    float _remaining = 0.0f;
    engine::Rigidbody* _body = nullptr;
    std::vector<IInitializable*> _parts;
    engine::Event<RestartAfterDeath&> _restarted;
};

}  // namespace game
