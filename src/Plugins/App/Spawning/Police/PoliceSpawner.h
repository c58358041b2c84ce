#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class Character;
class IPoliceSupply;
class Player;

// Sends police units (a car with an officer either side of it) to the spawn points that rate
// lowest, keeps the officers it sent, and sends them all away at once when none of the living is
// within the despawn distance of the player.
class PoliceSpawner : public engine::Behaviour {
public:
    // Negative: the first point is used before the second.
    using PointComparison = std::function<int(const engine::Transform&, const engine::Transform&)>;

    explicit PoliceSpawner(float despawnDistance = 60.0f) : _despawnDistance(despawnDistance) {}

    // Units beyond the number of points wrap round to the first points again; with no point at all
    // nothing is sent and the error is logged.
    void SpawnPolice(int units, const PointComparison& comparison);
    // Officers sent since the last despawn, in order, the killed included; one handed out again
    // as somebody else no longer counts.
    int PolicemenCount() const { return static_cast<int>(_policemen.size()); }
    Character* GetPoliceman(int index) const;
    bool AnyPoliceAlive() const;
    int PolicemenAlive() const;

    const std::vector<engine::Transform*>& SpawnPoints() const { return _spawnPoints; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Policeman {
        engine::Handle<Character> character;
        int generation = 0;
    };

    Character* Current(const Policeman& policeman) const;

    float _despawnDistance;
    std::vector<engine::Transform*> _spawnPoints;
    IPoliceSupply* _supply = nullptr;
    Player* _player = nullptr;
    std::vector<Policeman> _policemen;
};

}  // namespace game
