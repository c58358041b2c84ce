#pragma once

#include "Plugins/App/Spawning/Spawnables/Spawnable.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Util/RandomGenerator.h"

#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace game::spawning {

// The city's stock of one kind of pooled object (people or cars), made from templates before the
// first frame and reused for ever: Get hands out the one that has waited longest, despawning puts
// it back at the end of the queue. While fewer than the safe fraction are available the pool adds
// one object a frame; it never shrinks and never destroys. Handing out and taking back allocate
// nothing.
template <class T>
class Pool : public engine::Behaviour {
public:
    struct Settings {
        std::vector<std::string> templates;  // names in the world's registry, drawn uniformly
        int initialCapacity = 20;
        float safeAvailableThreshold = 0.25f;
    };

    explicit Pool(Settings settings) : _settings(std::move(settings)) {
        if (_settings.templates.empty())
            throw engine::ArgumentException("A pool needs a template.", "templates");
        if (_settings.initialCapacity < 0) throw engine::ArgumentOutOfRangeException("initialCapacity");
        if (!(_settings.safeAvailableThreshold >= 0.0f && _settings.safeAvailableThreshold <= 1.0f))
            throw engine::ArgumentOutOfRangeException("safeAvailableThreshold");
    }

    // A spawned object at that pose; an empty queue makes one first.
    T& Get(glm::vec3 position, glm::quat rotation) {
        if (_available == 0) AddObjects(1);
        Spawnable<T>& spawnable = Dequeue();
        spawnable.Spawn(position, rotation);
        return spawnable.Owner();
    }

    bool TryGetSpawnable(const T& owner, Spawnable<T>*& spawnable) const {
        const auto found = _spawnables.find(&owner);
        spawnable = found == _spawnables.end() ? nullptr : found->second;
        return spawnable != nullptr;
    }

    std::size_t AvailableCount() const { return _available; }
    std::size_t CurrentCapacity() const { return _all.size(); }
    // Every object this pool made, spawned or not.
    const std::unordered_set<T*>& AllOwners() const { return _allOwners; }

protected:
    void Start() override { AddObjects(static_cast<std::size_t>(_settings.initialCapacity)); }

    void Update() override {
        if (_all.empty()) return;
        const float availableFraction = static_cast<float>(_available) / static_cast<float>(_all.size());
        if (availableFraction < _settings.safeAvailableThreshold) AddObjects(1);
    }

private:
    void AddObjects(std::size_t count) {
        Reserve(_all.size() + count);
        const glm::vec3 at = GetTransform().Position();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& name = _settings.templates[static_cast<std::size_t>(
                GetWorld().GetRandom().Range(0, static_cast<int>(_settings.templates.size())))];
            const engine::TemplateBuilder& build = GetWorld().Templates().Get(name);
            // Placed before its creation hooks run, so its body and agent start at the pool.
            engine::GameObject& object =
                GetWorld().Instantiate([&](engine::World& world) -> engine::GameObject& {
                    engine::GameObject& built = build(world);
                    built.GetTransform().SetPositionAndRotation(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
                    return built;
                });
            Spawnable<T>* spawnable = nullptr;
            ValidationExtensions::RequireInChildren(&object, spawnable);
            _indices.emplace(spawnable, _all.size());
            _all.push_back(spawnable);
            _queued.push_back(false);
            _spawnables.emplace(&spawnable->Owner(), spawnable);
            _allOwners.insert(&spawnable->Owner());
            spawnable->Despawned().Subscribe([this](Spawnable<T>& despawned) { Enqueue(despawned); }, this);
            // Made switched off, it is available already.
            if (spawnable->IsSpawned())
                spawnable->Despawn();
            else
                Enqueue(*spawnable);
        }
    }

    // The queue is a ring as large as the pool: each object is in it at most once.
    void Reserve(std::size_t capacity) {
        std::vector<Spawnable<T>*> ring(capacity, nullptr);
        for (std::size_t i = 0; i < _available; ++i) ring[i] = _queue[(_head + i) % _queue.size()];
        _queue = std::move(ring);
        _head = 0;
        _all.reserve(capacity);
        _queued.reserve(capacity);
        _indices.reserve(capacity);
        _spawnables.reserve(capacity);
        _allOwners.reserve(capacity);
    }

    void Enqueue(Spawnable<T>& spawnable) {
        const auto found = _indices.find(&spawnable);
        if (found == _indices.end() || _queued[found->second]) return;
        _queued[found->second] = true;
        _queue[(_head + _available) % _queue.size()] = &spawnable;
        ++_available;
    }

    Spawnable<T>& Dequeue() {
        Spawnable<T>& spawnable = *_queue[_head];
        _head = (_head + 1) % _queue.size();
        --_available;
        _queued[_indices.at(&spawnable)] = false;
        return spawnable;
    }

    Settings _settings;
    std::vector<Spawnable<T>*> _queue;  // ring of available objects, oldest at _head
    std::size_t _head = 0;
    std::size_t _available = 0;
    std::vector<Spawnable<T>*> _all;  // in creation order
    std::vector<bool> _queued;        // by creation index
    std::unordered_map<const Spawnable<T>*, std::size_t> _indices;
    std::unordered_map<const T*, Spawnable<T>*> _spawnables;
    std::unordered_set<T*> _allOwners;
};

}  // namespace game::spawning
