/*
 * Hears both channels of the danger bus while enabled, asks the decision tree for a trigger and
 * fires it on the machine above. The two handlers share _decidedTargeted: the targeted one notes
 * the record it decided, and the untargeted one uses the note to skip that record. This needs the
 * targeted delivery to come first.
 */
#include "Plugins/App/AI/DangerResponse.h"

#include "Plugins/App/AI/DecisionTree/HitTriggerDecisionNodes.h"
#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"

namespace game {

DangerResponse::DangerResponse(DangerEventBus* eventBus, HitTriggerDecisionNode* root)
    : _eventBus(eventBus), _root(root) {
    if (_eventBus == nullptr) throw engine::ArgumentNullException("eventBus");
    if (root == nullptr) throw engine::ArgumentNullException("root");
}

void DangerResponse::Awake() {
    ValidationExtensions::RequireInParent(this, _fsa);
}

void DangerResponse::OnEnable() {
    _targetedSubscription = _eventBus->TargetedDanger().Subscribe(
        [this](ITarget& hittable, const DangerArgs& args) {
            // An undecided notice leaves null, so its untargeted delivery gets its own try at the
            // tree.
            _decidedTargeted = Respond(args, &hittable) ? &args : nullptr;
        },
        this);
    _dangerSubscription = _eventBus->Danger().Subscribe(
        [this](const DangerArgs& args) {
            // The bus hands both deliveries of one hit the same record.
            const bool echo = &args == _decidedTargeted;
            // Cleared after one use, so a later record at the same address is not mistaken for an
            // echo.
            _decidedTargeted = nullptr;
            if (!echo) Respond(args, nullptr);
        },
        this);
}

void DangerResponse::OnDisable() {
    _eventBus->TargetedDanger().Unsubscribe(_targetedSubscription);
    _eventBus->Danger().Unsubscribe(_dangerSubscription);
    // An echo missed while disabled would otherwise leave an old address behind.
    _decidedTargeted = nullptr;
}

bool DangerResponse::Respond(const DangerArgs& args, const ITarget* hittable) {
    HitTriggerDecisionNode* root = _root.Get();
    // When the handle yields no tree, the danger counts as undecided.
    if (root == nullptr) return false;
    EasyTriggerRef trigger = nullptr;
    if (!root->Decide(hittable, args, trigger)) return false;
    _fsa->Trigger(trigger);
    return true;
}

}  // namespace game
