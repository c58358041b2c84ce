#include "Scripts/Missions/Extensions/MissionExtensions.h"

#include "Scripts/Missions/Extensions/EnoughKillingMissionExtension.h"
#include "Scripts/Missions/Extensions/SpawnEnemiesMissionExtension.h"

namespace game {

std::vector<std::unique_ptr<IMissionExtension>> MakeMissionExtensions(const MissionDefinition& mission,
                                                                      KillingBase& killing,
                                                                      const KillingBase::Services& services,
                                                                      const MissionSpotsFor& spotsFor) {
    using Kind = MissionExtensionDefinition::Kind;
    std::vector<std::unique_ptr<IMissionExtension>> extensions;
    for (const MissionExtensionDefinition& e : mission.extensions) {
        switch (e.kind) {
            case Kind::EnoughKilling:
                extensions.push_back(
                    std::make_unique<EnoughKillingMissionExtension>(killing, e.enoughKilling));
                break;
            case Kind::SpawnEnemies:
                extensions.push_back(std::make_unique<SpawnEnemiesMissionExtension>(
                    e.spawnEnemies, spotsFor(e.spots), *services.pedestrians, *services.player,
                    services.district));
                break;
        }
    }
    return extensions;
}

}  // namespace game
