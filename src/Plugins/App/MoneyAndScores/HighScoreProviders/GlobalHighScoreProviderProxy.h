#pragma once

#include "Plugins/App/MoneyAndScores/HighScoreProviders/IHighScoreProvider.h"

#include "Engine/Core/Handle.h"

namespace game {

class HighScoreProvider;

// Answers with the scene's HighScoreProvider, found on first use and again once it is gone.
class GlobalHighScoreProviderProxy : public IHighScoreProvider {
public:
    std::int64_t HighScore() override;

private:
    engine::Handle<HighScoreProvider> _provider;
};

}  // namespace game
