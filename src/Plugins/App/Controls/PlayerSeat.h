#pragma once

namespace engine {
class Object;
}

namespace game {

class Car;
class CharacterInVehicle;

// The scene player's seat state, for views that follow the player into cars. A player built
// without the car kit never sits anywhere.
class PlayerSeat {
public:
    // Nobody: always on foot.
    PlayerSeat() = default;
    // Throws when the scene has no player.
    static PlayerSeat Find(const engine::Object& context);

    // The car the player sits in, in any seat; null on foot.
    Car* OccupiedCar() const;

private:
    explicit PlayerSeat(CharacterInVehicle* seatState) : _seatState(seatState) {}

    CharacterInVehicle* _seatState = nullptr;
};

}  // namespace game
