#pragma once

namespace game {

// Served by an Updater: called once per physics step.
class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void OnFixedUpdate() = 0;
};

}  // namespace game
