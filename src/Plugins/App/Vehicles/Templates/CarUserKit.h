#pragma once

#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Hit/CharacterCarHitTrigger.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class DangerEventBus;

struct CarUserSettings {
    CharacterInVehicle::Settings passenger;
    float maxEnterSpeed = 1.0f;   // fastest a car may move to be entered
    float detectorRadius = 2.5f;  // reach of the car detector around the character
    float reparentingSpeed = 1.0f;
    float reparentingAngularSpeed = 45.0f;
    float jumpSideSpeed = 5.0f;
    float jumpForwardSpeed = 10.0f;
    float blockMovementDuration = 0.1f;
    CharacterCarHitTrigger::Settings carHit;
    float exitedCarProtection = 0.1f;  // seconds after getting out in which cars do not hurt
};

// What lets a person use cars: a car detector child ("CarDetector", a trigger on the Trigger
// layer with the passenger state machine, its debug overlay view and the seat picker), riding along in the
// seat, the jump out of a moving car, the movement block, leaving wrecks, the ejection danger and the turning
// lock, and the volume ("CarHitTrigger") through which touching cars hurt it, switched off while
// it is dead, seated or just out of a car. An armed person fires from no seat and gets into no car
// while a weapon is busy. Add it while building a person's template, after the weapons and before
// the copy is created.
class CarUserKit {
public:
    static constexpr const char* kDetectorName = "CarDetector";
    static constexpr const char* kCarHitTriggerName = "CarHitTrigger";
    static constexpr const char* kTemplateName = "CarUser";

    static void Add(engine::GameObject& person, const CarUserSettings& settings, DangerEventBus& bus);
    // "CarUser": the registered "Person" template with the kit added.
    static void Register(engine::World& world, const CarUserSettings& settings, DangerEventBus& bus);
};

}  // namespace game
