#pragma once

#include "Plugins/FSA/CallbackList.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace game {

class FsaStates;

// Tells listeners (the voice lines) when the character starts running away: when one of its
// machines enters the run-away state its FsaStates marker names.
class CharacterFsaStatesBus : public engine::Behaviour {
public:
    using StartedRunningAwayEvent = engine::Event<CharacterFsaStatesBus&>;

    StartedRunningAwayEvent& StartedRunningAway() { return _startedRunningAway; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<FsaStates*> _fsaStates;
    std::vector<CallbackHandle> _subscriptions;
    StartedRunningAwayEvent _startedRunningAway;
};

}  // namespace game
