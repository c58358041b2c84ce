#pragma once

#include "Engine/Core/Behaviour.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/IStateBehaviour.h"
#include "Plugins/FSA/Components/ITransitionListener.h"

#include <unordered_map>
#include <vector>

namespace game {

// Drives the behaviours of the machine's current state every frame and
// physics step, and tells the listeners of every state change. What it drives
// is gathered once, when it is created, from the active objects under the
// machine.
class EasyFsaBehaviourUpdater : public engine::Behaviour {
public:
    using Behaviour = IStateBehaviour<EasyTriggerRef>;
    using Listener = ITransitionListener<EasyTriggerRef>;
    using State = IState<EasyTriggerRef>;

    bool UpdateEnabled = true;
    bool FixedUpdateEnabled = true;
    bool StateChangeEnabled = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    using Table = std::unordered_map<const State*, std::vector<Behaviour*>>;

    const std::vector<Behaviour*>& BehavioursFor(const Table& table) const;
    void ForwardStateChange(const StateChangeArgs<EasyTriggerRef>& args);

    EasyFsa* _fsa = nullptr;
    std::vector<Behaviour*> _behaviours;
    std::vector<Listener*> _stateChangeListeners;
    Table _acceptingBehaviours;
    Table _acceptingFixedBehaviours;
    CallbackHandle _forwarder;
};

}  // namespace game
