#pragma once

#include "Scripts/Missions/Content/MissionDefinition.h"
#include "Scripts/Missions/IMissionExtension.h"
#include "Scripts/Missions/Kinds/KillingBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

namespace spawning {
class CarPool;
}

// The spots of a named set of the mission, placed in the world.
using MissionSpotsFor = std::function<std::vector<KillingBase::Spot>(const std::string& set)>;

// Where the extensions take what the killing kind does not use.
struct MissionExtensionPools {
    spawning::CharacterPool* gangsterDrivers = nullptr;
    spawning::CarPool* cars = nullptr;
};

// The extensions of a mission's content, in their order, on its killing kind. An extension whose
// pool is missing throws.
std::vector<std::unique_ptr<IMissionExtension>> MakeMissionExtensions(const MissionDefinition& mission,
                                                                      KillingBase& killing,
                                                                      const KillingBase::Services& services,
                                                                      const MissionExtensionPools& pools,
                                                                      const MissionSpotsFor& spotsFor);

}  // namespace game
