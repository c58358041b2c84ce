#pragma once

namespace game {

// Served by an Updater: called once per rendered frame.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void OnUpdate() = 0;
};

}  // namespace game
