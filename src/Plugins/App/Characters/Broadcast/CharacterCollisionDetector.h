#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace engine {
class Rigidbody;
}

namespace game {

// Tells listeners (pedestrian voices) that the character's body ran into another body; walls and
// other static geometry raise nothing.
class CharacterCollisionDetector : public engine::Component {
public:
    using CharacterCollidedEvent = engine::Event<CharacterCollisionDetector&, engine::Rigidbody&>;

    CharacterCollidedEvent& CharacterCollided() { return _characterCollided; }

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    CharacterCollidedEvent _characterCollided;
};

}  // namespace game
