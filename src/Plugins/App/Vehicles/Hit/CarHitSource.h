#pragma once

namespace game {

class Car;
class ITarget;

// Whom a car's hit on a person counts against: its driver, or the car itself when nobody drives.
ITarget* CarHitSource(const Car& car);

}  // namespace game
