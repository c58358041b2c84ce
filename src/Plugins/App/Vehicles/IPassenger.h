#pragma once

#include "Plugins/App/Vehicles/PassengerState.h"

namespace game {

class ITarget;

// Whoever sits in a seat, as the seat sees it.
class IPassenger {
public:
    virtual ~IPassenger() = default;
    virtual PassengerState State() const = 0;
    virtual ITarget& Target() const = 0;
    virtual void OnEjectedBy(ITarget* ejector) = 0;
    virtual void Exit(bool immediate, bool ignoreBlock) = 0;
};

}  // namespace game
