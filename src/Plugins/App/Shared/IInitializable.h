#pragma once

namespace game {

// Returns a component to the state of a freshly spawned entity (pool respawn, revival).
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace game
