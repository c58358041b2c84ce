#pragma once

#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/App/Spawning/Spawnables/IPreDespawnHandler.h"
#include "Plugins/App/Spawning/Spawnables/ISpawnable.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include <vector>

namespace game::spawning {

// Sits in the template of a pooled T (a person or a car). Spawning resets every initialisable of
// the owner before switching it on, so its components see the reset before they are enabled;
// despawning tells the pre-despawn handlers, switches the owner off and raises Despawned.
template <class T>
class Spawnable : public engine::Component, public ISpawnable {
public:
    using DespawnedEvent = engine::Event<Spawnable<T>&>;

    T& Owner() const { return *_owner; }
    glm::vec3 InitialPosition() const { return _initialPosition; }
    DespawnedEvent& Despawned() { return _despawned; }

    bool IsSpawned() const override { return _owner->GetGameObject().ActiveSelf(); }
    std::uint32_t Generation() const override { return _generation; }

    void Spawn(glm::vec3 position, glm::quat rotation) override {
        ++_generation;
        _initialPosition = position;
        _owner->GetTransform().SetPositionAndRotation(position, rotation);
        for (IInitializable* initializable : _initializables) initializable->Initialize();
        _owner->GetGameObject().SetActive(true);
    }

    // An object already handed back stays where it is: despawned twice it would be queued twice
    // and handed out to two callers.
    void Despawn() override {
        if (!IsSpawned()) return;
        for (IPreDespawnHandler* handler : _preHandlers) handler->OnPreDespawn();
        _owner->GetGameObject().SetActive(false);
        _despawned.Raise(*this);
    }

protected:
    void Awake() override {
        ValidationExtensions::RequireInParent(this, _owner);
        // Switched-off parts too: the behaviours the chooser left off this time must start clean
        // when a later spawn chooses them.
        _owner->GetGameObject().GetComponentsInChildren(_initializables, true);
        GetGameObject().GetComponentsInChildren(_preHandlers, true);
    }

private:
    T* _owner = nullptr;
    glm::vec3 _initialPosition{0.0f};
    std::uint32_t _generation = 0;
    std::vector<IInitializable*> _initializables;
    std::vector<IPreDespawnHandler*> _preHandlers;
    DespawnedEvent _despawned;
};

}  // namespace game::spawning
