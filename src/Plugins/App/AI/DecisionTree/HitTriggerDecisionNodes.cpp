/*
 * Walks a tree of components to turn a danger notice into at most one trigger. Inner nodes pass
 * the same target and arguments down to a child and hand its answer back up, until a terminal node
 * ends the walk by drawing a trigger. Inner nodes clear the trigger whenever they answer false, so
 * a caller finds no leftover from a declined branch. Awake has to run before Decide, since it
 * finds the components the nodes read.
 */
#include "Plugins/App/AI/DecisionTree/HitTriggerDecisionNodes.h"

#include "Plugins/App/AI/DecisionTree/HitTriggerConditions.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/CarSitType.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"

#include <span>

namespace game {

void HitTriggerDecisionNode::Awake() {
    ValidationExtensions::RequireInParent(this, _fsa);
    ValidationExtensions::RequireInParent(this, _character);
}

bool HitTriggerDecisionBranchNode::Decide(const ITarget* hittable, const DangerArgs& args,
                                          EasyTriggerRef& trigger) {
    trigger = nullptr;
    for (const Entry& entry : _entries) {
        // The entry's slice of the shared list: after entries of 2 and 3 conditions, the second
        // has firstCondition 2 and conditionCount 3 and reads indices 2 to 4.
        const std::span<const HitTriggerCondition* const> conditions(
            _conditions.data() + entry.firstCondition, entry.conditionCount);
        if (!HitTriggerCondition::AreAllMet(conditions, Character(), hittable, args)) continue;
        // The machine's state is asked only once an entry matches (conditions change nothing): most
        // of a crowd is too far off for any, and its machines then stay out of the cache.
        if (!_anyState && !_acceptedStates.Contains(Fsa().CurrentState())) return false;
        HitTriggerDecisionNode* node = entry.Node.Get();
        if (node == nullptr)
            throw engine::InvalidOperationException("Decision branch of " + Name() +
                                                    " has an entry without a node.");
        // A child that answers false lets the search go on to the next entry; a true answer with a
        // null trigger ends it as false.
        if (node->Decide(hittable, args, trigger)) return trigger != nullptr;
    }
    trigger = nullptr;
    return false;
}

bool HitTriggerDecisionConditionalNode::Decide(const ITarget* hittable, const DangerArgs& args,
                                               EasyTriggerRef& trigger) {
    // Only the chosen side is asked: when it is unset or declines, the other is not tried.
    HitTriggerDecisionNode* branch = IsTrue(hittable, args) ? _true.Get() : _false.Get();
    if (branch != nullptr && branch->Decide(hittable, args, trigger)) return true;
    trigger = nullptr;
    return false;
}

void HitTriggerDecisionInCarNode::Awake() {
    // The base goes first: it finds the character searched on the next line.
    HitTriggerDecisionNode::Awake();
    ValidationExtensions::RequireInChildren(&Character(), _characterInVehicle);
}

bool HitTriggerDecisionInCarNode::IsTrue(const ITarget*, const DangerArgs&) {
    Car* car = nullptr;
    return _characterInVehicle->TryGetCar(car, CarSitType::Any);
}

HitTriggerDecisionTerminalNode::HitTriggerDecisionTerminalNode(std::vector<RandomTrigger> triggers)
    : _triggers(std::move(triggers)) {
    // Refused here so that Decide has something to draw from.
    if (_triggers.empty())
        throw engine::ArgumentException("List has to contain at least one element.", "triggers");
}

bool HitTriggerDecisionTerminalNode::Decide(const ITarget*, const DangerArgs&, EasyTriggerRef& trigger) {
    trigger = RandomTriggerExt::Get(_triggers, GetWorld().GetRandom());
    return true;
}

}  // namespace game
