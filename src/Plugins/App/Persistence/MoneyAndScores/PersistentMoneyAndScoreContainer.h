/*
 * Binds the generic persistent container to the money-and-score model, so the wallet and the high
 * scores share one save.
 */
#pragma once

#include "Plugins/App/Persistence/MoneyAndScores/MoneyAndScoreModel.h"
#include "Plugins/Persistence/PersistentModelContainer.h"

namespace game {

class PersistentMoneyAndScoreContainer : public PersistentModelContainer<MoneyAndScoreModel> {
public:
    using PersistentModelContainer::PersistentModelContainer;
};

}  // namespace game
