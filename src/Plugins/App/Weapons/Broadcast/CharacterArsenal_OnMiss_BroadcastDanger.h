#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"

#include <utility>
#include <vector>

namespace game {

class Character;
class CharacterArsenal;
class DangerEventBus;
class Gun;

// Publishes every missed shot of the character's guns as gun danger, so bystanders hear gunfire
// that hit nobody. Hits are published by whoever was hit.
class CharacterArsenal_OnMiss_BroadcastDanger : public engine::Behaviour {
public:
    explicit CharacterArsenal_OnMiss_BroadcastDanger(DangerEventBus* eventBus);

protected:
    void Awake() override;
    // On the first frame: the arsenal has made its guns by then.
    void Start() override;
    void OnDestroy() override;

private:
    DangerEventBus* _eventBus;
    Character* _character = nullptr;
    CharacterArsenal* _characterArsenal = nullptr;
    std::vector<std::pair<engine::Handle<Gun>, engine::SubscriptionId>> _subscriptions;
};

}  // namespace game
