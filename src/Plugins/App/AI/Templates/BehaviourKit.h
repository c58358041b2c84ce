#pragma once

#include "Engine/Navigation/NavAgentManager.h"

namespace engine {
class GameObject;
}

namespace game {

class BehaviourContent;
class BehaviourDistribution;
class DangerEventBus;
struct DriverSettings;

// Gives a person being built from the walker template what a non-player character needs: the
// danger memory, the navigation agent and its walk, the protective pose, the run-away bus, the
// look-at that follows the aggressor, the driving (when asked for), and one switched-off machine object per
// behaviour of the content, of which the chooser switches on the one it draws from distribution. The content
// and the bus must outlive the person.
class BehaviourKit {
public:
    struct Settings {
        const BehaviourContent* content = nullptr;
        const BehaviourDistribution* distribution = nullptr;
        DangerEventBus* bus = nullptr;
        // The walking agent type's id (scenes being built have no meshes yet to ask).
        int agentTypeId = 0;
        engine::NavAgentParams agent;
        // Set: the person can drive any car he takes the wheel of (the person needs the car kit).
        const DriverSettings* driver = nullptr;
    };

    static void Add(engine::GameObject& person, const Settings& settings);
};

}  // namespace game
