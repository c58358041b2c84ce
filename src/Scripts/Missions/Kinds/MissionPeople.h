#pragma once

#include "Plugins/FSA/Components/Easy/EasyTrigger.h"

#include <glm/vec3.hpp>

namespace engine {
class World;
}

namespace game {

class AppearanceConfig;
class BehaviourType;
class Character;
class DangerMemory;
class District;
class EasyFsa;

// What missions do to the people they place, whatever the kind.
namespace MissionPeople {

// The id of the city's walking agent type.
int WalkerAgentType();
// The place moved onto the walking mesh when the mesh is within a few metres, else as it is.
glm::vec3 OnWalkingMesh(const engine::World& world, glm::vec3 place);

// Hands the district's walking area to everything under the person that walks it; null skips.
void PlaceInDistrict(Character& person, District* district);
// Dresses the person in the look, if he has a look selector.
void SetAppearance(Character& person, const AppearanceConfig& appearance);
// Switches the person to the behaviour and returns its machine.
EasyFsa& SetBehaviour(Character& person, const BehaviourType& behaviour);
// Makes the player the person's aggressor and fires the trigger: to attack him, or to flee from
// him (a flight with no one to flee from calms down at once).
void ReactToPlayer(DangerMemory* memory, EasyFsa* fsa, Character& player, EasyTriggerRef trigger);

}  // namespace MissionPeople

}  // namespace game
