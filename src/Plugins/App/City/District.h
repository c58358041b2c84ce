#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

namespace game {

class TrafficSystem;
class WalkingArea;

// A part of the city: its traffic ring and walking area live below it.
class District : public engine::Behaviour {
public:
    // Valid before Awake too: a scene build hands districts to people before any creation hook runs.
    game::TrafficSystem& TrafficSystem() const;
    game::WalkingArea& WalkingArea() const;
    glm::vec3 Position() const;

protected:
    void Awake() override;

private:
    mutable game::TrafficSystem* _trafficSystem = nullptr;
    mutable game::WalkingArea* _walkingArea = nullptr;
};

}  // namespace game
