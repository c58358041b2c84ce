#pragma once

#include "Plugins/FSA/Components/Easy/EasyStateBehaviour.h"
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"
#include "Plugins/FSA/Components/ITransitionListener.h"

#include "Plugins/App/Spawning/Spawnables/SpawnedHandle.h"

namespace game {

class DangerMemory;
class ITarget;

namespace detail {

// The shared part of the two aggressor triggers: a trigger, the character's memory, per-frame
// updates in the accepted states.
class AggressorTriggerBase : public EasyStateBehaviour {
public:
    explicit AggressorTriggerBase(EasyTriggerRef trigger) : _trigger(trigger) {}
    bool UpdateEnabled() const override { return true; }

protected:
    void OnAwaken() override;
    DangerMemory& Memory() const { return *_dangerMemory; }
    EasyTriggerRef TriggerToFire() const { return _trigger; }

private:
    EasyTriggerRef _trigger;
    DangerMemory* _dangerMemory = nullptr;
};

}  // namespace detail

// Fires while the character has no live aggressor (none remembered, or it is dead or gone).
class TriggerWhenNoAggressor final : public detail::AggressorTriggerBase {
public:
    using AggressorTriggerBase::AggressorTriggerBase;

protected:
    void OnUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;
};

// Fires when a live aggressor appears as seen from the accepted states: once per aggressor for
// each stay in them. Entering a state with one already remembered counts, as do a new aggressor
// replacing the old one and an aggressor coming back after it stopped counting.
class TriggerWhenDangerSourceBecomesActive final : public detail::AggressorTriggerBase,
                                                   public ITransitionListener<EasyTriggerRef> {
public:
    using AggressorTriggerBase::AggressorTriggerBase;

    void OnTransition(IFsa<EasyTriggerRef>& fsa, IState<EasyTriggerRef>* oldState,
                      IState<EasyTriggerRef>* newState) override;

protected:
    void OnUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;

private:
    spawning::SpawnedHandle<ITarget> _firedFor;
};

}  // namespace game
