/*
 * Instantiates the generic container prewarm for StatisticsModel, without adding any behaviour.
 */
#pragma once

#include "Plugins/App/Persistence/Statistics/StatisticsModel.h"
#include "Plugins/Persistence/ContainerPrewarm.h"

namespace game {

class StatisticsContainerPrewarm : public ContainerPrewarm<StatisticsModel> {};

}  // namespace game
