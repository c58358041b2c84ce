/*
 * Searches the world once for its districts and then answers lookups by name from that stored
 * list, comparing game object names; the first match wins.
 */
#include "Plugins/App/City/CityDistricts.h"

#include "Plugins/App/City/District.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace game {

CityDistricts CityDistricts::Of(engine::World& world) {
    CityDistricts found;
    world.FindObjectsOfType(found._districts);
    return found;
}

District* CityDistricts::Named(std::string_view name) const {
    for (District* district : _districts)
        if (district->GetGameObject().Name() == name) return district;
    return nullptr;
}

}  // namespace game
