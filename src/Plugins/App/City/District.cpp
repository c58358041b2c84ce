/*
 * Finds the district's traffic system and walking area among its children on first use and keeps
 * the pointers, so the accessors work before Awake as well as after it.
 */
#include "Plugins/App/City/District.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Plugins/App/City/TrafficSystem.h"
#include "Plugins/App/City/WalkingArea.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void District::Awake() {
    // Called only for the lookup, so both pointers are cached from here on.
    TrafficSystem();
    WalkingArea();
}

game::TrafficSystem& District::TrafficSystem() const {
    if (!_trafficSystem) ValidationExtensions::RequireInChildren(this, _trafficSystem);
    return *_trafficSystem;
}

game::WalkingArea& District::WalkingArea() const {
    if (!_walkingArea) ValidationExtensions::RequireInChildren(this, _walkingArea);
    return *_walkingArea;
}

glm::vec3 District::Position() const {
    return GetTransform().Position();
}

}  // namespace game
