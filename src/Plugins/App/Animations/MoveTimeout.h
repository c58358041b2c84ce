#pragma once

namespace game {

// A move that waits for a clip's end event: a clip cut short (knocked down mid-jump, shot while
// climbing in) never sends it, so the wait gives up once the move has far outlasted its clip.
class MoveTimeout {
public:
    explicit MoveTimeout(float limitSeconds) : _limit(limitSeconds) {}

    // True once, on the step the move has been waiting longer than the limit; a move that is
    // not waiting starts the count again.
    bool Expired(bool waiting, float deltaSeconds) {
        if (!waiting) {
            _elapsed = 0.0f;
            return false;
        }
        _elapsed += deltaSeconds;
        if (_elapsed <= _limit) return false;
        _elapsed = 0.0f;
        return true;
    }

private:
    float _limit;
    float _elapsed = 0.0f;
};

}  // namespace game
