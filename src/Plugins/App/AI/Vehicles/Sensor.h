#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

// Something a driver looks out with: whether there is an obstacle where it looks, right now.
class Sensor : public engine::Behaviour {
public:
    virtual bool Hit() = 0;
};

}  // namespace game
