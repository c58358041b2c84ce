#pragma once

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/RandomTrigger.h"

#include <glm/vec2.hpp>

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
    enum class Kind { WalkingArea, FarPoint, Aggressor, Random };
    Kind kind = Kind::WalkingArea;
    glm::vec2 distance{50.0f, 100.0f};  // FarPoint
    float radius = 35.0f;               // Random
};

struct WeaponStateDefinition {
    const WeaponConfig* kind = nullptr;
    std::optional<float> fireMaxDistanceCoefficient;
    std::optional<float> stoppingDistanceCoefficient;
    float maxDistanceForWeapon = 20.0f;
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
};

}  // namespace game
