#pragma once

#include "Plugins/App/Modes/IGameModeVisitor.h"

namespace game {

class RuntimeGameMode;

// What a mode does as the game scene starts: the timed mode starts the countdown of the
// GameTimer on the runtime mode's object.
class RuntimeGameModeStartVisitor : public IGameModeVisitor {
public:
    explicit RuntimeGameModeStartVisitor(RuntimeGameMode& runtimeGameMode)
        : _runtimeGameMode(runtimeGameMode) {}

    void Visit(const TimerGameMode& mode) override;
    void Visit(const CreativeViolenceGameMode&) override {}

private:
    RuntimeGameMode& _runtimeGameMode;
};

}  // namespace game
