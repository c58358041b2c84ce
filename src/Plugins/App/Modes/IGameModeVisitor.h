#pragma once

namespace game {

class TimerGameMode;
class CreativeViolenceGameMode;

// One mode-dependent decision per visitor class.
class IGameModeVisitor {
public:
    virtual ~IGameModeVisitor() = default;
    virtual void Visit(const TimerGameMode& mode) = 0;
    virtual void Visit(const CreativeViolenceGameMode& mode) = 0;
};

}  // namespace game
