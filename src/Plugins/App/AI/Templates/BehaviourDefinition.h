#pragma once

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/RandomTrigger.h"

#include <glm/vec2.hpp>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BehaviourType;
class HitTriggerCondition;
class WeaponConfig;

// A behaviour automaton as the designers write it, with names resolved: what the builder turns
// into a machine object under a person.
struct DecisionNodeDefinition {
    enum class Kind { Branch, InCar, Triggers };
    struct Entry {
        std::vector<const HitTriggerCondition*> conditions;
        std::unique_ptr<DecisionNodeDefinition> node;
    };

    Kind kind = Kind::Triggers;
    // Branch: the states it decides in (all when empty) and its entries in order.
    std::vector<std::string> states;
    std::vector<Entry> entries;
    // InCar: either may be unset.
    std::unique_ptr<DecisionNodeDefinition> whenTrue;
    std::unique_ptr<DecisionNodeDefinition> whenFalse;
    // Triggers: at least one.
    std::vector<RandomTrigger> triggers;
};

struct DestinationDefinition {
    enum class Kind { WalkingArea, FarPoint, Aggressor, Random, CarOrAggressor };
    Kind kind = Kind::WalkingArea;
    glm::vec2 distance{50.0f, 100.0f};        // FarPoint
    float radius = 35.0f;                     // Random
    float minDistanceToSearchForCar = 10.0f;  // CarOrAggressor
};

// Getting into a car to chase a far aggressor and out of it close to him.
struct CarChaseDefinition {
    bool requireCompletePath = false;
    std::optional<float> joinWhenFarther;
    std::optional<float> exitWithin;
    float exitBelowSpeed = 1.0f;
};

// Re-planning the chase by the distance to the aggressor.
struct ChasePathResetDefinition {
    float period = 1.0f;
    float maxDistance = 10.0f;
    float farPeriod = 1.0f;
};

struct WeaponStateDefinition {
    const WeaponConfig* kind = nullptr;
    std::optional<float> fireMaxDistanceCoefficient;
    std::optional<float> stoppingDistanceCoefficient;
    float maxDistanceForWeapon = 20.0f;
};

// What a state does about cars.
struct StateCarDefinition {
    struct Stats {
        float throttle = 1.0f;
        float maxSpeed = std::numeric_limits<float>::infinity();
    };
    struct AutoEnter {
        float maxWaitTime = 0.5f;
        bool enabledByDefault = false;
    };

    std::optional<Stats> stats;             // at the wheel: throttle and speed limit
    bool chaseAggressor = false;            // at the wheel: head for the aggressor
    std::optional<AutoEnter> autoEnter;     // get into the car one stands beside
    std::optional<float> dragAggressorOut;  // delay after being ejected oneself
    bool leaveWithEnemy = false;            // get out of a car shared with an enemy
    bool leave = false;                     // get out of any car
    std::optional<CarChaseDefinition> chase;
};

struct StateDefinition {
    struct Transition {
        EasyTriggerRef trigger = nullptr;
        std::string to;
    };
    struct AreaCost {
        std::string area;
        float cost = 1.0f;
    };

    std::string name;
    bool terminal = false;
    std::vector<Transition> transitions;
    std::optional<float> speed;
    std::vector<AreaCost> areaCosts;
    std::optional<float> timerMaxTime;
    EasyTriggerRef timerTrigger = nullptr;
    float maxSamplingDistance = 10.0f;
    std::vector<DestinationDefinition> destinations;
    bool protection = false;
    std::optional<float> faceAggressorWithin;
    std::optional<float> pathResetPeriod;
    bool resetPathOnEntry = false;
    EasyTriggerRef whenNoAggressor = nullptr;
    EasyTriggerRef whenAggressorAppears = nullptr;
    std::optional<WeaponStateDefinition> weapon;
    StateCarDefinition car;
    std::optional<ChasePathResetDefinition> chasePathReset;
};

struct BehaviourDefinition {
    std::string id;
    const BehaviourType* type = nullptr;
    std::string initialState;
    std::string runAwayState;  // empty: it never runs away
    EasyTriggerRef onDied = nullptr;
    bool hostileToPlayer = false;
    std::vector<StateDefinition> states;
    std::unique_ptr<DecisionNodeDefinition> response;  // none: deaf to danger
    // Told when getting into a car starts and when out of it (either may be null).
    EasyTriggerRef enteredCar = nullptr;
    EasyTriggerRef exitedCar = nullptr;
    // Drawn when thrown out of a car; empty: no reaction.
    std::vector<RandomTrigger> ejected;
    // Sent every period (seconds, drawn between the two) while police are about; null: none.
    EasyTriggerRef policeTrigger = nullptr;
    glm::vec2 policePeriod{1.0f, 2.0f};
};

}  // namespace game
