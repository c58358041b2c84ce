#pragma once

#include "Plugins/App/Modes/Visitors/GetHighScoreVisitor.h"
#include "Plugins/App/MoneyAndScores/HighScoreProviders/HighScoreProvider.h"

#include <optional>

namespace game {

class GameMode;
class PersistentScoreCounter;

// The best score of a mode, read from the scene's persistent score counter.
class ModeHighScoreProvider : public HighScoreProvider {
public:
    virtual const GameMode& Mode() = 0;
    std::int64_t GetFor(const GameMode& mode);

protected:
    PersistentScoreCounter& Counter();

private:
    PersistentScoreCounter* _counter = nullptr;
    std::optional<GetHighScoreVisitor> _getHighScoreVisitor;
};

}  // namespace game
