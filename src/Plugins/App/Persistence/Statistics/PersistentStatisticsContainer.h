/*
 * Ties the generic persistent container to StatisticsModel and inherits its constructors, adding
 * nothing of its own.
 */
#pragma once

#include "Plugins/App/Persistence/Statistics/StatisticsModel.h"
#include "Plugins/Persistence/PersistentModelContainer.h"

namespace game {

class PersistentStatisticsContainer : public PersistentModelContainer<StatisticsModel> {
public:
    using PersistentModelContainer::PersistentModelContainer;
};

}  // namespace game
