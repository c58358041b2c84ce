#pragma once

#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Behaviour.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class IColliderCondition;

// Keeps the collider on its object switched on exactly while all the conditions beside it hold.
class ConditionalCollider : public engine::Behaviour, public IUpdatable {
public:
    void OnUpdate() override;

protected:
    void Awake() override;

private:
    engine::Collider* _collider = nullptr;
    std::vector<IColliderCondition*> _conditions;
};

}  // namespace game
