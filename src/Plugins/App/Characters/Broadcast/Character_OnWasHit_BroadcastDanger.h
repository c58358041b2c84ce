#pragma once

#include "Plugins/App/Characters/Character_OnWasHit_Base.h"

namespace game {

class DangerEventBus;

// Publishes every hit of its character as danger targeted at that character.
class Character_OnWasHit_BroadcastDanger : public Character_OnWasHit_Base {
public:
    // A publisher without the bus would fail on the first hit, so it is required up front.
    explicit Character_OnWasHit_BroadcastDanger(DangerEventBus* eventBus);

protected:
    void OnWasHit(const DangerArgs& args) override;

private:
    DangerEventBus* _eventBus;
};

}  // namespace game
