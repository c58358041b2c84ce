/*
 * Picks the trigger for a hit by whether the person's shooting toggle is on, ignoring who was hit
 * and how.
 */
#include "Scripts/Missions/Kinds/HitTriggerTerminalDecisionNode_BasedOnShooting.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/Validation/ValidationExtensions.h"
#include "Scripts/Missions/Kinds/ShootingToggle.h"

namespace game {

void HitTriggerTerminalDecisionNode_BasedOnShooting::Awake() {
    HitTriggerDecisionNode::Awake();
    ValidationExtensions::RequireInChildren(&Character().GetGameObject(), _shootingToggle);
}

bool HitTriggerTerminalDecisionNode_BasedOnShooting::Decide(const ITarget*, const DangerArgs&,
                                                            EasyTriggerRef& trigger) {
    // Read at each hit, not stored in Awake, so disarming him later still changes the answer.
    trigger = _shootingToggle->IsShootingEnabled() ? _shooting : _notShooting;
    return true;
}

}  // namespace game
