#pragma once

#include "Plugins/App/Characters/Team.h"
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"
#include "Scripts/Missions/Mission.h"

#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <vector>

namespace game {

class AppearanceConfig;
class BehaviourType;
class WeaponConfig;

// A place of a mission, in metres east (x) and north (y) of its mission point.
struct MissionSpot {
    glm::vec2 offset{0.0f};
    // An inactive spot spawns nothing and counts for nothing.
    bool active = true;
    bool leader = false;
};

// Which people a killing mission takes, and what must kill them.
enum class MissionNpcType { Normal = 0, Gangster = 1 };
enum class KillDamageType { Any = 0, Weapon = 1, Car = 2 };

struct KillingDefinition {
    std::string targets;  // the spot set the targets stand at
    bool hasGuard = false;
    float playerTargetDistanceThreshold = 15.0f;
    KillDamageType killDamageType = KillDamageType::Any;
    const WeaponConfig* weaponToKillWith = nullptr;
    bool runAway = false;
    bool makeAggressive = true;
    EasyTriggerRef targetShootTrigger = nullptr;
    EasyTriggerRef targetRunTrigger = nullptr;
    MissionNpcType type = MissionNpcType::Gangster;
    bool disarm = false;
    const BehaviourType* behaviour = nullptr;
    const AppearanceConfig* appearance = nullptr;
    std::vector<const AppearanceConfig*> otherNonLeaderAppearances;
    const AppearanceConfig* highValueAppearance = nullptr;
    const BehaviourType* highValueBehaviour = nullptr;
    bool overrideTeam = false;
    Team overridingTeam = Team::Enemy;
    bool requirePoliceEscape = false;
};

// Extra hostile people at the start of a mission.
struct SpawnEnemiesSettings {
    const BehaviourType* behaviour = nullptr;
    // At least one; each enemy draws one.
    std::vector<const AppearanceConfig*> appearances;
    bool overrideTeam = true;
    Team overridingTeam = Team::Enemy;
    bool makeAggressive = true;
    EasyTriggerRef targetShootTrigger = nullptr;
    float aggroDistance = 10.0f;
};

// Kill the leaders, then get away.
struct EnoughKillingSettings {
    bool requireDistance = true;
    bool shouldAdvanceMissionGoal = false;
    float escapeDistance = 10.0f;
    bool hideIndicatorsForNonLeaders = true;
};

// A gangster who drives a round and turns on the player once on foot.
struct GangsterDriverSettings {
    float throttle = 0.5f;
    float maxSpeed = 5.0f;
    EasyTriggerRef shootTrigger = nullptr;
    // Seconds after the start before he is urged at the player.
    float tryShootAfterStartTime = 5.0f;
};

// One extension of a mission, with the settings of its kind.
struct MissionExtensionDefinition {
    enum class Kind { SpawnEnemies, EnoughKilling, GangsterDriver, DriveCar };
    Kind kind = Kind::SpawnEnemies;
    // The spot set the enemies stand at, or whose first active spot a car is placed at.
    std::string spots;
    // The spot set of the gangster driver's round, in order.
    std::string route;
    SpawnEnemiesSettings spawnEnemies;
    EnoughKillingSettings enoughKilling;
    GangsterDriverSettings gangsterDriver;
};

// One mission of content/missions/placed: what every mission has, where it stands (the index of
// the city's mission point, nearest the start first), its named spot sets, its kind's
// fields and its extensions.
struct MissionDefinition {
    std::string id;
    std::string file;
    enum class Kind { Killing };
    Kind kind = Kind::Killing;
    MissionSettings settings;
    int point = 0;
    std::map<std::string, std::vector<MissionSpot>, std::less<>> spotSets;
    KillingDefinition killing;
    std::vector<MissionExtensionDefinition> extensions;
};

}  // namespace game
