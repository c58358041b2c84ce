/*
 * Builds the AI of a person from the loaded behaviour definitions. BehaviourKit::Add puts the
 * shared components on the person, then runs AddBehaviour for each definition, which makes one
 * child machine object holding an EasyFsa, one object per state and, if the definition has a
 * response, its decision tree. Transitions, tree branches and the start state refer to states by
 * name through one map, so all states are created before anything is wired. Those lookups are not
 * checked here: a state name used in a definition must belong to a state of that same definition.
 */
#include "Plugins/App/AI/Templates/BehaviourKit.h"

#include "Plugins/App/AI/AIBehaviour.h"
#include "Plugins/App/AI/AddPlayerAsDangerSource.h"
#include "Plugins/App/AI/AggressorTriggers.h"
#include "Plugins/App/AI/Broadcast/CharacterFsaStatesBus.h"
#include "Plugins/App/AI/Character_OnDied_Trigger.h"
#include "Plugins/App/AI/ChooseBehaviour.h"
#include "Plugins/App/AI/ChooseBehaviourAppearance.h"
#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/DangerResponse.h"
#include "Plugins/App/AI/DecisionTree/HitTriggerDecisionNodes.h"
#include "Plugins/App/AI/FsaInitializer.h"
#include "Plugins/App/AI/LookAtAggressor.h"
#include "Plugins/App/AI/Movement/AgentStateComponents.h"
#include "Plugins/App/AI/Movement/AgentWalk.h"
#include "Plugins/App/AI/Movement/DestinationProvider.h"
#include "Plugins/App/AI/Movement/Destinations/RandomDestinationProvider.h"
#include "Plugins/App/AI/Movement/Destinations/StateDestinationProviders.h"
#include "Plugins/App/AI/Police/CarOrAggressorStateDestinationProvider.h"
#include "Plugins/App/AI/Police/PoliceCarStates.h"
#include "Plugins/App/AI/Police/PossibleSitFilter.h"
#include "Plugins/App/AI/Protection.h"
#include "Plugins/App/AI/ProtectionState.h"
#include "Plugins/App/AI/StateTimer.h"
#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/AI/Templates/DriverKit.h"
#include "Plugins/App/AI/Vehicles/AutoEnterNearestCar.h"
#include "Plugins/App/AI/Vehicles/CarFsaTriggers.h"
#include "Plugins/App/AI/Vehicles/EjectionReaction.h"
#include "Plugins/App/AI/Vehicles/ExitCarState.h"
#include "Plugins/App/AI/Vehicles/Overrides/StateStatsOverride.h"
#include "Plugins/App/AI/Vehicles/Overrides/StateTargetOverride.h"
#include "Plugins/App/AI/Vehicles/StateAutoEjectDangerSource.h"
#include "Plugins/App/AI/Vehicles/StateBehaviour_ExitCarDrivingWithEnemy.h"
#include "Plugins/App/AI/Weapons/ArmWeaponState.h"
#include "Plugins/App/AI/Weapons/WeaponStoppingDistance.h"
#include "Plugins/App/AI/Weapons/WeaponUseState.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/Spawning/Police/PoliceTrigger.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyFsaBehaviourUpdater.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/FSA/Components/Easy/FsaStates.h"
#include "Plugins/FSA/EditorUtils/EasyFsaVisualizer.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshAgent.h"

#include <map>

namespace game {
namespace {

using States = std::map<std::string, EasyState*, std::less<>>;

// States, their parts and the tree nodes are all made through this, so the object hierarchy
// mirrors the nesting of the definition.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    return parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
}

// Builds one holder below the state with a child per destination, in the order of the definition.
// It takes the whole state definition because the car destination also reads the state's chase
// settings.
void AddDestinations(EasyState& state, const StateDefinition& definition) {
    if (definition.destinations.empty()) return;
    engine::GameObject& holder = Child(state.GetGameObject(), "Destinations");
    holder.AddComponent<DestinationProvider>(definition.maxSamplingDistance);
    for (const DestinationDefinition& destination : definition.destinations) {
        using Kind = DestinationDefinition::Kind;
        // Each kind reads only its own fields and ignores the rest: a far point uses distance, a
        // random one radius, while walking area and aggressor use none.
        switch (destination.kind) {
            case Kind::WalkingArea:
                Child(holder, "Walking area").AddComponent<WalkingAreaRandomStateDestinationProvider>();
                break;
            case Kind::FarPoint:
                Child(holder, "Far point")
                    .AddComponent<FarPointStateDestinationProvider>(destination.distance);
                break;
            case Kind::Aggressor:
                Child(holder, "Aggressor").AddComponent<AggressorStateDestinationProvider>();
                break;
            case Kind::Random:
                Child(holder, "Random").AddComponent<RandomDestinationProvider>(destination.radius);
                break;
            case Kind::CarOrAggressor: {
                engine::GameObject& provider = Child(holder, "Car or aggressor");
                // The flag comes from the state's car chase, not from the destination. A state
                // without a chase gets false, as the && stops before the empty optional is read.
                provider.AddComponent<PossibleSitFilter>(definition.car.chase &&
                                                         definition.car.chase->requireCompletePath);
                provider.AddComponent<CarOrAggressorStateDestinationProvider>(
                    destination.minDistanceToSearchForCar);
                break;
            }
        }
    }
}

// Arming needs only the weapon kind; firing and the stopping distance are added separately, each
// when its coefficient is set.
void AddWeapon(EasyState& state, const WeaponStateDefinition& weapon) {
    engine::GameObject& armed = Child(state.GetGameObject(), "Weapon");
    armed.AddComponent<ArmWeaponState>(weapon.kind);
    if (weapon.fireMaxDistanceCoefficient)
        armed.AddComponent<WeaponUseState>(*weapon.fireMaxDistanceCoefficient);
    // The two components come as a pair. maxDistanceForWeapon is read only here, so it has no
    // effect while the stopping coefficient is unset.
    if (weapon.stoppingDistanceCoefficient) {
        armed.AddComponent<AgentStateWeaponStoppingDistance>(*weapon.stoppingDistanceCoefficient);
        armed.AddComponent<WeaponStoppingDistanceBasedOnAggressorDistance>(weapon.maxDistanceForWeapon)
            .AddAcceptedState(&state);
    }
}

// Joining and leaving are independent: a chase may set either distance, both or none. Both
// components sit on the machine object and are tied to this state by AddAcceptedState.
void AddCarChase(engine::GameObject& machine, EasyState& state, const CarChaseDefinition& chase) {
    if (chase.joinWhenFarther) {
        // The joining looks at seats through the filter beside it.
        if (machine.GetComponent<PossibleSitFilter>() == nullptr)
            machine.AddComponent<PossibleSitFilter>(chase.requireCompletePath);
        // The filter is made at most once per machine, so several joining states share it, with
        // the flag of the first one built. The filter of a car destination is on another object
        // and is not found by this check.
        machine.AddComponent<JoinNearestCarIfAggressorIsFar>(*chase.joinWhenFarther).AddAcceptedState(&state);
    }
    if (chase.exitWithin)
        machine.AddComponent<ExitCarWhenAggressorIsClose>(*chase.exitWithin, chase.exitBelowSpeed)
            .AddAcceptedState(&state);
}

// At the wheel the overrides sit below the state; getting in and out run from the machine.
void AddCarParts(engine::GameObject& machine, EasyState& state, const StateCarDefinition& car) {
    engine::GameObject& object = state.GetGameObject();
    // With the defaults this passes a throttle of 1 and an infinite speed limit.
    if (car.stats) object.AddComponent<StateStatsOverride>(car.stats->throttle, car.stats->maxSpeed);
    if (car.chaseAggressor) object.AddComponent<DangerStateTargetOverride>();
    if (car.autoEnter)
        machine.AddComponent<AutoEnterNearestCar>(car.autoEnter->maxWaitTime, car.autoEnter->enabledByDefault)
            .AddAcceptedState(&state);
    if (car.dragAggressorOut)
        machine.AddComponent<StateAutoEjectDangerSource>(*car.dragAggressorOut).AddAcceptedState(&state);
    if (car.leaveWithEnemy)
        machine.AddComponent<StateBehaviour_ExitCarDrivingWithEnemy>().AddAcceptedState(&state);
    if (car.leave) machine.AddComponent<ExitCarState>().AddAcceptedState(&state);
    if (car.chase) AddCarChase(machine, state, *car.chase);
}

// The components a state's definition asks for, on the state's object and below it.
void AddStateParts(engine::GameObject& machine, EasyState& state, const StateDefinition& definition) {
    // Parts go to one of two places. Those on the state's object belong to it by position; those
    // on the machine serve the one state given to AddAcceptedState. Three states that set
    // whenNoAggressor therefore leave three TriggerWhenNoAggressor components on the machine, each
    // accepting a different state.
    engine::GameObject& object = state.GetGameObject();
    // The optionals are tested for presence, not for value: a speed of 0 still adds the component,
    // an unset speed adds nothing.
    if (definition.speed) object.AddComponent<AgentStateSpeed>(*definition.speed);
    for (const auto& cost : definition.areaCosts)
        object.AddComponent<AgentStateAreaCost>(cost.area, cost.cost);
    // timerTrigger matters only together with a maximum time; on its own it creates no timer.
    if (definition.timerMaxTime)
        object.AddComponent<StateTimer>(*definition.timerMaxTime, definition.timerTrigger);
    if (definition.protection) object.AddComponent<ProtectionState>();
    if (definition.faceAggressorWithin)
        machine.AddComponent<AgentStateRotationTowardsAggressor>(*definition.faceAggressorWithin)
            .AddAcceptedState(&state);
    if (definition.pathResetPeriod)
        machine.AddComponent<PeriodicAgentPathResetState>(*definition.pathResetPeriod)
            .AddAcceptedState(&state);
    if (const auto& reset = definition.chasePathReset)
        machine
            .AddComponent<AggressorPeriodicAgentPathResetState>(reset->period, reset->maxDistance,
                                                                reset->farPeriod)
            .AddAcceptedState(&state);
    if (definition.resetPathOnEntry) {
        auto& reset = object.AddComponent<OnEnteredDifferentState_ResetAgentPath>();
        // Cleared so that only the state added on the next line counts as the one entered, instead
        // of any new state.
        reset.AcceptAnyNew = false;
        reset.AddAcceptedNewState(&state);
    }
    if (definition.whenNoAggressor)
        machine.AddComponent<TriggerWhenNoAggressor>(definition.whenNoAggressor).AddAcceptedState(&state);
    if (definition.whenAggressorAppears)
        machine.AddComponent<TriggerWhenDangerSourceBecomesActive>(definition.whenAggressorAppears)
            .AddAcceptedState(&state);
    if (definition.weapon) AddWeapon(state, *definition.weapon);
    AddDestinations(state, definition);
    AddCarParts(machine, state, definition.car);
}

// Builds the node's object and, by recursion, the whole subtree below it, then returns the node
// component so that the caller can link it to its own. The recursion ends at Triggers nodes, which
// have no children.
HitTriggerDecisionNode& AddNode(engine::GameObject& parent, const DecisionNodeDefinition& node,
                                const States& states) {
    using Kind = DecisionNodeDefinition::Kind;
    switch (node.kind) {
        case Kind::Branch: {
            engine::GameObject& object = Child(parent, "Branch");
            auto& branch = object.AddComponent<HitTriggerDecisionBranchNode>();
            // An empty list leaves the branch as it was constructed. A list of two names switches
            // off the any-state setting and accepts just those two.
            if (!node.states.empty()) {
                branch.SetAnyState(false);
                for (const std::string& name : node.states)
                    branch.AddAcceptedState(states.find(name)->second);
            }
            // Entries keep the order of the definition. Each child subtree is complete before it
            // is linked, and entry.node must not be null because it is dereferenced here.
            for (const auto& entry : node.entries)
                branch.AddEntry(entry.conditions, &AddNode(object, *entry.node, states));
            return branch;
        }
        case Kind::InCar: {
            engine::GameObject& object = Child(parent, "In car");
            auto& inCar = object.AddComponent<HitTriggerDecisionInCarNode>();
            // An unset side is passed as null. Both subtrees are built as arguments of one call,
            // so C++ does not fix which of them is created first.
            inCar.SetBranches(node.whenTrue ? &AddNode(object, *node.whenTrue, states) : nullptr,
                              node.whenFalse ? &AddNode(object, *node.whenFalse, states) : nullptr);
            return inCar;
        }
        case Kind::Triggers:
            return Child(parent, "Triggers").AddComponent<HitTriggerDecisionTerminalNode>(node.triggers);
    }
    // Every case above returns, so only a value outside the enum gets here.
    throw engine::InvalidOperationException("Unknown decision node.");
}

void AddBehaviour(engine::GameObject& person, const BehaviourDefinition& definition, DangerEventBus& bus) {
    engine::GameObject& machine = Child(person, definition.id);
    machine.AddComponent<AIBehaviour>(definition.type);
    auto& fsa = machine.AddComponent<EasyFsa>();
    machine.AddComponent<EasyFsaBehaviourUpdater>();
    machine.AddComponent<FsaInitializer>();
    machine.AddComponent<EasyFsaVisualizer>().SetFsa(&fsa);

    States states;
    // A first pass creates all states and a second wires them, because a transition may lead to a
    // state further down the list: the first state can go to the third only if the third already
    // exists.
    for (const StateDefinition& state : definition.states) {
        auto& easyState = Child(machine, state.name).AddComponent<EasyState>();
        easyState.SetIsTerminal(state.terminal);
        // emplace keeps the first entry for a name, so state names must be unique within a
        // behaviour.
        states.emplace(state.name, &easyState);
    }
    for (const StateDefinition& state : definition.states) {
        EasyState& easyState = *states.find(state.name)->second;
        for (const auto& transition : state.transitions)
            easyState.AddTransition(transition.trigger, states.find(transition.to)->second);
        AddStateParts(machine, easyState, state);
    }
    // The initial state is required, while an empty runAwayState is allowed and just leaves out
    // FsaStates.
    fsa.SetSerializedInitialState(states.find(definition.initialState)->second);
    if (!definition.runAwayState.empty())
        machine.AddComponent<FsaStates>().SetRunAwayState(states.find(definition.runAwayState)->second);
    if (definition.onDied) machine.AddComponent<Character_OnDied_Trigger>(definition.onDied);
    if (definition.hostileToPlayer) machine.AddComponent<AddPlayerAsDangerSource>();
    // One trigger is enough to add the component; the other is then passed as null.
    if (definition.enteredCar != nullptr || definition.exitedCar != nullptr)
        machine.AddComponent<CarFsaTriggers>(definition.enteredCar, definition.exitedCar);
    if (!definition.ejected.empty()) machine.AddComponent<EjectionReaction>(definition.ejected);
    if (definition.policeTrigger)
        machine.AddComponent<PoliceTrigger>(definition.policeTrigger, definition.policePeriod);
    // Built after the state passes because branches look up their accepted states in the finished
    // map. Without a response no DangerResponse is added.
    if (definition.response) {
        engine::GameObject& tree = Child(machine, "Danger response");
        tree.AddComponent<DangerResponse>(&bus, &AddNode(tree, *definition.response, states));
    }
    // Prepared switched off: the chooser switches on the one it draws.
    machine.SetActive(false);
}

}  // namespace

// Content, distribution and bus are required, the driver is optional. The checks come before the
// first component, so a call that throws for one of them leaves the person unchanged.
void BehaviourKit::Add(engine::GameObject& person, const Settings& settings) {
    if (settings.content == nullptr) throw engine::ArgumentNullException("content");
    if (settings.distribution == nullptr) throw engine::ArgumentNullException("distribution");
    if (settings.bus == nullptr) throw engine::ArgumentNullException("bus");
    // Created in this order: the memory is ready when the chooser starts a behaviour, and the
    // agent is placed before the walk looks at it.
    person.AddComponent<Protection>();
    // The memory's settings are made with the same bus that each DangerResponse receives below.
    person.AddComponent<DangerMemory>(settings.content->MemorySettings(*settings.bus));
    person.AddComponent<engine::NavMeshAgent>(settings.agentTypeId, settings.agent);
    person.AddComponent<AgentWalk>();
    person.AddComponent<CharacterFsaStatesBus>();
    // A person without a transform of that name simply gets no LookAtAggressor.
    if (engine::Transform* lookAt = person.GetTransform().Find(PersonTemplate::kLookAtName))
        lookAt->GetGameObject().AddComponent<LookAtAggressor>();
    if (settings.driver != nullptr) DriverKit::Add(person, *settings.driver);
    // Each person gets a machine for every behaviour in the content, not just for those in its
    // distribution.
    for (const auto& behaviour : settings.content->Behaviours())
        AddBehaviour(person, *behaviour, *settings.bus);
    person.AddComponent<ChooseBehaviourAppearance>();
    // Comes last so that all the machines are already under the person when the chooser is
    // created.
    person.AddComponent<ChooseBehaviour>(settings.distribution);
}

}  // namespace game
