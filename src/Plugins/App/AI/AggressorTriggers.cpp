/*
 * Polls the character's danger memory on every update: one trigger fires for as long as no live
 * aggressor is found, the other once for each aggressor.
 */
#include "Plugins/App/AI/AggressorTriggers.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/Characters/ITarget.h"

namespace game {

void detail::AggressorTriggerBase::OnAwaken() {
    _dangerMemory = &DangerMemory::RequireFor(this);
}

void TriggerWhenNoAggressor::OnUpdate(float, IFsa<EasyTriggerRef>& fsa) {
    ITarget* source = nullptr;
    if (!Memory().TryGetLastDangerSource(source)) fsa.Trigger(TriggerToFire());
}

void TriggerWhenDangerSourceBecomesActive::OnUpdate(float, IFsa<EasyTriggerRef>& fsa) {
    ITarget* source = nullptr;
    if (!Memory().TryGetLastDangerSource(source)) {
        // Forgetting the mark here lets the same aggressor fire again once it counts again.
        _firedFor = {};
        return;
    }
    if (_firedFor.Get() == source) return;
    _firedFor = source;
    fsa.Trigger(TriggerToFire());
}

void TriggerWhenDangerSourceBecomesActive::OnTransition(IFsa<EasyTriggerRef>&,
                                                        IState<EasyTriggerRef>* oldState,
                                                        IState<EasyTriggerRef>* newState) {
    // A transition from a state to itself keeps the mark, so the same aggressor does not fire
    // twice.
    if (oldState != newState) _firedFor = {};
}

}  // namespace game
