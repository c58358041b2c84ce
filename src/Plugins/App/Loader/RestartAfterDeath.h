#pragma once

#include "Plugins/App/Characters/Character_OnDied_Base.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Rigidbody;
}

namespace game {

class CharacterArsenal;
class Revival;

// Stands in for the death screen: a dead player lies in his death pose for a few seconds, then is
// revived at the start point with only the weapons he started with. Revived sooner (the debug
// key), he stays where he was and keeps his arsenal.
class RestartAfterDeath : public Character_OnDied_Base {
public:
    RestartAfterDeath(glm::vec3 start, glm::quat rotation, float delay = 4.0f)
        : _start(start), _rotation(rotation), _delay(delay) {}

    bool IsWaiting() const { return _remaining > 0.0f; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDied(const DangerArgs& dangerArgs) override;

private:
    void Restart();

    glm::vec3 _start;
    glm::quat _rotation;
    float _delay;
    float _remaining = 0.0f;
    engine::Rigidbody* _body = nullptr;
    Revival* _revival = nullptr;
    CharacterArsenal* _arsenal = nullptr;  // none: nothing to take back
    engine::SubscriptionId _onRevived;
};

}  // namespace game
