#pragma once

namespace game::spawning {

// Told just before its object is switched off and handed back to its pool.
class IPreDespawnHandler {
public:
    virtual ~IPreDespawnHandler() = default;
    virtual void OnPreDespawn() = 0;
};

}  // namespace game::spawning
