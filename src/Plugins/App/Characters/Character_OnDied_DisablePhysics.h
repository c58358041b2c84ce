#pragma once

#include "Plugins/App/Characters/Character_OnDied_Base.h"
#include "Plugins/App/Shared/IInitializable.h"

#include <vector>

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// A corpse stops colliding: its body turns kinematic and its solid colliders go off; trigger
// volumes stay. A respawn or revival brings both back.
class Character_OnDied_DisablePhysics : public Character_OnDied_Base, public IInitializable {
public:
    void Initialize() override;

protected:
    void Awake() override;
    void OnDied(const DangerArgs& dangerArgs) override;

private:
    engine::Rigidbody* _rigidbody = nullptr;
    bool _isKinematicByDefault = false;
    std::vector<engine::Collider*> _colliders;
};

}  // namespace game
