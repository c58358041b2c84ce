#pragma once

#include "Plugins/App/MoneyAndScores/HighScoreProviders/IHighScoreProvider.h"

#include "Engine/Core/Component.h"

namespace game {

// The scene's answer to "what is the best score" for leaderboards and end screens.
class HighScoreProvider : public engine::Component, public IHighScoreProvider {};

}  // namespace game
