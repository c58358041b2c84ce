/*
 * Applies the generic container prewarm to the money-and-score model, adding nothing of its own.
 */
#pragma once

#include "Plugins/App/Persistence/MoneyAndScores/MoneyAndScoreModel.h"
#include "Plugins/Persistence/ContainerPrewarm.h"

namespace game {

class MoneyAndScoresContainerPrewarm : public ContainerPrewarm<MoneyAndScoreModel> {};

}  // namespace game
