#pragma once

#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace game {

class District;

// The districts of a world, searched for once: a scene being built hands one to each of many
// people, and a search of the world per person grows with the square of the crowd.
class CityDistricts {
public:
    static CityDistricts Of(engine::World& world);

    // Null when the world has no district of that name.
    District* Named(std::string_view name) const;

private:
    std::vector<District*> _districts;
};

}  // namespace game
