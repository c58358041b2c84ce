/*
 * Shared steps for people placed by missions: take one from a pool, set his district, look and
 * behaviour, provoke him, and give him back. Nothing is stored here; callers keep the spawn handle
 * for GiveBack and the machine and danger memory for ReactToPlayer. Parts a person may lack are
 * skipped, except the behaviour chooser, which is required.
 */
#include "Scripts/Missions/Kinds/MissionPeople.h"

#include "Plugins/App/AI/ChooseBehaviour.h"
#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Visuals/AppearanceSelector.h"
#include "Plugins/App/City/CityNavigation.h"
#include "Plugins/App/City/IDistrictConstructee.h"
#include "Plugins/App/Loader/ScenePeople.h"
#include "Plugins/App/Spawning/Pools/CharacterPool.h"
#include "Plugins/App/Spawning/Spawnables/SpawnableCharacter.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Navigation/NavigationSystem.h"

#include <vector>

namespace game::MissionPeople {
namespace {

// How far a spot may move to reach the walking mesh.
constexpr float kSpotSnapDistance = 6.0f;

}  // namespace

glm::vec3 OnWalkingMesh(const engine::World& world, glm::vec3 place) {
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find(world);
    engine::NavMeshHit hit;
    // Without navigation, or with no mesh in reach, the place is used unchanged. A spot 4 units
    // off the mesh is moved onto it, one 10 units off stays.
    if (navigation != nullptr &&
        navigation->SamplePosition(place, hit, kSpotSnapDistance, DestinationAreaMask(navigation->Areas()),
                                   WalkerAgentTypeId()))
        return hit.Position;
    return place;
}

spawning::SpawnedHandle<Character> TakeFromPool(spawning::CharacterPool& pool, glm::vec3 place,
                                                glm::quat rotation) {
    return spawning::SpawnedHandle<Character>(&pool.Get(OnWalkingMesh(pool.GetWorld(), place), rotation));
}

void GiveBack(const spawning::SpawnedHandle<Character>& person) {
    Character* character = person.Get();
    // The handle yields null once this spawn is over, which makes a second call harmless.
    if (character == nullptr) return;
    if (auto* spawnable =
            character->GetGameObject().GetComponentInChildren<spawning::SpawnableCharacter>(true))
        spawnable->Despawn();
}

void PlaceInDistrict(Character& person, District* district) {
    if (district == nullptr) return;
    std::vector<IDistrictConstructee*> constructees;
    person.GetGameObject().GetComponentsInChildren(constructees, true);
    for (IDistrictConstructee* constructee : constructees) constructee->Construct(*district);
}

void SetAppearance(Character& person, const AppearanceConfig& appearance) {
    if (auto* selector = person.GetGameObject().GetComponentInChildren<AppearanceSelector>())
        selector->Select(appearance);
}

EasyFsa& SetBehaviour(Character& person, const BehaviourType& behaviour) {
    ChooseBehaviour* chooser = nullptr;
    ValidationExtensions::RequireInChildren(&person.GetGameObject(), chooser);
    // Callers should store the returned machine in place of any they held before.
    return chooser->SetBehaviour(&behaviour);
}

void ReactToPlayer(DangerMemory* memory, EasyFsa* fsa, Character& player, EasyTriggerRef trigger) {
    // The source is set before the trigger, so the reaction already has the player to act on.
    // Either pointer may be null, and a null trigger only sets the source.
    if (memory != nullptr) memory->TrySetSource(&player);
    if (fsa != nullptr && trigger != nullptr) fsa->Trigger(trigger);
}

}  // namespace game::MissionPeople
