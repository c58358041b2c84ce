#pragma once

#include "Engine/Core/Component.h"

namespace game {

class CarSit;

// Puts a person with the car kit into a seat with the getting in already over, once the scene is
// awake (seats learn their car in their own Awake). Throws when the seat refuses it.
class SeatedAtStart : public engine::Component {
public:
    explicit SeatedAtStart(CarSit& seat) : _seat(seat) {}

protected:
    void Start() override;

private:
    CarSit& _seat;
};

}  // namespace game
