#pragma once

namespace game {

// Whether any police officer is alive: what a killing mission waits on before it lets the player
// go. The police spawner answers it; a scene without police has no watch.
class IPoliceWatch {
public:
    virtual ~IPoliceWatch() = default;

    virtual bool AnyPoliceAlive() const = 0;
};

}  // namespace game
