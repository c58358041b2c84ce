/*
 * Keeps the provider it found in a handle, but asks it for the score at each call.
 */
#include "Plugins/App/MoneyAndScores/HighScoreProviders/GlobalHighScoreProviderProxy.h"

#include "Plugins/App/MoneyAndScores/HighScoreProviders/HighScoreProvider.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

std::int64_t GlobalHighScoreProviderProxy::HighScore() {
    HighScoreProvider* provider = _provider.Get();
    // Empty on first use or once the provider is gone; the one found next is stored for later
    // calls.
    if (!provider) {
        ValidationExtensions::RequireAnywhere(provider);
        _provider = provider;
    }
    return provider->HighScore();
}

}  // namespace game
