/*
 * Joins the score strategy interface to Component, so that implementations are components too.
 */
#pragma once

#include "Plugins/App/Modes/IScoreAchievementStrategy.h"

#include "Engine/Core/Component.h"

namespace game {

class ScoreAchievementStrategyBase : public engine::Component, public IScoreAchievementStrategy {};

}  // namespace game
