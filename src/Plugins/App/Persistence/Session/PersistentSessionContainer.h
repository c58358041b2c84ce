/*
 * Binds the generic persistent container to the session model and inherits its constructors,
 * adding nothing else.
 */
#pragma once

#include "Plugins/App/Persistence/Session/SessionModel.h"
#include "Plugins/Persistence/PersistentModelContainer.h"

namespace game {

class PersistentSessionContainer : public PersistentModelContainer<SessionModel> {
public:
    using PersistentModelContainer::PersistentModelContainer;
};

}  // namespace game
