#pragma once

namespace game {

// Prepares for a revival and mends what its reset undid.
class IRevivalHandler {
public:
    virtual ~IRevivalHandler() = default;
    virtual void OnPreRevive() = 0;
    virtual void OnPostRevive() = 0;
};

}  // namespace game
