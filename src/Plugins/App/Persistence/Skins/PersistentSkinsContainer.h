/*
 * Ties the generic persistent container to SkinsModel and inherits its constructors, adding
 * nothing of its own.
 */
#pragma once

#include "Plugins/App/Persistence/Skins/SkinsModel.h"
#include "Plugins/Persistence/PersistentModelContainer.h"

namespace game {

class PersistentSkinsContainer : public PersistentModelContainer<SkinsModel> {
public:
    using PersistentModelContainer::PersistentModelContainer;
};

}  // namespace game
