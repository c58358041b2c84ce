/*
 * Sends cars with officers to the best rated spawn points and remembers each officer until the
 * whole group is dismissed. Awake must run first, as it finds the supply, the player and the
 * points. Officers are objects the supply may hand out again, so every look at a remembered one
 * goes through Current, which drops those who have since become somebody else. Update ends the
 * group once no living officer is near the player.
 */
#include "Plugins/App/Spawning/Police/PoliceSpawner.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Spawning/Police/IPoliceSupply.h"
#include "Plugins/App/Spawning/Police/PoliceSpawnPoint.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/Validation/SceneCache.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector.h"
#include "Engine/Navigation/NavigationSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

void PoliceSpawner::Awake() {
    _supply = GetGameObject().GetComponentInChildren<IPoliceSupply>();
    if (_supply == nullptr)
        throw engine::InvalidOperationException("The police spawner has no supply of officers.");
    SceneCache::RequireAnywhereCached(this, _player);
    std::vector<PoliceSpawnPoint*> points;
    GetGameObject().GetComponentsInChildren(points);
    // Onto the walkers' mesh (the first agent type), where the officers can walk from.
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find(GetWorld());
    const bool hasMesh = navigation != nullptr && navigation->AgentTypeCount() > 0;
    for (PoliceSpawnPoint* point : points) {
        engine::Transform& transform = point->GetTransform();
        // Kept even when no place on the mesh is found; such a point is then used where it stands.
        _spawnPoints.push_back(&transform);
        if (!hasMesh) continue;
        engine::NavMeshHit hit;
        if (navigation->Mesh(0).SamplePosition(transform.Position(), hit, 100.0f, ~0u))
            transform.SetPosition(hit.Position);
        else
            engine::log::Error(point->Name(), "Could not sample a police spawning point.");
    }
}

void PoliceSpawner::SpawnPolice(int units, const PointComparison& comparison) {
    if (_spawnPoints.empty()) {
        engine::log::Error(Name(), "No police spawning points: no police sent.");
        return;
    }
    // Reorders the stored list itself, so SpawnPoints() shows the order of the last call. The
    // comparison must be a consistent strict order, or std::sort has undefined behaviour.
    std::sort(_spawnPoints.begin(), _spawnPoints.end(),
              [&](const engine::Transform* a, const engine::Transform* b) { return comparison(*a, *b) < 0; });
    for (int i = 0; i < units; ++i) {
        // With 3 points and 4 units the indices run 0, 1, 2, 0.
        const glm::vec3 point = _spawnPoints[static_cast<std::size_t>(i) % _spawnPoints.size()]->Position();
        const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
        Car& car = _supply->GetCar(point + engine::kUp, identity);
        const glm::vec3 right = car.GetTransform().Right();
        for (const glm::vec3 at : {point + 2.0f * right, point - 2.0f * right}) {
            Character& officer = _supply->GetOfficer(at, identity);
            // The generation is read after the officer is handed out, because handing him out may
            // change it; a number read earlier would make this entry stale at once.
            _policemen.push_back({&officer, _supply->GenerationOf(officer)});
        }
    }
}

// Null when the handle is empty or the generation has moved on. An entry saved at generation 0
// stops matching once the same object is handed out as generation 1, so one officer is not counted
// twice. A killed officer not yet reused is still returned.
Character* PoliceSpawner::Current(const Policeman& policeman) const {
    Character* character = policeman.character.Get();
    return character != nullptr && _supply->GenerationOf(*character) == policeman.generation ? character
                                                                                             : nullptr;
}

// An index in range can still give null, so callers must check the result.
Character* PoliceSpawner::GetPoliceman(int index) const {
    if (index < 0 || index >= PolicemenCount()) throw engine::ArgumentOutOfRangeException("index");
    return Current(_policemen[static_cast<std::size_t>(index)]);
}

bool PoliceSpawner::AnyPoliceAlive() const {
    return PolicemenAlive() > 0;
}

int PoliceSpawner::PolicemenAlive() const {
    return static_cast<int>(
        std::count_if(_policemen.begin(), _policemen.end(), [this](const Policeman& policeman) {
            const Character* officer = Current(policeman);
            return officer != nullptr && officer->IsActive();
        }));
}

void PoliceSpawner::Update() {
    const Character& player = _player->GetCharacter();
    // While the player's character is inactive nobody is sent away, however far off.
    if (!player.IsActive() || _policemen.empty()) return;
    const glm::vec3 at = player.GetTransform().Position();
    for (const Policeman& policeman : _policemen) {
        const Character* officer = Current(policeman);
        // One living officer in range keeps the whole group, and exactly the despawn distance
        // still counts as near. The dead hold nobody back.
        if (officer != nullptr && officer->IsActive() &&
            glm::distance(officer->GetTransform().Position(), at) <= _despawnDistance)
            return;
    }
    for (const Policeman& policeman : _policemen) {
        Character* officer = Current(policeman);
        if (officer != nullptr && officer->IsActive()) _supply->Despawn(*officer);
    }
    // Also reached when all are dead, so the killed are forgotten here without being given to
    // Despawn.
    _policemen.clear();
}

}  // namespace game
