#pragma once

#include "Plugins/App/Spawning/Spawnables/SpawnedHandle.h"
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"

#include <glm/gtc/quaternion.hpp>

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

namespace spawning {
class CharacterPool;
}

// What missions do to the people they place, whatever the kind.
namespace MissionPeople {

// The place moved onto the walking mesh when the mesh is within a few metres, else as it is.
glm::vec3 OnWalkingMesh(const engine::World& world, glm::vec3 place);

// Someone from the pool at the place, moved onto the walking mesh.
spawning::SpawnedHandle<Character> TakeFromPool(spawning::CharacterPool& pool, glm::vec3 place,
                                                glm::quat rotation);
// Gives the person back to his pool if this spawn of him is still out: one given back already, or
// handed to someone else since, is left alone.
void GiveBack(const spawning::SpawnedHandle<Character>& person);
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
