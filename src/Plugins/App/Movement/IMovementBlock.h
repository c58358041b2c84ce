#pragma once

namespace game {

class IMovementBlock {
public:
    virtual ~IMovementBlock() = default;

    // Keeps the character from moving and jumping for at least duration seconds.
    virtual void SetFor(float duration) = 0;
};

}  // namespace game
