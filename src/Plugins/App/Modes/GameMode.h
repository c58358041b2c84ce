#pragma once

namespace game {

class IGameModeVisitor;

// A way to play the game scene; a shared asset compared by identity.
class GameMode {
public:
    virtual ~GameMode() = default;
    virtual void Accept(IGameModeVisitor& visitor) const = 0;

protected:
    GameMode() = default;
    GameMode(const GameMode&) = default;
    GameMode& operator=(const GameMode&) = default;
};

}  // namespace game
