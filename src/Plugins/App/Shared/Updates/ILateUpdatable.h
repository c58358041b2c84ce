#pragma once

namespace game {

// Served by an Updater: called once per frame after the per-frame updates of all components.
class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;
    virtual void OnLateUpdate() = 0;
};

}  // namespace game
