/*
 * Turns a mission's extension definitions into live extension objects, each with the settings,
 * spots and pools its kind needs. Spot sets are looked up by name through the given function, and
 * the pools are checked only when an extension asks for them. The caller owns the result, but the
 * extensions keep references to the killing mission, pools and player, which therefore have to
 * live longer.
 */
#include "Scripts/Missions/Extensions/MissionExtensions.h"

#include "Scripts/Missions/Extensions/DriveCarMissionExtension.h"
#include "Scripts/Missions/Extensions/EnoughKillingMissionExtension.h"
#include "Scripts/Missions/Extensions/GangsterDriverExtension.h"
#include "Scripts/Missions/Extensions/SpawnEnemiesMissionExtension.h"

#include "Engine/Core/Errors.h"

namespace game {
namespace {

// Called inside the cases that need a pool, so a mission without cars or gangster drivers can be
// built with both pointers null. The name ends up in the exception.
template <class T>
T& RequirePool(T* pool, const char* name) {
    if (pool == nullptr) throw engine::ArgumentNullException(name);
    return *pool;
}

// Keeps the order, which is the order of the drive, and drops everything but the position.
std::vector<glm::vec3> RoutePoints(const std::vector<KillingBase::Spot>& spots) {
    std::vector<glm::vec3> points;
    for (const KillingBase::Spot& spot : spots) points.push_back(spot.position);
    return points;
}

}  // namespace

std::vector<std::unique_ptr<IMissionExtension>> MakeMissionExtensions(const MissionDefinition& mission,
                                                                      KillingBase& killing,
                                                                      const KillingBase::Services& services,
                                                                      const MissionExtensionPools& pools,
                                                                      const MissionSpotsFor& spotsFor) {
    using Kind = MissionExtensionDefinition::Kind;
    std::vector<std::unique_ptr<IMissionExtension>> extensions;
    // If one definition throws, the extensions already made are destroyed with the vector, and the
    // caller gets none of them.
    for (const MissionExtensionDefinition& e : mission.extensions) {
        switch (e.kind) {
            case Kind::EnoughKilling:
                extensions.push_back(
                    std::make_unique<EnoughKillingMissionExtension>(killing, e.enoughKilling));
                break;
            case Kind::SpawnEnemies:
                // Takes the whole spot set, unlike the car kinds below, which use only its first
                // spot.
                extensions.push_back(std::make_unique<SpawnEnemiesMissionExtension>(
                    e.spawnEnemies, spotsFor(e.spots), *services.pedestrians, *services.player,
                    services.district));
                break;
            case Kind::GangsterDriver:
                // The car's spot set must hold at least one spot, as front() has no answer for an
                // empty one. The list is a temporary, which is fine because the constructor copies
                // the spot. An empty route is caught by the constructor, which throws.
                extensions.push_back(std::make_unique<GangsterDriverExtension>(
                    e.gangsterDriver, spotsFor(e.spots).front(), RoutePoints(spotsFor(e.route)),
                    RequirePool(pools.gangsterDrivers, "gangsterDrivers"), RequirePool(pools.cars, "cars"),
                    *services.player, services.district));
                break;
            case Kind::DriveCar:
                extensions.push_back(std::make_unique<DriveCarMissionExtension>(
                    spotsFor(e.spots).front(), RequirePool(pools.cars, "cars"), *services.player));
                break;
        }
    }
    return extensions;
}

}  // namespace game
