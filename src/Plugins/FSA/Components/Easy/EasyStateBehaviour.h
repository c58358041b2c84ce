#pragma once

#include "Engine/Core/Component.h"
#include "Plugins/FSA/Components/Easy/EasyStateList.h"
#include "Plugins/FSA/Components/IStateBehaviour.h"
#include "Plugins/FSA/IFsa.h"

namespace game {

// Per-state work driven by the machine's behaviour updater. A plain component:
// its own `Enabled` flag is the switch the updater honours, so it does not
// also carry the engine's enabled flag.
class EasyStateBehaviour : public engine::Component, public IStateBehaviour<EasyTriggerRef> {
public:
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    bool UpdateEnabled() const override { return false; }
    bool FixedUpdateEnabled() const override { return false; }

    void TryInvokeUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;
    void TryInvokeFixedUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;
    bool Accepts(const IState<EasyTriggerRef>* state) const override;

    void AddAcceptedState(EasyStateBase* state) { _acceptedStates.Add(state); }
    void RemoveAcceptedState(EasyStateBase* state) { _acceptedStates.Remove(state); }

protected:
    void Awake() override { OnAwaken(); }

    virtual void OnAwaken() {}
    virtual void OnUpdate(float /*deltaTime*/, IFsa<EasyTriggerRef>& /*fsa*/) {}
    virtual void OnFixedUpdate(float /*deltaTime*/, IFsa<EasyTriggerRef>& /*fsa*/) {}

private:
    bool _enabled = true;
    EasyStateList _acceptedStates;
};

}  // namespace game
