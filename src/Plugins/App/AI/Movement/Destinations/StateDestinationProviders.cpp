/*
 * Gives movement targets that depend on the active state of an automaton. The base class compares
 * the machine's current state with its own and calls the virtual GetDestination only on a match,
 * so the derived classes just compute a point. Awake fills the pointers which the later calls use
 * without null checks, so each override runs the base Awake as well.
 */
#include "Plugins/App/AI/Movement/Destinations/StateDestinationProviders.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/Movement/Agents.h"
#include "Plugins/App/AI/StateLookup.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/City/District.h"
#include "Plugins/App/City/WalkingArea.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/Validation/SceneCache.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Util/RandomGenerator.h"

#include <glm/geometric.hpp>

namespace game {

namespace {
// Dividing by a length of zero would put NaN into the destination, so vectors of 0.00001 or
// shorter become zero.
glm::vec3 NormalizedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}
}  // namespace

void StateDestinationProvider::Awake() {
    RequireStateAndFsa(this, _state, _fsa);
}

bool StateDestinationProvider::TryGetDestination(glm::vec3& destination) {
    // On a refusal the destination is still overwritten, with the world origin, so callers must go
    // by the returned flag and not by the vector.
    if (_fsa->CurrentState() != _state) {
        destination = glm::vec3(0.0f);
        return false;
    }
    destination = GetDestination();
    return true;
}

void AggressorStateDestinationProvider::Awake() {
    StateDestinationProvider::Awake();
    ValidationExtensions::RequireInParent(this, _character);
    _dangerMemory = &DangerMemory::RequireFor(this);
    SceneCache::RequireAnywhereCached(this, _player);
}

glm::vec3 AggressorStateDestinationProvider::GetDestination() {
    // The memory is asked again on each call, so the target follows a moving aggressor and falls
    // back to the player once no source is remembered.
    ITarget* source = nullptr;
    if (_dangerMemory->TryGetLastDangerSource(source)) return source->GetTransform().Position();
    return _player->GetCharacter().GetTransform().Position();
}

void FarPointStateDestinationProvider::Awake() {
    StateDestinationProvider::Awake();
    _agent = &Agents::RequireAgent(this);
    _dangerMemory = &DangerMemory::RequireFor(this);
}

glm::vec3 FarPointStateDestinationProvider::GetDestination() {
    engine::RandomGenerator& random = GetWorld().GetRandom();
    const float range = random.Range(_distance.x, _distance.y);
    const glm::vec3 position = _agent->NextPosition();
    glm::vec3 direction{0.0f};
    ITarget* source = nullptr;
    if (_dangerMemory->TryGetLastDangerSource(source)) {
        direction = position - source->GetTransform().Position();
        // Height is dropped before normalising; otherwise a source far above or below would use up
        // part of the range and shorten the horizontal distance.
        direction.y = 0.0f;
    } else {
        const glm::vec2 disc = random.InsideUnitCircle();
        direction = NormalizedOrZero({disc.x, 0.0f, disc.y});
    }
    // For a source 3 away on x and 4 on z the direction becomes (0.6, 0, 0.8), so a range of 50
    // adds (30, 0, 40). With the agent straight above or below the source the direction is zero
    // and the result is his own position.
    return position + range * NormalizedOrZero(direction);
}

void WalkingAreaRandomStateDestinationProvider::Awake() {
    StateDestinationProvider::Awake();
    // A district may have handed over its own area before this ran.
    if (_walkingArea == nullptr) SceneCache::RequireAnywhereCached(this, _walkingArea);
}

void WalkingAreaRandomStateDestinationProvider::Construct(District& district) {
    _walkingArea = &district.WalkingArea();
}

bool WalkingAreaRandomStateDestinationProvider::TryGetDestination(glm::vec3& destination) {
    // Tested before the state, so GetDestination is not asked to pick a point from an empty area.
    if (_walkingArea->PointsCount() == 0) {
        destination = glm::vec3(0.0f);
        return false;
    }
    return StateDestinationProvider::TryGetDestination(destination);
}

glm::vec3 WalkingAreaRandomStateDestinationProvider::GetDestination() {
    return _walkingArea->GetRandomPoint();
}

}  // namespace game
