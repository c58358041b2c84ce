#pragma once

namespace game {

class Car;
class DangerArgs;
class ITarget;

class CarExt {
public:
    // No seat of the car holds anyone.
    static bool IsEmpty(const Car& car);
    // Whether any seat of the car holds a passenger that is this target.
    static bool CharacterInside(const Car* car, const ITarget* target);
    // Hits the target of every seated passenger, in seat order.
    static void HitPassengers(const Car& car, const DangerArgs& args);
};

}  // namespace game
