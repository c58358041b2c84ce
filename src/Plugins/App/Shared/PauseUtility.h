#pragma once

#include "Engine/Core/Behaviour.h"

#include <set>

namespace game {

// Pauses game time on behalf of several owners: time runs again only when the last one lets go.
// Owners are compared by identity only.
class PauseUtility : public engine::Behaviour {
public:
    void Pause(const void* owner);
    void Unpause(const void* owner);
    bool IsPausedBy(const void* owner) const { return _pauseHolders.count(owner) != 0; }

protected:
    // A fresh utility, and one going away, leave time running whatever holders remain.
    void Start() override;
    void OnDestroy() override;

private:
    void SetTimeScale(float scale);

    std::set<const void*> _pauseHolders;
};

}  // namespace game
