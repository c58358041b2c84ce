#pragma once

namespace game {

// A mission that keeps something for its quest giver after it ended (a delivered car) lets go of
// it here, once the giver no longer needs it.
class IDeferredCleanupListener {
public:
    virtual ~IDeferredCleanupListener() = default;

    virtual void OnDeferredCleanUp() = 0;
};

}  // namespace game
