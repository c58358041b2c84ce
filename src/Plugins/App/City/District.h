#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

namespace game {

class TrafficSystem;
class WalkingArea;

// A part of the city: its traffic ring and walking area live below it.
class District : public engine::Behaviour {
public:
    game::TrafficSystem& TrafficSystem() const { return *_trafficSystem; }
    game::WalkingArea& WalkingArea() const { return *_walkingArea; }
    glm::vec3 Position() const;

protected:
    void Awake() override;

private:
    game::TrafficSystem* _trafficSystem = nullptr;
    game::WalkingArea* _walkingArea = nullptr;
};

}  // namespace game
