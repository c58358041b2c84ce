#pragma once

#include "Plugins/App/Spawning/Conditions/ISpawnCondition.h"
#include "Plugins/App/Spawning/TriggerBase.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

#include <glm/geometric.hpp>

#include <cstddef>
#include <functional>
#include <limits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace game::spawning {

// Fills its child spawn points of one type from a pool, each at the moment the player's movement
// brings it within the spawn distance, if the point's cool-down is over and every condition
// allows it. A point refused then stays empty until the player leaves and comes back.
template <class TOwner, class TPool>
class SpawnTrigger : public TriggerBase {
public:
    struct Settings {
        const SpawnPointConfig* pointConfig = nullptr;
        float delay = 30.0f;  // per point, between two spawns
    };

    explicit SpawnTrigger(const Settings& settings)
        : TriggerBase(settings.pointConfig), _delay(settings.delay) {}

    const std::vector<SpawnPoint*>& SpawnPoints() const { return _points; }
    TPool& Pool() const { return *_pool; }
    bool IsPlayerInside(int index) const { return _inside.at(static_cast<std::size_t>(index)) != 0; }

    float GetDistance(const SpawnPointConfig& config) const override { return config.SpawnDistance; }

    // The owner's component of type C, looked up once in its hierarchy (required) and kept.
    template <class C>
    C& CacheComponent(TOwner& owner) {
        engine::Component*& entry = _components[Key{&owner, std::type_index(typeid(C))}];
        if (entry == nullptr) {
            C* component = nullptr;
            ValidationExtensions::RequireInChildren(&owner, component);
            entry = dynamic_cast<engine::Component*>(component);
        }
        return dynamic_cast<C&>(*entry);
    }
    // Only what CacheComponent stored.
    template <class C>
    bool TryGetComponent(const TOwner& owner, C*& component) const {
        const auto found = _components.find(Key{&owner, std::type_index(typeid(C))});
        component = found == _components.end() ? nullptr : &dynamic_cast<C&>(*found->second);
        return component != nullptr;
    }

protected:
    void Awake() override {
        TriggerBase::Awake();
        _pool = &FindPool();
        std::vector<SpawnPoint*> points;
        GetGameObject().GetComponentsInChildren(points);
        for (SpawnPoint* point : points)
            if (point->Type() == PointType()) _points.push_back(point);
        _inside.assign(_points.size(), 0);
        _lastTime.assign(_points.size(), -std::numeric_limits<double>::infinity());
        GetGameObject().GetComponentsInChildren(_conditions);
    }

    void Update() override {
        if (!HasMovedEnough()) return;
        const float distance = GetDistance(PointConfig());
        const glm::vec3 player = Player().Position();
        for (std::size_t i = 0; i < _points.size(); ++i) {
            if (glm::distance(player, _points[i]->Position()) > distance) {
                _inside[i] = 0;
                continue;
            }
            if (_inside[i] == 0 && AreConditionsMet(i)) {
                SpawnAtSpawnPoint(static_cast<int>(i));
                _lastTime[i] = GetWorld().GetTime().TimeSinceStart();
            }
            _inside[i] = 1;
        }
        UpdateLastPosition();
    }

    virtual void SpawnAtSpawnPoint(int index) = 0;
    virtual void OnSpawned(int /*index*/, TOwner& /*owner*/) {}
    virtual TPool& FindPool() = 0;
    virtual SpawnPoint::PointType PointType() const = 0;

private:
    struct Key {
        const TOwner* owner;
        std::type_index type;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.owner) ^ (key.type.hash_code() * 31u);
        }
    };

    bool AreConditionsMet(std::size_t index) const {
        if (GetWorld().GetTime().TimeSinceStart() < _lastTime[index] + _delay) return false;
        const SpawnPoint::PointType type = PointType();
        for (const ISpawnCondition* condition : _conditions)
            if (condition->AppliesTo(type) && !condition->CanSpawnAt(*_points[index])) return false;
        return true;
    }

    float _delay;
    TPool* _pool = nullptr;
    std::vector<SpawnPoint*> _points;
    std::vector<ISpawnCondition*> _conditions;
    std::vector<char> _inside;  // per point: within the distance at the last look
    std::vector<double> _lastTime;
    std::unordered_map<Key, engine::Component*, KeyHash> _components;
};

}  // namespace game::spawning
