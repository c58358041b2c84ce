#pragma once

#include "Plugins/App/MoneyAndScores/IInitialScoreProvider.h"

#include "Engine/Core/Component.h"

namespace game {

// Starts the session score where the running mode says.
class GameModeInitialScoreProvider : public engine::Component, public IInitialScoreProvider {
public:
    std::int64_t GetInitialScore(PersistentScoreCounter& counter) override;
};

}  // namespace game
