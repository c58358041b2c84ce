/*
 * Ties the generic persistent container to UpgradesModel and inherits its constructors, adding
 * nothing of its own.
 */
#pragma once

#include "Plugins/App/Persistence/Upgrades/UpgradesModel.h"
#include "Plugins/Persistence/PersistentModelContainer.h"

namespace game {

class PersistentUpgradesContainer : public PersistentModelContainer<UpgradesModel> {
public:
    using PersistentModelContainer::PersistentModelContainer;
};

}  // namespace game
