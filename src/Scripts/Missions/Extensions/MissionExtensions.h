#pragma once

#include "Scripts/Missions/Content/MissionDefinition.h"
#include "Scripts/Missions/IMissionExtension.h"
#include "Scripts/Missions/Kinds/KillingBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The spots of a named set of the mission, placed in the world.
using MissionSpotsFor = std::function<std::vector<KillingBase::Spot>(const std::string& set)>;

// The extensions of a mission's content, in their order, on its killing kind.
std::vector<std::unique_ptr<IMissionExtension>> MakeMissionExtensions(const MissionDefinition& mission,
                                                                      KillingBase& killing,
                                                                      const KillingBase::Services& services,
                                                                      const MissionSpotsFor& spotsFor);

}  // namespace game
